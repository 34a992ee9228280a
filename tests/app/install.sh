#!/usr/bin/env bash
# Installs the game into a scratch prefix with a space in it, checks that the desktop can list and start it, moves
# the tree and checks that it still finds its library, then removes it beside a save: tests/app/install.sh BUILD_FOLDER
# The build folder's list of installed files is put back as it was, so that the player's own install can be removed.
# Between the install and the removal, the bench measures the size of an install of its own.
set -euo pipefail

scratch=$(mktemp -d)
manifest=$1/install_manifest.txt
[ ! -f "$manifest" ] || cp -p "$manifest" "$scratch/manifest"
trap 'if [ -f "$scratch/manifest" ]; then cp -p "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
      rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

prefix="$scratch/my games"
cmake --install "$1" --prefix "$prefix" >"$scratch/said"
[ "$(wc -l <"$scratch/said")" -le 2 ] && grep -qF "in $prefix:" "$scratch/said" ||
    fail "the install does not say in a line or two where it went: $(head -n 5 "$scratch/said")"

entry=$prefix/share/applications/orvanta.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/bin/orvanta\"" "$entry" || fail "the entry does not start $prefix/bin/orvanta"
[ -x "$(sed -n 's/^TryExec=//p' "$entry")" ] || fail "the entry's TryExec is not the program"
# A PNG's width and height stand in its first 24 bytes.
png=$prefix/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png
[ "$(od -An -tx1 -j12 -N12 "$png" 2>/dev/null | tr -d ' \n')" = 494844520000010000000100 ] ||
    fail "$png is not a 256 by 256 PNG"

# A folder, or a link to one, in the place of a library file goes when the game is installed again, and nothing is
# written where the link leads.
library=$prefix/share/orvanta
rm "$library/index" "$library/files/CS_C1_INTRO.txt"
mkdir -p "$library/index/inside" "$scratch/elsewhere"
ln -s "$scratch/elsewhere" "$library/files/CS_C1_INTRO.txt"
cmake --install "$1" --prefix "$prefix" >/dev/null
[ -f "$library/index" ] && [ ! -L "$library/files/CS_C1_INTRO.txt" ] && [ -f "$library/files/CS_C1_INTRO.txt" ] &&
    [ -z "$(ls -A "$scratch/elsewhere")" ] || fail "installing again left a folder or a link in the library"

# The library is read before the window is opened, so a moved tree that gets as far as the display has found it.
mv "$prefix" "$scratch/moved"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 \
    "$scratch/moved/bin/orvanta" 2>"$scratch/said" || status=$?
[ "$status" -eq 1 ] && grep -q "^orvanta: no display" "$scratch/said" ||
    fail "the moved program: status $status: $(cat "$scratch/said")"
mv "$scratch/moved" "$prefix"

# The bench's measure of the installed size installs into a folder of its own, and leaves this install's list alone.
"$1/bin/playtest" bench size >"$scratch/said" || fail "the bench could not measure the size: $(cat "$scratch/said")"
[ ! -e "$1/install_manifest_Unspecified.txt" ] || fail "the bench left its list of installed files in $1"

# What the install put there goes, and all else stays: a save in the game's data folder, where a user's install puts
# it, and what other programs keep beside the game.
for kept in share/orvanta/slot2.json share/orvanta/slot2.json.new bin/other share/applications/other.desktop; do
    echo kept >"$prefix/$kept"
done
cmake -P "$1/uninstall.cmake" >"$scratch/said" || fail "the removal failed: $(cat "$scratch/said")"
remaining=$(cd "$prefix" && find . -path ./share/icons -prune -o \( -type f -o -path './share/orvanta/*' -o -name '*orvanta*' \) \
    -print | sort | tr '\n' ' ')
expected="./bin/other ./share/applications/other.desktop ./share/orvanta ./share/orvanta/slot2.json "
[ "$remaining" = "$expected./share/orvanta/slot2.json.new " ] || fail "after the removal: $remaining"
[ "$(find "$prefix/share/icons" -type f | wc -l)" -eq 0 ] || fail "the removal left the icon"
grep -qF "$prefix/share/orvanta is kept" "$scratch/said" || fail "the removal does not say the saves are kept: $(cat "$scratch/said")"
