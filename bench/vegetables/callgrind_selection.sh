#!/bin/sh
# Instructions of choosing a vegetable in the Vegetable Selection dialog, counted by callgrind:
# vegsel_driver runs Tilvara under `valgrind --tool=callgrind` with no selection and with COUNT
# of them, and the difference over COUNT is the cost of one. Counted twice:
#   inside VEGDLGPROC   --toggle-collect='VEGDLGPROC*': only instructions executed while the
#                       dialog procedure is on the stack (its LBN_SELCHANGE handling with all it
#                       calls, and its WM_CTLCOLOR and WM_PAINT answers during the repaint);
#   to idle             every instruction of the process, from the click's arrival to the
#                       driver's reply at idle: input, list box, dialog procedure, repainting,
#                       the driver's own work; a click on the dialog's bare background and a
#                       bare `state` request are counted the same way, for comparison.
#
#   bench/vegetables/callgrind_selection.sh [BUILD_DIR [COUNT]]
set -eu

build=$(cd "${1:-build}" && pwd)
count=${2:-20}
driver=$build/bench/vegetables/vegsel_driver
tilvara=$build/bin/tilvara
. "$(dirname "$0")/../callgrind_common.sh"
prepare callgrind_selection.sh "$driver" "$tilvara"

echo "callgrind: $(valgrind --version); $count of each after the same opening"
in0=$(run in0 select 0 "--toggle-collect='VEGDLGPROC*'")
inN=$(run inN select "$count" "--toggle-collect='VEGDLGPROC*'")
all0=$(run all0 select 0)
allN=$(run allN select "$count")
nothingN=$(run nothingN nothing "$count")
pingN=$(run pingN ping "$count")

printf '%-44s %14s\n' "" "instructions"
printf '%-44s %14s\n' "a selection, inside VEGDLGPROC" "$(per_one "$in0" "$inN" "$count")"
printf '%-44s %14s\n' "a selection, click to idle" "$(per_one "$all0" "$allN" "$count")"
printf '%-44s %14s\n' "a click on the bare dialog, click to idle" "$(per_one "$all0" "$nothingN" "$count")"
printf '%-44s %14s\n' "a state request, to its reply" "$(per_one "$all0" "$pingN" "$count")"
echo "(totals: VEGDLGPROC $in0 -> $inN; process $all0 -> $allN, nothing $nothingN, ping $pingN)"
