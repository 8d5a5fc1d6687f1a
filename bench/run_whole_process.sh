#!/bin/sh
# Whole-process start-up and peak memory of Tilvara beside a bare SDL2 + cairo program (the
# floor) and the Tk, GTK 3 and Qt 6 peers in bench/peers/ that are built: each program from its
# start to its first frame presented on the SDL / X11 path, under one Xvfb started here with
# -noreset on a free display, all in the same run, in rounds.
#
#   bench/run_whole_process.sh [--zoom 2] [BUILD_DIR [RUNS [WARMUP [LABEL=COMMAND ...]]]]
#
# At zoom 1 the screen is 1024 x 768, where Tilvara opens its 640 x 480 window at zoom 1, and the
# floor draws 640 x 480. With --zoom 2 the screen is 1920 x 1200, where Tilvara picks zoom 2 by
# itself (a 1280 x 960 window), and the floor draws a 1280 x 960 window at twice the size.
#
# Any LABEL=COMMAND after the first three arguments is measured beside the others (another
# build of Tilvara, say); COMMAND runs in BUILD_DIR/bin.
# BUILD_DIR (default: build) must hold bin/tilvara and bench/whole_process_runner; build them,
# and the peers, with
#   cmake --build BUILD_DIR --target tilvara whole_process_runner peer_floor peer_tk peer_gtk3 peer_qt6
# The table goes to standard output, and as tab-separated values to BUILD_DIR/bench/whole_process_zoom1.tsv (or _zoom2).
set -eu

zoom=1
if [ "${1:-}" = "--zoom" ]; then
    zoom=$2
    shift 2
fi
case $zoom in
1) screen=1024x768x24 floor_scale= ;;
2) screen=1920x1200x24 floor_scale=--scale=2 ;;
*) echo "run_whole_process.sh: zoom 1 or 2, not $zoom" >&2; exit 2 ;;
esac

build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
warmup=${3:-3}
if [ $# -ge 3 ]; then shift 3; else shift $#; fi
runner=$build/bench/whole_process_runner
peers=$build/bench/peers

for f in "$runner" "$build/bin/tilvara" "$peers/peer_floor"; do
    [ -x "$f" ] || { echo "run_whole_process.sh: $f is not built" >&2; exit 1; }
done

display=90
while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
Xvfb :$display -noreset -nolisten tcp -screen 0 $screen >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT INT TERM
tries=0
until [ -e /tmp/.X11-unix/X$display ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "run_whole_process.sh: Xvfb :$display did not start" >&2; exit 1; }
    kill -0 $xvfb 2>/dev/null || { echo "run_whole_process.sh: Xvfb :$display failed" >&2; exit 1; }
    sleep 0.05
done

export DISPLAY=:$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER TILVARA_DISPLAY TILVARA_SCREEN TILVARA_SCALE TILVARA_AUTOMATION
# Qt wants a private runtime folder, as a desktop session has.
export XDG_RUNTIME_DIR="$runtime"
# Tilvara ends right after its first present; the peers are told by their flag.
export TILVARA_EXIT_AFTER_FIRST_PRESENT=1

extras=$#
set -- "$@" "floor=$peers/peer_floor --exit-after-first-frame $floor_scale" "tilvara=$build/bin/tilvara"
for peer in qt6 gtk3 tk; do
    if [ -x "$peers/peer_$peer" ]; then set -- "$@" "$peer=$peers/peer_$peer --exit-after-first-frame"; fi
done
# The extra programs go after the usual ones.
while [ $extras -gt 0 ]; do
    set -- "$@" "$1"
    shift
    extras=$((extras - 1))
done

echo "Xvfb :$display ($screen, -noreset), zoom $zoom; $(uname -srm); $(nproc) CPUs"
# Tilvara finds the files beside it in its current folder.
cd "$build/bin"
"$runner" --runs "$runs" --warmup "$warmup" --baseline floor --tsv "$build/bench/whole_process_zoom$zoom.tsv" "$@"
