#!/usr/bin/env bash
# Checks a package built for another processor by running its program under qemu-user:
#   check-package-under-qemu.sh PACKAGE QEMU-RUN REFERENCE-PROGRAM SCREENSHOT
# PACKAGE is the .deb, QEMU-RUN the tree's qemu-run.sh, REFERENCE-PROGRAM the x86-64 program
# built from the same sources. It
#   1. unpacks the package and checks that its paytrove --hourly 10 answers as the reference
#      does, byte for byte;
#   2. starts each program on a virtual display of its own, types 10 into the hourly field and
#      leaves it with Tab, and checks that the two calculator windows then show the same
#      pixels; the package's window is kept in SCREENSHOT, to be looked at.
set -euo pipefail

package=$(realpath "$1")
qemu_run=$(realpath "$2")
reference=$(realpath "$3")
screenshot=$4

here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -x "$package" "$scratch/root"
program=$scratch/root/usr/bin/paytrove
export LC_ALL=en_US.UTF-8 LANGUAGE=en

echo "== paytrove --hourly 10 under $(basename "$(sed -n "s/^exec '\([^']*\)'.*/\1/p" "$qemu_run")")"
"$qemu_run" "$program" --hourly 10 >"$scratch/answer"
"$reference" --hourly 10 >"$scratch/expected"
sed 's/^/  /' "$scratch/answer"
cmp -s "$scratch/answer" "$scratch/expected" ||
  fail "the answer differs from the x86-64 program's: $(diff "$scratch/expected" "$scratch/answer" | tr '\n' ' ')"

# Shows the program given (with qemu-run.sh or not) on a fresh display, enters an amount as
# a person does, and saves the calculator window's pixels.
cat >"$scratch/enter-amount.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
source "$1"
shift
output=$1
shift
"$@" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
wait_for_window Paytrove || { echo "no window named Paytrove appeared" >&2; exit 1; }
window=$(xdotool search --name '^Paytrove$' | head -1)
xdotool windowfocus --sync "$window"
xdotool type --delay 20 10
xdotool key Tab
# The fields are written as the focus leaves: a moment for the last paint under qemu. Then
# the window gives up the keyboard, so that no blinking caret tells two pictures apart.
sleep 2
xdotool windowfocus "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
sleep 0.5
import -window "$window" "$output"
EOF
chmod +x "$scratch/enter-amount.sh"

echo "== the window, with 10 entered as the hourly amount"
display=$here/../scripts/virtual-display.sh
"$display" "$scratch/enter-amount.sh" "$display" "$screenshot" "$qemu_run" "$program"
"$display" "$scratch/enter-amount.sh" "$display" "$scratch/reference.png" "$reference"
echo "  $(identify -format '%w x %h' "$screenshot") pixels, in $screenshot"
differing=$(compare -metric AE "$screenshot" "$scratch/reference.png" "$scratch/difference.png" 2>&1 ||
  true)
if [ "$differing" != 0 ]; then
  cp "$scratch/reference.png" "${screenshot%.png}-x86-64.png"
  fail "$differing pixels differ from the x86-64 program's window (${screenshot%.png}-x86-64.png)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package's program answers and shows its window as on x86-64"
