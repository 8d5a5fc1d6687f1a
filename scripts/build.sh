#!/usr/bin/env bash
# Installs what building and running need, then builds Tilvara (the program, the files beside it,
# its icons and the install's documents) in BUILD_DIR, by default build/:
#   scripts/build.sh [BUILD_DIR]
# Afterwards `cmake --install BUILD_DIR --prefix <dir>` and cpack work without another build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
bash "$root/scripts/setup.sh" run
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILVARA_TESTS=OFF -DTILVARA_BENCH=OFF >/dev/null
cmake --build "$build"
