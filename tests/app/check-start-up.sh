#!/usr/bin/env bash
# Starts the real program on its own virtual X display and checks what a person sees first:
# the calculator window "Paytrove" at 200,111 with a 242 x 145 client area, and no about
# window on screen yet.
set -euo pipefail

program=$1
export XDG_RUNTIME_DIR=$(mktemp -d)
display=120
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=":${display}"

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app_pid=$!

info=
for _ in $(seq 100); do
  info=$(xwininfo -name Paytrove 2>/dev/null) && grep -q IsViewable <<<"$info" && break
  sleep 0.1
done
[ -n "$info" ] || { echo "FAIL: no window named Paytrove appeared"; exit 1; }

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

if about=$(xwininfo -name "About Paytrove" 2>/dev/null) && grep -q IsViewable <<<"$about"; then
  echo "FAIL: the about window is on screen at start"
  exit 1
fi
kill -0 "$app_pid" || { echo "FAIL: the program ended on its own"; exit 1; }
echo "1 passed, 0 failed"
