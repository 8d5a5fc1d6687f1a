#!/usr/bin/env bash
# Installs what is missing, builds Tilvara and starts it in the folder that holds the files
# beside the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILVARA_TESTS=OFF -DTILVARA_BENCH=OFF >/dev/null
cmake --build "$root/build" --target tilvara tilvara_data
cd "$root/build/bin"
exec ./tilvara "$@"
