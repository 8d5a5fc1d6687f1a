#!/usr/bin/env bash
# Installs what is missing, builds Tilvara and starts it in the folder that holds the files
# beside the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" "$root/build"
cd "$root/build/bin"
exec ./tilvara "$@"
