#!/bin/sh
# Instructions of the paths that redraw only what changed, counted by callgrind (each as the
# difference between a run doing COUNT of them and one doing none, over COUNT):
#   a full repaint of the zone map     bench/gdi/map_repaint: the 8-bit picture from a locked
#                                      global block through SetDIBitsToDevice onto the headless
#                                      framebuffer, as the map window paints it;
#   a line scrolled in the text window vegsel_driver scroll: WM_VSCROLL SB_LINEDOWN to the edit
#                                      control of the text window, to idle, headless;
#   a click on Tomatoes                vegsel_driver tomatoes: Tomatoes and the vegetable above it
#                                      selected alternately in Vegetable Selection, click to idle;
#   a line scrolled, SDL at zoom 2     as above on the SDL backend under Xvfb (1920 x 1200 screen),
#                                      TILVARA_SCALE=2; only when xvfb-run is installed.
#
#   bench/callgrind_paths.sh [BUILD_DIR [COUNT [TILVARA [MAP_REPAINT]]]]
#
# TILVARA (default BUILD_DIR/bin/tilvara) and MAP_REPAINT (default BUILD_DIR/bench/gdi/map_repaint)
# are the programs measured: another build's, to compare.
set -eu

build=$(cd "${1:-build}" && pwd)
count=${2:-20}
tilvara=${3:-$build/bin/tilvara}
driver=$build/bench/vegetables/vegsel_driver
map=${4:-$build/bench/gdi/map_repaint}
. "$(dirname "$0")/callgrind_common.sh"
prepare callgrind_paths.sh "$driver" "$tilvara" "$map"

echo "callgrind: $(valgrind --version); $count of each"
valgrind --tool=callgrind --callgrind-out-file="$work/map0.out" "$map" "$build/bin/usa.bmp" 0 >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$work/mapN.out" "$map" "$build/bin/usa.bmp" "$count" >/dev/null 2>&1
map0=$(instructions "$work/map0.out")
mapN=$(instructions "$work/mapN.out")
scroll0=$(run scroll0 scroll 0)
scrollN=$(run scrollN scroll "$count")
tom0=$(run tom0 tomatoes 0)
tomN=$(run tomN tomatoes "$count")

printf '%-48s %14s\n' "" "instructions"
printf '%-48s %14s\n' "a full repaint of the zone map, headless" "$(per_one "$map0" "$mapN" "$count")"
printf '%-48s %14s\n' "a line scrolled in the text window, headless" "$(per_one "$scroll0" "$scrollN" "$count")"
printf '%-48s %14s\n' "a click on Tomatoes or its neighbour, to idle" "$(per_one "$tom0" "$tomN" "$count")"
if command -v xvfb-run >/dev/null; then
    # The wrapper names its output after N, set for each run.
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --callgrind-out-file=%s/sdl$N.out %s\n' "$work" "$tilvara" \
        >"$work/sdl.sh"
    chmod +x "$work/sdl.sh"
    for n in 0 "$count"; do
        N=$n TILVARA_DISPLAY=sdl TILVARA_SCALE=2 xvfb-run -a -s "-noreset -screen 0 1920x1200x24" \
            "$driver" "$work/sdl.sh" scroll "$n" >/dev/null
    done
    printf '%-48s %14s\n' "a line scrolled in the text window, SDL zoom 2" \
        "$(per_one "$(instructions "$work/sdl0.out")" "$(instructions "$work/sdl$count.out")" "$count")"
fi
