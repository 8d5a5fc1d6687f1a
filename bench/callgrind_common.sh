# Sourced by the callgrind scripts of bench/: what they share. Expects $tilvara and $driver.

# prepare SCRIPT PROGRAM...: stops unless every PROGRAM is built and valgrind is there; makes the
# scratch folder $work, removed at exit.
prepare() {
    script=$1
    shift
    for f in "$@"; do
        [ -x "$f" ] || { echo "$script: $f is not built" >&2; exit 1; }
    done
    command -v valgrind >/dev/null || { echo "$script: valgrind is not installed" >&2; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT INT TERM
}

# The instructions callgrind counted in the run: its "totals:" line (or "summary:").
instructions() {
    awk '/^totals:/ { t = $2 } /^summary:/ { s = $2 } END { print (t != "" ? t : s) }' "$1"
}

# run NAME MODE COUNT [callgrind options]: Tilvara under callgrind, driven by vegsel_driver in
# MODE COUNT times; prints its count.
run() {
    name=$1 mode=$2 n=$3
    shift 3
    wrapper=$work/$name.sh
    {
        echo '#!/bin/sh'
        echo "exec valgrind --tool=callgrind --callgrind-out-file=$work/$name.out $* $tilvara"
    } >"$wrapper"
    chmod +x "$wrapper"
    "$driver" "$wrapper" "$mode" "$n" >/dev/null
    instructions "$work/$name.out"
}

# per_one ZERO N COUNT: what one of COUNT costs, from the runs with none and with COUNT.
per_one() {
    echo "$1 $2 $3" | awk '{ printf "%.0f", ($2 - $1) / $3 }'
}
