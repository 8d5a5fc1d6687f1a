#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole test suite. Exits non-zero on any failure or sanitizer report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TILVARA_TEST_BUILD:-$root/build-test}"
bash "$root/scripts/setup.sh" run test
# The layering the folder READMEs describe, against the includes.
bash "$root/scripts/check-layering.sh"
# Every C++ source formatted as .clang-format says.
bash "$root/scripts/check-format.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILVARA_SANITIZE=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# Fuzzing first, so that ctest's summary closes the output; TILVARA_SKIP_FUZZ=1 skips it.
fuzz_status=0
if [ "${TILVARA_SKIP_FUZZ:-0}" != 1 ]; then bash "$root/scripts/fuzz.sh" || fuzz_status=$?; fi
cd "$build"
ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 600 "$@"
[ "$fuzz_status" = 0 ] || echo "test: fuzzing failed; its summary is above ctest's output"
exit "$fuzz_status"
