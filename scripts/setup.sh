#!/usr/bin/env bash
# Installs, idempotently, the Debian packages of the named lists that are missing:
#   scripts/setup.sh run        what building and running need (scripts/packages-run.txt)
#   scripts/setup.sh run test   and what the tests add (scripts/packages-test.txt)
# Installing never starts or enables a system service (the tests' CUPS scheduler is their own).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
[ $# -gt 0 ] || set -- run
lists=()
wanted=()
for name in "$@"; do
  list="$here/packages-$name.txt"
  [ -f "$list" ] || { echo "setup: no package list $list" >&2; exit 2; }
  lists+=("scripts/packages-$name.txt")
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*#' "$list" | sed 's/\s*$//' | grep -v '^$')
done
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "setup: installing from ${lists[*]}: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: these packages are missing; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
# A package's install must not start its service here: policy-rc.d says no for the install's
# time (unless the machine has its own), and a service the install enables is disabled again.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
  "${as_root[@]}" sh -c "printf '#!/bin/sh\nexit 101\n' > $policy && chmod 755 $policy"
  trap '"${as_root[@]}" rm -f "$policy"' EXIT
fi
fail() {
  echo "setup: apt-get failed while installing ${lists[*]}; the machine must reach Debian's package mirror" >&2
  exit 1
}
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update || fail
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" || fail
for p in "${missing[@]}"; do
  if [ "$p" = cups-daemon ]; then
    # Debian enables the print service when cups-daemon is first installed; the tests start a
    # scheduler of their own and need none of the machine's.
    "${as_root[@]}" deb-systemd-helper disable cups.service cups.socket cups.path >/dev/null 2>&1 || true
    "${as_root[@]}" update-rc.d cups disable >/dev/null 2>&1 || true
  fi
done
