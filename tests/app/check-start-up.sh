#!/usr/bin/env bash
# Starts the real program on its own virtual X display and checks what a person sees first:
# the calculator window "Paytrove" at 200,111 with a 242 x 145 client area, and no about
# window on screen yet.
set -euo pipefail

source "$(dirname "$0")/../../scripts/virtual-display.sh"
start_virtual_display "$1"

wait_for_window Paytrove || { echo "FAIL: no window named Paytrove appeared"; exit 1; }
info=$(xwininfo -name Paytrove)

field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 is '$2', expected '$3'"
    exit 1
  fi
}
expect "left" "$(field 'Absolute upper-left X')" 200
expect "top" "$(field 'Absolute upper-left Y')" 111
expect "width" "$(field Width)" 242
expect "height" "$(field Height)" 145

if xwininfo -name "About Paytrove" 2>/dev/null | grep -q IsViewable; then
  echo "FAIL: the about window is on screen at start"
  exit 1
fi
kill -0 "$app_pid" || { echo "FAIL: the program ended on its own"; exit 1; }
echo "1 passed, 0 failed"
