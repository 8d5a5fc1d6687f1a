#!/usr/bin/env bash
# Checks the layering the folder READMEs describe against the sources:
#  1. every folder below holds a README.md whose "May include:" paragraph names exactly the folders its
#     .cpp and .h files include (the folders as the includes spell them, "include/" for the
#     window system's public headers, "nothing" for none);
#  2. no include cycle between the platform's folders;
#  3. SDL is included in platform/display/sdl only.
# Exits non-zero with one line per difference.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# Folders checked, and the folder their includes are relative to.
platform_folders="accessibility automation commdlg common controls dialogs display display/headless display/sdl entry gdi help
  include include/win16 kernel mdi menus wm"
program_folders="bitmaps companions resources shell textview vegetables zones"

status=0
fail() {
    echo "check-layering: $*" >&2
    status=1
}

# The folders the files directly in $1 include, one a line, as "name/"; $2 is the folder's own
# name as includes spell it.
included_folders() {
    local dir=$1 own=$2 file inc target
    for file in "$dir"/*.cpp "$dir"/*.h; do
        [ -e "$file" ] || continue
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while read -r inc; do
            [ -e "$dir/$inc" ] && continue # beside the including file
            case "$inc" in
            win16.h | win16/*) target=include ;;
            */*) target=${inc%/*} ;;
            *) target="?$inc" ;; # a bare name that is not beside the file
            esac
            [ "$target" = "$own" ] && continue
            [ "$own" = include ] && [ "$target" = include ] && continue
            echo "$target/"
        done
    done | sort -u
}

# The folders a README's "May include:" paragraph names, one a line.
allowed_folders() {
    local readme=$1 text
    grep -q '^May include:' "$readme" || return 1
    text=$(awk '/^May include:/ { on = 1 } on && /^$/ { exit } on { print }' "$readme")
    echo "${text#May include:}" | tr -d '`' | grep -oE '[a-z0-9_]+(/[a-z0-9_]+)*/' | sort -u || true
}

check_folder() {
    local dir=$1 own=$2 readme=$1/README.md actual allowed
    if [ ! -f "$readme" ]; then
        fail "$dir has no README.md"
        return
    fi
    if ! allowed=$(allowed_folders "$readme"); then
        fail "$readme has no \"May include:\" line"
        return
    fi
    actual=$(included_folders "$dir" "$own")
    local extra missing
    extra=$(comm -13 <(echo "$allowed") <(echo "$actual") | grep . || true)
    missing=$(comm -23 <(echo "$allowed") <(echo "$actual") | grep . || true)
    [ -z "$extra" ] || fail "$dir includes $(echo $extra), which $readme does not name"
    [ -z "$missing" ] || fail "$readme names $(echo $missing), which $dir does not include"
}

for f in $platform_folders; do check_folder "platform/$f" "$f"; done
for f in $program_folders; do check_folder "$f" "$f"; done

# Include cycles between the platform's folders: tsort fails on a loop.
edges=$(for f in $platform_folders; do
    included_folders "platform/$f" "$f" | sed 's#/$##' | while read -r to; do echo "$f $to"; done
done)
if ! tsort <<<"$edges" >/dev/null 2>/tmp/check-layering.$$; then
    fail "include cycle between platform folders, through: $(grep -v 'input contains a loop' /tmp/check-layering.$$ |
        sed 's/^tsort: //' | sort -u | tr '\n' ' ')"
fi
rm -f /tmp/check-layering.$$

sdl=$(git ls-files -- $(for f in $program_folders; do echo "$f/*.cpp" "$f/*.h"; done) 'platform/*.cpp' 'platform/*.h' |
    grep -v '^platform/display/sdl/' | xargs grep -lE '#[[:space:]]*include[[:space:]]*<SDL' || true)
[ -z "$sdl" ] || fail "SDL included outside platform/display/sdl: $(echo $sdl)"

exit $status
