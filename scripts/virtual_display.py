"""Runs the calling Python script on a virtual X display of its own, started by
virtual-display.sh, the one starter of the virtual displays: the layout check and the Windows
start-up benchmark hold one display for all their runs."""
import os
import sys

STARTER = os.path.join(os.path.dirname(os.path.realpath(__file__)), "virtual-display.sh")
# Set for the script's second run, the one on the display.
ON_DISPLAY = "PAYTROVE_ON_VIRTUAL_DISPLAY"


def run_on_virtual_display(size):
    """Runs this script again with the same arguments on a fresh display of size
    ("WIDTHxHEIGHT"), which ends with it, and exits with that run's status; returns only in
    that second run, with DISPLAY set."""
    if os.environ.pop(ON_DISPLAY, None) is None:
        os.environ[ON_DISPLAY] = "1"
        script = os.path.realpath(sys.argv[0])
        os.execv(STARTER, [STARTER, "--size", size, sys.executable, script, *sys.argv[1:]])
