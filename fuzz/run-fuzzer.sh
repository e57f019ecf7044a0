#!/usr/bin/env bash
# Runs one fuzz target for a bounded time under its sanitizers. It starts from the
# committed seeds and regression inputs, which it only reads: new inputs and any crash
# go to the work folder, emptied first. Fails when the target crashes, breaks one of its
# properties, hangs or runs out of memory. The environment variable PAYTROVE_FUZZ_SECONDS,
# when set, replaces SECONDS (`make fuzz` sets it).
# usage: run-fuzzer.sh FUZZER FUZZ_SOURCE_DIR NAME WORK_DIR SECONDS [libFuzzer flags...]
set -euo pipefail

fuzzer=$1 source_dir=$2 name=$3 work_dir=$4 seconds=${PAYTROVE_FUZZ_SECONDS:-$5}
shift 5
if ! [[ $seconds =~ ^[0-9]+$ ]]; then
  echo "run-fuzzer.sh: '$seconds' is not a number of seconds" >&2
  exit 2
fi

rm -rf "$work_dir"
mkdir -p "$work_dir/corpus" "$work_dir/crashes"

inputs=("$source_dir/corpus/$name")
if [ -d "$source_dir/regressions/$name" ]; then
  inputs+=("$source_dir/regressions/$name")
fi

# libFuzzer stops exploring after the given time once it has replayed every input; the
# outer limit, two minutes later, catches a run that never gets there.
exec timeout --kill-after=10 $((seconds + 120)) "$fuzzer" -max_total_time="$seconds" -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$work_dir/crashes/" "$@" "$work_dir/corpus" "${inputs[@]}"
