#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as .clang-format says (clang-format --dry-run
# -Werror); lists the files that are not. Exits non-zero when there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
dirty=0
while IFS= read -r -d '' file; do
    if ! clang-format --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "check-format: $file is not formatted (clang-format -i $file)" >&2
        dirty=$((dirty + 1))
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')
[ "$dirty" = 0 ] || { echo "check-format: $dirty files to format" >&2; exit 1; }
