#!/usr/bin/env bash
# Writes what the Orca screen reader speaks while a fixed walk goes through Paytrove: Tab
# through every control, an amount, a bracket, a rejected bracket, the about window and back.
#
#   scripts/speech-transcript.sh build/app/paytrove [TRANSCRIPT]
#
# Everything runs on its own virtual X display (Xvfb) with its own session bus, accessibility
# bus, window manager (openbox) and Orca, whose speech goes nowhere: what it would say is read
# from its debug log. The transcript goes to TRANSCRIPT (default: speech-transcript.txt), one
# block per action. Not part of the test run; run as root, it installs what it needs.
set -euo pipefail

packages=(orca xdotool openbox xvfb x11-utils at-spi2-core dbus-bin)

# shellcheck source=SCRIPTDIR/accessibility-bus.sh
source "$(dirname "$0")/accessibility-bus.sh"

if ! in_accessibility_session "$@"; then
  program=$(realpath "${1:?usage: $0 PROGRAM [TRANSCRIPT]}")
  transcript=$(realpath -m "${2:-speech-transcript.txt}")

  missing=()
  for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "error: missing Debian packages: ${missing[*]}" >&2
      exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi

  run_in_accessibility_session "$program" "$transcript"
  exit
fi

program=$2
transcript=$3
work=$4
# What Orca and the desktop's libraries write goes into the work folder, not the home folder.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start_accessibility_bus "$work"

openbox >"$work/openbox.log" 2>&1 &
pids+=("$!")

log="$work/orca-debug.out"
orca --replace --debug-file "$log" -u "$work/orca-settings" \
  -d speech -d braille -d braille-monitor -d main-window -d splash-window \
  >"$work/orca.log" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
for _ in $(seq 100); do grep -aq "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
sleep 2

# Each action is noted with the time it is made; once Orca has ended, and so written its
# whole log, each line it spoke goes under the last action made before it.
actions="$work/actions"
: >"$actions"
note() { printf '%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$1" >>"$actions"; }
act() {
  note "$1"
  shift
  "$@"
  sleep 2
}
key() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 50 "$1"; }

note "Paytrove starts"
# Amounts as a person in the United States sees them.
LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/paytrove.log" 2>&1 &
pids+=("$!")
wait_for_window Paytrove || true
sleep 3

for field in Daily Weekly Monthly Yearly "the About button" "Tax bracket" Hourly; do
  act "Tab to $field" key Tab
done
act "Type 8.5" type_text 8.5
act "Tab to Daily: the hourly amount is taken" key Tab
for field in Weekly Monthly Yearly "the About button" "Tax bracket"; do
  act "Tab to $field" key Tab
done
act "Type the bracket 15" type_text 15
act "Tab to Hourly: the bracket is taken" key Tab
act "Shift+Tab to Tax bracket" key shift+Tab
act "Type the bracket 15%" type_text "15%"
act "Tab to Hourly: the bracket is rejected" key Tab
act "Shift+Tab twice to the About button" key shift+Tab shift+Tab
act "Space: the about window opens" key space
act "Tab to the distribution notice" key Tab
act "Tab to OK" key Tab
act "Enter: back to the calculator" key Return

kill "$orca_pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done

awk -F '\t' '
  NR == FNR { stamps[n] = $1; labels[n++] = $2; next }
  /SPEECH OUTPUT: / {
    stamp = substr($0, 1, 15)
    while (next_action < n && stamps[next_action] <= stamp) {
      print "### " labels[next_action++]
    }
    text = $0
    sub(/^.* - SPEECH OUTPUT: \047/, "", text)
    sub(/\047 ?\{.*$/, "", text)
    print "    " text
  }
  END { while (next_action < n) print "### " labels[next_action++] }
' "$actions" "$log" >"$transcript"
cp "$log" "${transcript%.txt}.orca-debug.log"
echo "Transcript: $transcript (Orca's whole debug log beside it)"
