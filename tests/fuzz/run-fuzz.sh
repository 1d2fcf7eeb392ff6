#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz and runs them side by side, each for FUZZ_SECONDS seconds (default 20) or FUZZ_RUNS
# inputs, whichever comes first. Each starts from its seeds in tests/fuzz/corpus/<target>/ (the
# scenario targets from the sample scenarios in data/). FUZZ_TARGETS names the targets to run
# (default: all). For a long run of one target:
#   FUZZ_SECONDS=600 FUZZ_TARGETS=bmp_fuzz tests/fuzz/run-fuzz.sh
# Exits non-zero on a crash, a sanitizer report, a leak, an input that runs past its time-out or one
# that takes more memory than a reader may; the input and the log are kept in
# build-fuzz/fuzz-crash/<target>/.
set -euo pipefail
# Braced so that bash reads the whole script before it runs: editing it during a long run is safe.
{
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-20}
runs=${FUZZ_RUNS:--1}
all_targets="unpack_fuzz editor_unpack_fuzz bmp_fuzz jpeg_fuzz cp932_fuzz text_tables_fuzz paths_fuzz"
targets=${FUZZ_TARGETS:-$all_targets}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCORVANE_FUZZ_ONLY=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2086  # one word a target
cmake --build "$build" --target $targets

# The longest input a target is given: a scenario record; for the others, small enough to keep
# each input quick while still covering every header and table.
max_len() {
  case $1 in
    unpack_fuzz | editor_unpack_fuzz) echo 144576 ;;
    bmp_fuzz | jpeg_fuzz) echo 8192 ;;
    text_tables_fuzz) echo 4096 ;;
    *) echo 1024 ;;
  esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A smaller quarantine of freed blocks than the default 256 MB: with inputs of every size, the
# default one lets a long run's memory creep towards the limit below without any leak.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
declare -A pids
for t in $targets; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts" "$work/$t/tmp"
  if [[ $t == unpack_fuzz || $t == editor_unpack_fuzz ]]; then
    cp "$root"/data/*.dat "$work/$t/corpus/"
  else
    cp "$root/tests/fuzz/corpus/$t"/* "$work/$t/corpus/"
  fi
  # A picture of at most 4096 x 4096 needs well under 512 MB in one block; 10 s an input is far
  # beyond what any file of these sizes may take. The target's temporary folders go with the work
  # folder, also after a crash.
  TMPDIR="$work/$t/tmp" "$build/tests/fuzz/$t" -max_total_time="$seconds" -runs="$runs" \
    -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -print_final_stats=1 -artifact_prefix="$work/$t/artifacts/" "$work/$t/corpus" >"$work/$t/log" 2>&1 &
  pids[$t]=$!
done

failed=0
for t in $targets; do
  if wait "${pids[$t]}"; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log")
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$t/log")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$work/$t/log")
    corpus=$(ls "$work/$t/corpus" | wc -l)
    echo "$t: ${execs:-?} inputs in ${secs:-?} s, corpus of $corpus, peak ${rss:-?} MB, no finding"
  else
    failed=1
    keep="$build/fuzz-crash/$t"
    rm -rf "$keep" && mkdir -p "$keep"
    cp "$work/$t/log" "$keep/"
    cp "$work/$t"/artifacts/* "$keep/" 2>/dev/null || true
    grep -m1 'INFO: Seed:' "$work/$t/log" || true
    tail -n 60 "$work/$t/log"
    echo "$t failed; the input and the log are kept in $keep" >&2
  fi
done
exit "$failed"
}
