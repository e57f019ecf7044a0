# shellcheck shell=bash
# Sourced by the scripts that show Paytrove on a virtual X display of their own.
#   start_virtual_display PROGRAM  starts Xvfb on a free display, then PROGRAM on it;
#                                  everything ends when the calling script exits
#   start_xvfb                     starts Xvfb alone on a free display and exports DISPLAY;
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
  # Xvfb picks a free display itself and writes its number once it accepts connections, so
  # two displays started at the same moment, or one still shutting down, never collide.
  xvfb_number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xvfb_number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$xvfb_number_file" ] && break; sleep 0.1; done
  DISPLAY=":$(head -n 1 "$xvfb_number_file")"
  export DISPLAY
  rm -f "$xvfb_number_file"
}

# Safe to call at any point of start_xvfb, and when it was never called.
stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -f "${xvfb_number_file:-}"
}

wait_for_window() {
  for _ in $(seq 100); do
    xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
    sleep 0.1
  done
  return 1
}
