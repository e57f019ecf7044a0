#!/usr/bin/env bash
# Starts Paytrove. On a machine without a display it starts a virtual X display (Xvfb),
# shows the window there, saves a screenshot and keeps the program running until Ctrl+C.
set -euo pipefail

program=$(realpath "$1")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found: starting Paytrove on a virtual X display (Xvfb)."

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

display=99
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=":${display}"

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 0' INT TERM

for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app_pid=$!

for _ in $(seq 100); do
  xwininfo -name Paytrove >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5

screenshot="$(pwd)/screenshots/paytrove.png"
mkdir -p "$(dirname "$screenshot")"
import -window Paytrove "$screenshot"
echo "Screenshot of the window: $screenshot"
echo "Paytrove runs on display $DISPLAY; press Ctrl+C to stop it."
wait "$app_pid"
