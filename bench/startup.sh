#!/usr/bin/env bash
# Compares Paytrove's start-up with the least a Qt Widgets program does to show a window
# (one empty window) and to show text (a window with one label and one line edit). All
# three run on one virtual X display, taking turns, and end right after their window's
# first paint. For each run: the time to that first paint and to the end of the process,
# the processor time and the peak resident memory. Prints the medians and Paytrove's
# figures as ratios of the other two. Processor time stays comparable while other work
# loads the machine; the wall times do not.
#   startup.sh BENCH_BUILD_DIR [RUNS]    (RUNS defaults to 15)
set -euo pipefail

bench_dir=$(realpath "$1")
runs=${2:-15}
paytrove="$bench_dir/startup_paytrove"
minimal="$bench_dir/startup_minimal_qt"
text="$bench_dir/startup_text_qt"
measure="$bench_dir/measure_run"

# shellcheck source=SCRIPTDIR/../scripts/virtual-display.sh
source "$(dirname "$0")/../scripts/virtual-display.sh"
# The display alone: the runs below bring their own programs.
start_virtual_display true
export QT_QPA_PLATFORM=xcb

results=$(mktemp -d)
trap 'rm -rf "$results"; stop_virtual_display' EXIT

# One line per run: first paint (us), wall time (us), processor time (us), peak memory (KiB).
# Each run starts a moment after the one before has ended: started straight away, a program
# waited in its toolkit's start for the machine and the display to finish with the one
# before, so each was slowed by whichever ran before it (the bare window reached its first
# paint in 22.6 ms right after Paytrove, in 14.8 ms after a pause). 10 ms of pause were
# enough; 20 are given.
run_once() {
  sleep 0.02
  "$measure" "$1" | paste -sd' ' >>"$2"
}

# One untimed run each fills the page cache and the font cache, so no program pays for
# being first.
run_once "$minimal" /dev/null
run_once "$text" /dev/null
run_once "$paytrove" /dev/null
for _ in $(seq "$runs"); do
  run_once "$minimal" "$results/minimal"
  run_once "$text" "$results/text"
  run_once "$paytrove" "$results/paytrove"
done

# median FILE COLUMN
median() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

figures() {
  echo "$(median "$1" 1) $(median "$1" 2) $(median "$1" 3) $(median "$1" 4)"
}

echo "Start-up on Xvfb, median of $runs runs each, taken in turns:"
awk -v bare="$(figures "$results/minimal")" -v text="$(figures "$results/text")" \
  -v paytrove="$(figures "$results/paytrove")" '
  function row(name, f) {
    printf "  %-22s %8.1f ms %8.1f ms %8.1f ms %8.1f MiB\n", name, f[1] / 1000, f[2] / 1000,
      f[3] / 1000, f[4] / 1024
  }
  function ratio(name, f, g) {
    printf "  %-22s %11.3f %11.3f %11.3f %12.3f\n", name, f[1] / g[1], f[2] / g[2],
      f[3] / g[3], f[4] / g[4]
  }
  BEGIN {
    split(bare, b, " "); split(text, t, " "); split(paytrove, p, " ")
    printf "  %-22s %11s %11s %11s %12s\n", "", "first paint", "process", "processor", "peak memory"
    row("bare Qt window", b)
    row("label and line edit", t)
    row("Paytrove", p)
    ratio("Paytrove / bare", p, b)
    ratio("Paytrove / label+edit", p, t)
  }'
