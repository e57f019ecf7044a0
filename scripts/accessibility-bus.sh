# shellcheck shell=bash
# Sourced by the scripts that talk to Paytrove over the accessibility bus, as a screen reader
# does, each on a virtual X display with a session bus and an accessibility bus of its own.
# Such a script runs twice. Started by a person, it checks its arguments and calls
#   run_in_accessibility_session ARGUMENTS...
# which starts Xvfb and a work folder, runs the script again inside a private session bus as
# "SCRIPT --inside-session ARGUMENTS... WORK" and returns that run's status; the display and
# the folder end when the first run exits, the session bus and all it started with the second.
# The second run, which in_accessibility_session "$@" recognises, calls
#   start_accessibility_bus WORK
# which gives the session a private XDG_RUNTIME_DIR in WORK and starts the accessibility bus;
# the script adds each process it starts after that to pids, and all of them end when it
# exits, on failure too; start_paytrove_on_bus PROGRAM WORK starts Paytrove there, in the
# C.UTF-8 locale, as $paytrove. Their Python finds Paytrove's accessible objects with
# accessibility_tree.py, in $accessibility_scripts.

# shellcheck source=SCRIPTDIR/virtual-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

accessibility_scripts=$(realpath "$(dirname "${BASH_SOURCE[0]}")")

in_accessibility_session() {
  [ "${1:-}" = --inside-session ]
}

run_in_accessibility_session() {
  accessibility_work=$(mktemp -d)
  trap 'stop_xvfb; rm -rf "$accessibility_work"' EXIT
  start_xvfb
  dbus-run-session -- "$0" --inside-session "$@" "$accessibility_work"
}

start_accessibility_bus() {
  local work=$1
  pids=()
  trap end_session_processes EXIT
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"

  # The accessibility bus, with its registry, and the switch that tells toolkits to use it.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
  pids+=("$!")
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
}

start_paytrove_on_bus() {
  LC_ALL=C.UTF-8 "$1" >"$2/paytrove.log" 2>&1 &
  paytrove=$!
  pids+=("$paytrove")
}

end_session_processes() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
