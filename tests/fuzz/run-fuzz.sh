#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz and runs each for a bounded number of inputs, seeded with the sample scenario.
# Exits non-zero on a crash or a sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
runs=${FUZZ_RUNS:-20000}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCORVANE_FUZZ_ONLY=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target unpack_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/artifacts"
cp "$root"/data/*.dat "$work/corpus/"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if ! "$build/tests/fuzz/unpack_fuzz" -runs="$runs" -max_len=144576 -seed=1 \
     -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
  tail -n 60 "$work/log"
  echo "unpack_fuzz failed; the input is kept in $build/fuzz-crash" >&2
  mkdir -p "$build/fuzz-crash" && cp "$work"/artifacts/* "$build/fuzz-crash/" 2>/dev/null || true
  exit 1
fi
tail -n 2 "$work/log"
