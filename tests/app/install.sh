#!/usr/bin/env bash
# Installs the game into a scratch prefix with a space in it, checks that the desktop can list and start it, then
# moves the tree and checks that it still finds its library: tests/app/install.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

prefix="$scratch/my games"
cmake --install "$1" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/orvanta.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/bin/orvanta\"" "$entry" || fail "the entry does not start $prefix/bin/orvanta"
[ -x "$(sed -n 's/^TryExec=//p' "$entry")" ] || fail "the entry's TryExec is not the program"
# A PNG's width and height stand in its first 24 bytes.
png=$prefix/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png
[ "$(od -An -tx1 -j12 -N12 "$png" 2>/dev/null | tr -d ' \n')" = 494844520000010000000100 ] ||
    fail "$png is not a 256 by 256 PNG"

# The library is read before the window is opened, so a moved tree that gets as far as the display has found it.
mv "$prefix" "$scratch/moved"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 \
    "$scratch/moved/bin/orvanta" 2>"$scratch/said" || status=$?
[ "$status" -eq 1 ] && grep -q "^orvanta: no display" "$scratch/said" ||
    fail "the moved program: status $status: $(cat "$scratch/said")"
