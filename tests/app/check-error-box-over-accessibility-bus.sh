#!/usr/bin/env bash
# What a screen reader meets when its own call leads to the error box: it types an amount
# that overflows into the hourly field, then moves the focus to the daily field over the
# accessibility bus. That call has to be answered at once, before the box opens; the box has
# then to be found and read on the bus, and once it is dismissed Paytrove goes on, with the
# texts as leaving the hourly field left them and the focus in the daily field.
#
#   tests/app/check-error-box-over-accessibility-bus.sh build/app/paytrove
#
# Runs on its own virtual X display (Xvfb) with its own session bus and accessibility bus;
# needs the Debian packages xvfb, at-spi2-core, dbus-bin and python3-pyatspi.
set -euo pipefail

# shellcheck source=SCRIPTDIR/../../scripts/accessibility-bus.sh
source "$(dirname "$0")/../../scripts/accessibility-bus.sh"

if ! in_accessibility_session "$@"; then
  program=$(realpath "${1:?usage: $0 PROGRAM}")
  run_in_accessibility_session "$program"
  exit
fi

program=$2
work=$3
start_accessibility_bus "$work"

start_paytrove_on_bus "$program" "$work"

# The system's Python, which has the accessibility bindings.
/usr/bin/python3 - "$paytrove" "$accessibility_scripts" <<'PYTHON'
import sys
import time

import pyatspi

sys.path.insert(0, sys.argv[2])
from accessibility_tree import AccessibilityTree  # noqa: E402

tree = AccessibilityTree(int(sys.argv[1]))
# A screen reader that waits longer than this for a reply has stopped reading.
answered_within = 2.0
overflow = "Floating point overflow."


def box_text(box):
    texts = [box.name, box.description]
    texts += [node.name for node in pyatspi.findAllDescendants(box, lambda node: node is not None)]
    return texts


hourly = tree.field("Hourly")
daily = tree.field("Daily")
# Without a window manager the keyboard follows the pointer: a click in the field gives the
# window the keyboard, so that moving the focus out of the field is an exit.
extents = hourly.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
pyatspi.Registry.generateMouseEvent(extents.x + 5, extents.y + extents.height // 2, "b1c")
for _ in range(50):
    if hourly.getState().contains(pyatspi.STATE_FOCUSED):
        break
    time.sleep(0.1)
else:
    sys.exit("FAIL: the hourly field takes no focus")
hourly.queryEditableText().setTextContents("1e35")

start = time.monotonic()
try:
    failure = None if daily.queryComponent().grabFocus() else "refused"
except Exception as error:  # the bindings raise GLib's error for a call that timed out
    failure = str(error)
elapsed = time.monotonic() - start
print(f"grabFocus on the daily field answered after {elapsed * 1000:.1f} ms"
      + (f" with the error {failure!r}" if failure else ""))
failures = []
if failure is not None or elapsed > answered_within:
    failures.append(f"the call took {elapsed:.3f} s (at most {answered_within} s)")

box = tree.find(lambda node: node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
           and node.getState().contains(pyatspi.STATE_SHOWING), "error box")
texts = box_text(box)
print(f"the box, role {box.getRoleName()}, reads {texts!r}")
if overflow not in texts:
    failures.append(f"the box does not read {overflow!r}")

ok = tree.find(lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "OK"
          and node.getState().contains(pyatspi.STATE_SHOWING), "OK button in the box")
ok.queryAction().doAction(0)
for _ in range(50):
    if not box.getState().contains(pyatspi.STATE_SHOWING):
        break
    time.sleep(0.1)
else:
    failures.append("the box is still open after its OK button")

time.sleep(0.3)
if not tree.running():
    sys.exit("FAIL: Paytrove has ended")
state = {name: tree.field(name).queryText().getText(0, -1)
         for name in ("Hourly", "Daily", "Weekly", "Monthly", "Yearly")}
print(f"afterwards the fields read {state!r}")
if state != {"Hourly": "1e35", "Daily": "", "Weekly": "", "Monthly": "", "Yearly": ""}:
    failures.append("leaving the hourly field changed the fields")
status_bar = tree.find(lambda node: node.getRole() == pyatspi.ROLE_STATUS_BAR, "status bar")
status = [node.name for node in pyatspi.findAllDescendants(status_bar, lambda node: node is not None)]
print(f"and the status line {status!r}")
if any(status):
    failures.append("the status line is not blank")
for _ in range(50):
    if daily.getState().contains(pyatspi.STATE_FOCUSED):
        break
    time.sleep(0.1)
else:
    failures.append("the daily field does not have the focus again")

for failure in failures:
    print(f"FAIL: {failure}")
sys.exit(1 if failures else 0)
PYTHON
