#!/usr/bin/env bash
# Tries from outside, over the accessibility bus, what a careless assistive tool might do to
# a period field: a selection that ends at -2147483648, then one Backspace. Paytrove has to
# keep running, with the field's text as it was.
#
#   scripts/check-hostile-selection.sh build/app/paytrove
#
# Runs on its own virtual X display (Xvfb) with its own session bus and accessibility bus;
# needs the Debian packages xvfb, at-spi2-core, dbus-bin and python3-pyatspi. Not part of the
# test run: the same calls are made in-process by hostile_tool_test.
set -euo pipefail

# shellcheck source=SCRIPTDIR/accessibility-bus.sh
source "$(dirname "$0")/accessibility-bus.sh"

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

daily = tree.field("Daily")
text = daily.queryText()
# Without a window manager the keyboard follows the pointer: a click in the field gives it
# the keyboard.
extents = daily.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
pyatspi.Registry.generateMouseEvent(extents.x + 5, extents.y + extents.height // 2, "b1c")
time.sleep(0.3)
failures = 0
for content, caret in (("", 0), ("12.50", 5), ("12.50", 0)):
    daily.queryEditableText().setTextContents(content)
    text.setCaretOffset(caret)
    time.sleep(0.2)
    before = text.getText(0, -1)
    text.setSelection(0, 1, -2147483648)
    time.sleep(0.2)
    after_selection = text.getText(0, -1)
    caret_after = text.caretOffset
    pyatspi.Registry.generateKeyboardEvent(0xFF08, None, pyatspi.KEY_SYM)  # BackSpace
    time.sleep(0.5)
    alive = tree.running()
    after_key = text.getText(0, -1) if alive else None
    expected = before[:caret - 1] + before[caret:] if caret > 0 else before
    good = alive and after_selection == before and caret_after == caret and after_key == expected
    failures += not good
    print(f"{'ok  ' if good else 'FAIL'} text {before!r}, caret {caret}: after "
          f"SetSelection(0, 1, -2147483648) text {after_selection!r}, caret {caret_after}; "
          f"after Backspace " + (f"text {after_key!r}" if alive else "Paytrove has ended"))
    if not alive:
        break
sys.exit(1 if failures else 0)
PYTHON
