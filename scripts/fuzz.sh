#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the sanitizers in their own build folder and
# runs each for a bounded time from a fresh copy of its seed corpus. Prints the executions run
# per target; on a crash, leak, time-out or out-of-memory keeps the input that caused it, prints
# its path and the report, and exits non-zero.
#
#   scripts/fuzz.sh                 every target, TILVARA_FUZZ_SECONDS (default 60) each
#   scripts/fuzz.sh text json       only these (names without the fuzz_ prefix)
#
# TILVARA_FUZZ_BUILD names the build folder (default build-fuzz); TILVARA_FUZZ_TIMEOUT is the
# seconds one input may take before it counts as a hang (default 20).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TILVARA_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${TILVARA_FUZZ_SECONDS:-60}"
hang="${TILVARA_FUZZ_TIMEOUT:-20}"
runs="$build/fuzz-runs"

# The whole platform gets libFuzzer's coverage too, so that targets driving it through its
# public calls (the edit control, the GDI) learn from what happens inside.
coverage="-fsanitize=fuzzer-no-link"
echo "fuzz: building the fuzz targets in $build"
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTILVARA_FUZZ=ON -DTILVARA_SANITIZE=ON -DTILVARA_BENCH=OFF \
  -DCMAKE_C_FLAGS="$coverage" -DCMAKE_CXX_FLAGS="$coverage" >"$build/fuzz-configure.log" 2>&1 ||
  { cat "$build/fuzz-configure.log"; exit 1; }
if ! cmake --build "$build" --target fuzz_all >"$build/fuzz-build.log" 2>&1; then
  tail -n 40 "$build/fuzz-build.log"
  echo "fuzz: the build failed (log: $build/fuzz-build.log)"
  exit 1
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"

declare -a wanted=("$@")
summary=()
failed=0
while read -r name exe corpus max_len; do
  short="${name#fuzz_}"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $short " ]]; then continue; fi
  dir="$runs/$short"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  cp -r "$corpus"/. "$dir/corpus/"
  seeds=$(find "$dir/corpus" -type f | wc -l)
  if [ "$max_len" = 0 ]; then
    # Room for every seed whole, and no less than a small file's worth.
    largest=$(find "$dir/corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
    max_len=$((${largest:-0} > 8192 ? ${largest:-0} : 8192))
  fi
  echo "fuzz: $short for ${seconds}s from $seeds seeds, inputs up to $max_len bytes"
  start=$(date +%s)
  status=0
  (cd "$dir" && "$exe" -max_total_time="$seconds" -max_len="$max_len" -timeout="$hang" \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus") >"$dir/fuzz.log" 2>&1 ||
    status=$?
  elapsed=$(($(date +%s) - start))
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log" | tail -n 1)
  if [ -z "$execs" ]; then execs=$(grep -o '^#[0-9]*' "$dir/fuzz.log" | tail -n 1 | tr -d '#'); fi
  execs="${execs:-0}"
  finds=$(find "$dir/corpus" -type f | wc -l)
  artifact=$(find "$dir/artifacts" -type f | head -n 1)
  if [ "$status" -ne 0 ] || [ -n "$artifact" ]; then
    failed=1
    kind="$(basename "${artifact:-failure}" | cut -d- -f1)"
    echo "fuzz: $short FAILED ($kind, exit status $status) after $execs executions in ${elapsed}s"
    echo "----- its report ($dir/fuzz.log) -----"
    first=$(grep -n -m1 -E '==ERROR|runtime error|deadly signal|ALARM|out-of-memory|detected memory leaks' \
      "$dir/fuzz.log" | cut -d: -f1 || true)
    if [ -n "$first" ]; then sed -n "$((first > 5 ? first - 5 : 1)),$((first + 60))p" "$dir/fuzz.log"; else tail -n 60 "$dir/fuzz.log"; fi
    echo "-----"
    if [ -n "$artifact" ]; then
      echo "fuzz: the input is kept in $artifact"
      echo "fuzz: to reproduce: $exe $artifact"
    fi
    summary+=("$(printf '%-10s %12s %6ss %8s   FAILED: %s' "$short" "$execs" "$elapsed" "$seeds->$finds" "${artifact:-see $dir/fuzz.log}")")
  else
    summary+=("$(printf '%-10s %12s %6ss %8s   ok' "$short" "$execs" "$elapsed" "$seeds->$finds")")
  fi
done <"$build/fuzz-targets.txt"

echo "fuzz: summary (target, executions, time, corpus seeds->after, result)"
for line in "${summary[@]}"; do echo "  $line"; done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: FAILED"
  exit 1
fi
echo "fuzz: no crash"
