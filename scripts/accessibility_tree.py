"""Paytrove's windows as the accessibility scripts see them over the bus.

Imported by the scripts that source accessibility-bus.sh, in the system's Python, which has
the accessibility bindings.
"""

import sys
import time

import pyatspi


class AccessibilityTree:
    """The accessible objects of one running Paytrove, found by what they are."""

    def __init__(self, pid):
        self.pid = pid

    def running(self):
        try:
            with open(f"/proc/{self.pid}/stat") as status:
                return status.read().split()[2] != "Z"
        except FileNotFoundError:
            return False

    def find(self, predicate, what, seconds=10):
        """The first object of this Paytrove that predicate accepts; ends the script with a
        failure when none comes within the given seconds."""
        for _ in range(int(seconds * 10)):
            for application in pyatspi.Registry.getDesktop(0):
                if application is None or application.get_process_id() != self.pid:
                    continue
                found = pyatspi.findDescendant(
                    application, lambda node: node is not None and predicate(node))
                if found is not None:
                    return found
            time.sleep(0.1)
        sys.exit(f"FAIL: no {what} on the accessibility bus")

    def field(self, name):
        return self.find(lambda node: node.name == name and node.getRole() == pyatspi.ROLE_TEXT,
                         f"field named {name}")
