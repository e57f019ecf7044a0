#!/usr/bin/env bash
# The one starter of the virtual X displays (Xvfb) that the scripts and tests show windows on.
# Run as a program, it runs one command on a fresh display of its own:
#   virtual-display.sh [--size WIDTHxHEIGHT] COMMAND [ARGUMENT...]
#                                  starts Xvfb (1024x768 unless told) on a free display, runs
#                                  COMMAND there with DISPLAY set, then ends the display and
#                                  exits with COMMAND's status
# Sourced, it gives the scripts that hold a display while they work:
#   start_virtual_display PROGRAM  starts Xvfb on a free display, then PROGRAM on it;
#                                  everything ends when the calling script exits
#   start_xvfb [WIDTHxHEIGHT]      starts Xvfb alone on a free display and exports DISPLAY;
#                                  the caller's EXIT trap ends it with stop_xvfb
#   wait_for_window NAME           waits up to 10 s until a window of that name is viewable

start_virtual_display() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    made_runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR="$made_runtime_dir"
  fi
  app_pid=
  trap stop_virtual_display EXIT
  start_xvfb

  "$1" &
  app_pid=$!
}

stop_virtual_display() {
  if [ -n "${app_pid:-}" ]; then kill "$app_pid" 2>/dev/null || true; fi
  stop_xvfb
  if [ -n "${made_runtime_dir:-}" ]; then rm -rf "$made_runtime_dir"; fi
}

start_xvfb() {
  # Xvfb takes the first display number whose lock file it can create, which only one server
  # can, and writes that number once it accepts connections: displays started side by side,
  # or while another is still shutting down, never collide. It writes into a pipe, read as
  # soon as the number is there; a server that fails closes the pipe with nothing written.
  xvfb_pipe_dir=$(mktemp -d)
  mkfifo "$xvfb_pipe_dir/number"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp \
    3>"$xvfb_pipe_dir/number" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number=
  read -r number <"$xvfb_pipe_dir/number" || true
  rm -rf "$xvfb_pipe_dir"
  if [ -z "$number" ]; then
    echo "virtual-display.sh: the virtual display did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# Safe to call at any point of start_xvfb, and when it was never called.
stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "${xvfb_pipe_dir:-}" ]; then rm -rf "$xvfb_pipe_dir"; fi
}

wait_for_window() {
  for _ in $(seq 100); do
    xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
    sleep 0.1
  done
  return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  size=1024x768
  if [ "${1:-}" = --size ]; then
    size=$2
    shift 2
  fi
  trap stop_xvfb EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  start_xvfb "$size"
  status=0
  "$@" || status=$?
  exit "$status"
fi
