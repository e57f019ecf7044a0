# Sourced by the scripts that show Paytrove on a virtual X display of their own.
#   start_virtual_display PROGRAM  starts Xvfb on a free display, then PROGRAM on it;
#                                  everything ends when the calling script exits
#   wait_for_window NAME           waits up to 10 s until a window of that name is viewable

start_virtual_display() {
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  # Xvfb picks a free display itself and writes its number once it accepts connections, so
  # two displays started at the same moment, or one still shutting down, never collide.
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  app_pid=
  trap stop_virtual_display EXIT
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"

  "$1" &
  app_pid=$!
}

stop_virtual_display() {
  if [ -n "${app_pid:-}" ]; then kill "$app_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}

wait_for_window() {
  for _ in $(seq 100); do
    xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
    sleep 0.1
  done
  return 1
}
