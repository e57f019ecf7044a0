#!/usr/bin/env bash
# Starts Paytrove. On a machine without a display it starts a virtual X display (Xvfb),
# shows the window there, saves a screenshot and keeps the program running until Ctrl+C.
set -euo pipefail

program=$(realpath "$1")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display found: starting Paytrove on a virtual X display (Xvfb)."
source "$(dirname "$0")/virtual-display.sh"
start_virtual_display "$program"
trap 'exit 0' INT TERM

wait_for_window Paytrove
sleep 0.5

screenshot="$(pwd)/screenshots/paytrove.png"
mkdir -p "$(dirname "$screenshot")"
import -window Paytrove "$screenshot"
echo "Screenshot of the window: $screenshot"
echo "Paytrove runs on display $DISPLAY; press Ctrl+C to stop it."
wait "$app_pid"
