#!/usr/bin/env bash
# Regenerates data/usa.bmp, the planting-zone map: installs the pinned packages of package-lock.json
# into tools/map/node_modules, then draws the map. Extra arguments go to generate.mjs (see README.md).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
npm ci --no-audit --no-fund --loglevel=error
node generate.mjs "$@"
