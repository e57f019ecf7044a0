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

if [ "${1:-}" != --inside-session ]; then
  program=$(realpath "${1:?usage: $0 PROGRAM}")
  work=$(mktemp -d)
  number_file="$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$number_file")"
  dbus-run-session -- "$0" --inside-session "$program" "$work"
  exit
fi

program=$2
work=$3
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The accessibility bus, with its registry, and the switch that tells toolkits to use it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null

LC_ALL=C.UTF-8 "$program" >"$work/paytrove.log" 2>&1 &
paytrove=$!
pids+=("$paytrove")

# The system's Python, which has the accessibility bindings.
/usr/bin/python3 - "$paytrove" <<'PYTHON'
import sys
import time

import pyatspi

paytrove = int(sys.argv[1])


def running():
    try:
        with open(f"/proc/{paytrove}/stat") as status:
            return status.read().split()[2] != "Z"
    except FileNotFoundError:
        return False


def field_named(name):
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is None:
                continue
            found = pyatspi.findDescendant(
                application,
                lambda node: node is not None and node.name == name
                and node.getRole() == pyatspi.ROLE_TEXT)
            if found is not None:
                return found
        time.sleep(0.1)
    sys.exit(f"no field named {name} on the accessibility bus")


daily = field_named("Daily")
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
    alive = running()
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
