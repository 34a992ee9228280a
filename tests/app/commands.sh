#!/usr/bin/env bash
# Runs the real ./play and ./check in a scratch tree, with the build, the tests, the format, the packages and the game
# stood in for: tests/app/commands.sh SOURCE_FOLDER
# Two that start together build one after the other, and the game holds up neither; ./check says as each step begins
# and ends on its verdict, or on the step that failed.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) $(cat "$scratch/left" 2>/dev/null) 2>/dev/null || true; rm -rf "$scratch"' EXIT
tree=$scratch/tree

fail() {
    echo "$*" >&2
    exit 1
}

mkdir -p "$tree/tools" "$tree/build/release/bin" "$scratch/stand-ins"
cp "$1/play" "$1/check" "$tree/"
cp "$1/tools/one-at-a-time.bash" "$tree/tools/"
touch "$tree/build/release/build.ninja"
printf '#!/bin/sh\n[ -z "${NO_PACKAGES:-}" ] || { echo "no packages here" >&2; exit 1; }\n' >"$tree/tools/install-packages"
printf '#!/bin/sh\n' >"$tree/tools/format"
# A build says when it begins and ends in the log, and ends once it is told to, a minute at most.
cat >"$scratch/stand-ins/cmake" <<'STAND_IN'
#!/bin/sh
if [ "$1" = --preset ]; then
    mkdir -p "build/$2"
    exit 0
fi
echo "start $RUN" >>"$LOG"
for _ in $(seq 600); do
    if [ -e "$GO-$RUN" ]; then
        echo "end $RUN" >>"$LOG"
        exit 0
    fi
    sleep 0.1
done
exit 1
STAND_IN
# The tests sum up as ctest does; those of the preset named in FAILING fail.
cat >"$scratch/stand-ins/ctest" <<'STAND_IN'
#!/bin/sh
preset=$2
[ -z "${SILENT:-}" ] || exit 0
# As a test may, should it be stopped before it can end what it started.
if [ -n "${LEAVE:-}" ]; then
    sleep 60 </dev/null >/dev/null 2>&1 &
    echo $! >>"$LEAVE"
fi
if [ "$preset" = "${FAILING:-}" ]; then
    echo "86% tests passed, 1 tests failed out of 7"
    exit 8
fi
count=7
[ "$preset" = release ] || count=${SANITIZED:-7}
echo "100% tests passed, 0 tests failed out of $count"
echo
echo "Total Test time (real) =   1.00 sec"
STAND_IN
# The game waits, a minute at most, for the build named in AWAIT to begin, which it could not if it held the lock.
cat >"$tree/build/release/bin/orvanta" <<'STAND_IN'
#!/bin/sh
for _ in $(seq 600); do
    if [ -z "${AWAIT:-}" ] || grep -qx "start $AWAIT" "$LOG"; then
        echo "game $RUN" >>"$LOG"
        exit 0
    fi
    sleep 0.1
done
exit 1
STAND_IN
chmod +x "$scratch/stand-ins/"* "$tree/tools/"* "$tree/build/release/bin/orvanta"
export PATH="$scratch/stand-ins:$PATH" LOG=$scratch/log GO=$scratch/go
touch "$LOG"

# Waits, a minute at most, for a file to hold a line.
until_said() {
    for _ in $(seq 600); do
        ! grep -qxF "$2" "$1" || return 0
        sleep 0.1
    done
    fail "$3: $(cat "$1")"
}

waiting="another ./play or ./check is building in this folder; waiting for it"

# Runs one of them in the background, as run RUN, saying what it says in a file named after the run:
# start RUN [SETTING...] COMMAND
start() {
    local run=$1
    shift
    (cd "$tree" && env RUN="$run" "$@" >"$scratch/said-$run" 2>&1) &
}

# The builds in the log, without the games.
builds() {
    grep -v '^game ' "$LOG" | tr '\n' ' '
}

# A ./play, then a second while the first builds; the first's game waits for the second to build.
touch "$GO-2"
start 1 AWAIT=2 ./play
first=$!
until_said "$LOG" "start 1" "the first ./play did not build"
start 2 ./play
second=$!
until_said "$scratch/said-2" "$waiting" "the second ./play did not say that it waits"
grep -qx "start 2" "$LOG" && fail "the second ./play built beside the first: $(cat "$LOG")"
touch "$GO-1"
wait "$first" || fail "the first ./play: $(cat "$scratch/said-1")"
wait "$second" || fail "the second ./play: $(cat "$scratch/said-2")"
[ "$(builds)" = "start 1 end 1 start 2 end 2 " ] && grep -qx "game 1" "$LOG" && grep -qx "game 2" "$LOG" ||
    fail "two ./play: $(cat "$LOG")"

# A ./check beside a ./play waits for its build, but not for its game.
: >"$LOG"
touch "$GO-check"
start play AWAIT=check ./play
player=$!
until_said "$LOG" "start play" "./play did not build"
start check ./check
checker=$!
until_said "$scratch/said-check" "$waiting" "./check did not say that it waits for ./play"
touch "$GO-play"
wait "$player" || fail "./play beside ./check: $(cat "$scratch/said-play")"
wait "$checker" || fail "./check beside ./play: $(cat "$scratch/said-check")"
[ "$(builds)" = "start play end play start check end check start check end check " ] && grep -qx "game play" "$LOG" ||
    fail "./check beside ./play: $(cat "$LOG")"
[ "$(grep '^\./check' "$scratch/said-check")" = "./check: the format
./check: building as released
./check: the tests, as released
./check: building under the sanitizers
./check: the tests, under the sanitizers
./check passed: 7 of 7 tests, as released and under the sanitizers" ] || fail "./check's steps: $(cat "$scratch/said-check")"

# A process that the tests leave running holds no lock: the next ./play builds at once.
: >"$LOG"
status=0
(cd "$tree" && env RUN=check LEAVE="$scratch/left" ./check >"$scratch/said" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "./check with a process left running: status $status: $(cat "$scratch/said")"
touch "$GO-after"
start after ./play
wait $! || fail "./play after the tests left a process running: $(cat "$scratch/said-after")"
grep -qxF "$waiting" "$scratch/said-after" && fail "./play waited for what the tests left running"
kill $(cat "$scratch/left")

# How ./check ends: its status and its last line.
rerun="ctest --preset sanitize --rerun-failed --output-on-failure runs again only those that failed, with their output"
cases=(
    "0|./check passed: 7 of 7 tests as released, and 6 of 6 tests under the sanitizers|SANITIZED=6"
    "1|./check failed at the sanitizers tests: $rerun|FAILING=sanitize"
    "1|./check failed at the release tests: ctest's summary is not in build/release/tests.log|SILENT=1"
    "1|./check failed at installing the packages: once they are installed, ./check can run again|NO_PACKAGES=1"
)
for case in "${cases[@]}"; do
    IFS='|' read -r expected_status expected setting <<<"$case"
    status=0
    (cd "$tree" && env RUN=check "$setting" ./check >"$scratch/said" 2>&1) || status=$?
    [ "$status" -eq "$expected_status" ] && [ "$(tail -n 1 "$scratch/said")" = "$expected" ] ||
        fail "with $setting: status $status: $(cat "$scratch/said")"
done

# ./play ends the same way when the packages cannot be installed, and builds nothing; started from another folder, the
# line says where to run it.
: >"$LOG"
status=0
(cd "$scratch" && env RUN=play NO_PACKAGES=1 tree/play >"$scratch/said" 2>&1) || status=$?
[ "$status" -eq 1 ] && [ "$(tail -n 1 "$scratch/said")" = "./play failed at installing the packages: once they are \
installed, cd $(printf %q "$(cd "$tree" && pwd -P)") && ./play can run again" ] && [ ! -s "$LOG" ] ||
    fail "./play without its packages: status $status: $(cat "$scratch/said") $(cat "$LOG")"
