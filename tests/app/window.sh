#!/usr/bin/env bash
# Plays the real program on an X display: tests/app/window.sh PROGRAM
set -euo pipefail

program=$1
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game"; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none
# The graphics drivers keep memory until the end; the game's own leaks are found by the tests without a window.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$*" >&2
    exit 1
}

# Expects the command to give up with one line and status 1.
refuses() {
    local status=0
    timeout 60 "$@" 2>"$scratch/said" || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/said")" -eq 1 ] || fail "$*: status $status: $(cat "$scratch/said")"
}

# Opens the quit prompt in a window of some size and clicks at a point of that window, where YES should lie.
quits_by_click() {
    local renderer=$1 width=$2 height=$3 x=$4 y=$5 window
    SDL_RENDER_DRIVER=$renderer "$program" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Orvanta)
    # The desktop draws the hero's face for it: 256 by 256 pixels, not all of them clear.
    local icon
    icon=$(xprop -id "$window" -len 2000000 -f _NET_WM_ICON 32c _NET_WM_ICON)
    [[ $icon == *"= 256, 256, "* && ${icon#*256, 256, } =~ [1-9] ]] || fail "$renderer: the window's icon: ${icon:0:100}"
    xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height" windowfocus "$window"
    for _ in $(seq 120); do
        xdotool key Escape sleep 0.25 mousemove "$x" "$y" click 1 sleep 0.25
        if ! kill -0 "$game" 2>/dev/null; then
            local ended=$game
            game=
            wait "$ended" || fail "$renderer at $width by $height: status $?"
            return
        fi
    done
    fail "$renderer at $width by $height: the click at $x, $y did not reach YES"
}

# YES is centred on (352, 272) of the logical screen.
quits_by_click software 1600 896 704 544
quits_by_click opengl 1600 448 752 272

refuses env -u DISPLAY -u WAYLAND_DISPLAY "$program"
grep -q "needs a desktop session" "$scratch/said" || fail "without a display it does not say what to do: $(cat "$scratch/said")"
# An empty driver variable names no driver, rather than one that shows nothing.
refuses env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$program"
grep -q "needs a desktop session" "$scratch/said" || fail "with SDL_VIDEODRIVER empty: $(cat "$scratch/said")"
# A display that is named but not there is not one to set again.
refuses env -u WAYLAND_DISPLAY DISPLAY=:65011 "$program"
grep -q "needs a desktop session for its window, and DISPLAY=:65011 could not be reached$" "$scratch/said" ||
    fail "with a display named that is not there: $(cat "$scratch/said")"
# With the display there, a driver variable that names no driver is what is named, with what to do.
refuses env SDL_VIDEODRIVER=bogus "$program"
grep -q "SDL_VIDEODRIVER=bogus names no video driver that the game has (.*x11.*): unset SDL_VIDEODRIVER" "$scratch/said" ||
    fail "with SDL_VIDEODRIVER naming no driver: $(cat "$scratch/said")"

mkdir -p "$scratch/bin" "$scratch/share/orvanta"
cp "$program" "$scratch/bin/orvanta"
refuses "$scratch/bin/orvanta"
head -c 1000 "$(dirname "$program")/../share/orvanta/index" >"$scratch/share/orvanta/index"
refuses "$scratch/bin/orvanta"

# Every picture cut short.
cp -rL "$(dirname "$program")/../share/orvanta" "$scratch/share/"
find "$scratch/share/orvanta/pictures" -type f -exec truncate --size=-20 {} +
refuses "$scratch/bin/orvanta"

# A copy damaged in one place stops with a line that names the damaged file: at once for the index and the window's
# icon, as the title's tune first plays for a sound, with no audio device, and as a new game begins for the opening's
# script.
damaged_copy() {
    rm -rf "$scratch/share/orvanta"
    cp -rL "$(dirname "$program")/../share/orvanta" "$scratch/share/"
    damaged=$scratch/share/orvanta/$1
}
# The line gives the file's path plainly, and ends with what mends it.
names_it() {
    grep -qF "The game's library is damaged: $scratch/share/orvanta/$1 " "$scratch/said" &&
        grep -q "Install the game again, or, in a build folder, run ./play again.$" "$scratch/said" ||
        fail "the damaged $1 was not named: $(cat "$scratch/said")"
}

# Changes one bit of the byte halfway through the damaged file, which keeps its size.
flip_middle_byte() {
    local middle byte
    middle=$(($(stat -c %s "$damaged") / 2))
    byte=$(od -An -tu1 -j"$middle" -N1 "$damaged" | tr -d ' ')
    printf "\\$(printf %o $((byte ^ 16)))" | dd of="$damaged" bs=1 seek="$middle" conv=notrunc status=none
}

damaged_copy index
flip_middle_byte
refuses "$scratch/bin/orvanta"
names_it index

damaged_copy pictures/port64D.png
flip_middle_byte
refuses "$scratch/bin/orvanta"
names_it pictures/port64D.png

damaged_copy sounds/Music_Title.ogg
truncate --size=$(($(stat -c %s "$damaged") / 2)) "$damaged"
refuses "$scratch/bin/orvanta"
names_it sounds/Music_Title.ogg

# Clicks NEW GAME until the game ends, which it should do with one line and status 1.
stops_at_new_game() {
    SDL_RENDER_DRIVER=software "$scratch/bin/orvanta" 2>"$scratch/said" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Orvanta)
    xdotool windowmove "$window" 0 0 windowsize "$window" 1600 896 windowfocus "$window"
    # NEW GAME is centred on (233, 287) of the logical screen.
    for _ in $(seq 120); do
        kill -0 "$game" 2>/dev/null || break
        xdotool mousemove 466 574 click 1 sleep 0.25
    done
    local status=0 ended=$game
    kill -0 "$ended" 2>/dev/null || game=
    [ -z "$game" ] || fail "$1: the game still runs after a minute of clicks on NEW GAME"
    wait "$ended" || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/said")" -eq 1 ] || fail "$1: status $status: $(cat "$scratch/said")"
    names_it files/CS_C1_INTRO.txt
}

damaged_copy files/CS_C1_INTRO.txt
truncate --size=300 "$damaged"
stops_at_new_game "the opening's script cut short"

# A named pipe in the script's place would keep a reader waiting: the game is not to open it.
damaged_copy files/CS_C1_INTRO.txt
rm "$damaged"
mkfifo "$damaged"
stops_at_new_game "a named pipe in place of the opening's script"

# In place of the index, a pipe or a device (through a link, which any user may make) stops the game as it starts.
for put in mkfifo "ln -s /dev/null"; do
    damaged_copy index
    rm "$damaged"
    $put "$damaged"
    refuses "$scratch/bin/orvanta"
    names_it index
done
