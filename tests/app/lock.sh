#!/usr/bin/env bash
# The lock that lets one ./play or ./check at a time build in a folder, taken in a scratch folder:
# tests/app/lock.sh SOURCE_FOLDER
# A second waits with one line until the first is done or dies, and one that the holder starts goes on at once. Each
# wait is bounded, so that a lock that is never let go fails the test rather than hanging it.
set -euo pipefail

lock=$1/tools/one-at-a-time.bash
scratch=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "$*" >&2
    exit 1
}

# Waits, a minute at most, for a file to be there.
until_there() {
    for _ in $(seq 600); do
        [ ! -e "$1" ] || return 0
        sleep 0.1
    done
    fail "$2"
}

# Takes the lock, says so, and holds it until it is told to go, or is killed.
hold() {
    rm -f held go
    bash -c ". '$lock'; touch held; while [ ! -e go ]; do sleep 0.1; done" &
    holder=$!
    until_there held "the first could not take the lock"
}

# Another that takes the lock while the first holds it, in the background; it says what it saw in `second`.
second() {
    rm -f second got
    (. "$lock" >second 2>&1 && touch got) &
    waiter=$!
    for _ in $(seq 600); do
        [ ! -s second ] || break
        sleep 0.1
    done
    [ "$(cat second)" = "another ./play or ./check is building in this folder; waiting for it" ] ||
        fail "the second did not say that it waits: $(cat second)"
    [ ! -e got ] || fail "the second took the lock while the first held it"
}

hold
second
touch go
wait "$holder"
holder=
until_there got "the second did not go on once the first was done"
wait "$waiter"

# A holder that dies lets go.
hold
second
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
holder=
until_there got "the second did not go on once the first was killed"
wait "$waiter"

# What the holder starts, a ./check that ./play runs, or a ./play that ./check runs, takes the lock at once.
said=$(timeout 60 bash -c ". '$lock'; bash -c \". '$lock'; echo inner\"; echo outer") ||
    fail "the inner one waited for its caller: $said"
[ "$said" = "inner
outer" ] || fail "the inner one said: $said"
