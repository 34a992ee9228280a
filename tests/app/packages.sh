#!/usr/bin/env bash
# Runs tools/install-packages in a scratch copy whose packages.txt names a package that is not installed, with sudo,
# apt-get and apt's locks stood in for, so that nothing is installed: tests/app/packages.sh SOURCE_FOLDER
# A user whom sudo does not let install is told what to ask for, each run's output is kept in the log, a lock that
# another holds is waited for, and an archive that cannot be reached is named, below only this run's lines of the log.
set -euo pipefail

scratch=$(mktemp -d)
holder=
# A lock's holder lets go once there is a file "go", which is there at the end.
trap 'touch "$scratch/go"; [ -z "$holder" ] || wait "$holder"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

fail() {
    echo "$*" >&2
    exit 1
}

mkdir -p "$scratch/tree/tools" "$scratch/stand-ins" "$scratch/lists" "$scratch/dpkg" "$scratch/archives"
cp "$1/tools/install-packages" "$scratch/tree/tools/"
printf '[play]\nnot-a-package-of-this-game\n[check]\nnot-a-tool-of-this-game\n' >"$scratch/tree/packages.txt"
# apt's locks, in folders of the test's own.
touch "$scratch/lists/lock" "$scratch/dpkg/lock-frontend" "$scratch/dpkg/lock" "$scratch/archives/lock"
cat >"$scratch/stand-ins/apt-config" <<STAND_IN
#!/bin/sh
echo "lists='$scratch/lists/'"
echo "status='$scratch/dpkg/status'"
echo "archives='$scratch/archives/'"
STAND_IN
# An apt-get that says what it was asked, and gives up as apt does on a lock that another holds. With ARCHIVE_AWAY set,
# what it has to download cannot be, unless CACHED says it has it already.
cat >"$scratch/stand-ins/apt-get" <<STAND_IN
#!/bin/sh
if [ "\$1 \$2" = "install --print-uris" ]; then
    [ -n "\${CACHED:-}" ] || echo "'http://archive.invalid/pool/not-a-package-of-this-game_1_all.deb' x 1 MD5Sum:0"
    exit 0
fi
echo "apt-get was asked: \$*"
locks="$scratch/dpkg/lock-frontend $scratch/dpkg/lock"
[ "\${3:-}" != update ] || locks=$scratch/lists/lock
for lock in \$locks; do
    if ! flock --nonblock "\$lock" true; then
        echo "E: Could not get lock \$lock"
        exit 100
    fi
done
case "\$*" in *" install "*)
    if [ -n "\${ARCHIVE_AWAY:-}" ]; then
        echo "Err:1 http://archive.invalid/pool not-a-package-of-this-game 1"
        echo "E: Unable to fetch some archives, maybe run apt-get update or try with --fix-missing?"
        exit 100
    fi
    echo "Setting up not-a-package-of-this-game (1) ..."
esac
STAND_IN
# A sudo that runs it, or refuses as sudo does.
cat >"$scratch/stand-ins/sudo" <<'STAND_IN'
#!/bin/sh
if [ -n "${REFUSE:-}" ]; then
    echo "Sorry, user $(id -un) may not run sudo on $(hostname)." >&2
    exit 1
fi
[ "$1" = -v ] || exec "$@"
STAND_IN
chmod -R a+rX "$scratch"
chmod +x "$scratch/stand-ins/"*

# As another user than root, who needs sudo.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
run() {
    local status=0
    (cd "$scratch/tree" && env PATH="$scratch/stand-ins:$PATH" "$@") >"$scratch/said" 2>&1 || status=$?
    echo "$status"
}

# The build folder is the user's own, as it is in a checkout of theirs.
mkdir "$scratch/tree/build"
[ "$(id -u)" -ne 0 ] || chown 65534:65534 "$scratch/tree/build"

status=$(run env REFUSE=1 "${as_user[@]}" tools/install-packages play check)
[ "$status" -eq 1 ] || fail "refused by sudo: status $status: $(cat "$scratch/said")"
[ "$(tail -n 1 "$scratch/said")" = "Only an administrator can install these here; ask one to run: apt-get install \
not-a-package-of-this-game not-a-tool-of-this-game" ] || fail "refused by sudo, it does not say what to ask for: $(cat "$scratch/said")"
grep -q "^Sorry, user .* may not run sudo" "$scratch/said" || fail "sudo's own refusal is not shown: $(cat "$scratch/said")"
# It installs nothing, and so does not say that it does.
grep -q "^Installing" "$scratch/said" && fail "refused by sudo, it says that it installs: $(cat "$scratch/said")"

# Each run adds to the log, and none takes away what another wrote.
log=$scratch/tree/build/packages.log
asked="apt-get was asked: -o DPkg::Lock::Timeout=[0-9]*"
for lists in play "play check"; do
    # shellcheck disable=SC2086 # the lists are words
    status=$(run "${as_user[@]}" tools/install-packages $lists)
    [ "$status" -eq 0 ] || fail "the install for $lists: status $status: $(cat "$scratch/said")"
done
[ "$(head -n 1 "$scratch/said")" = "Installing 2 Debian packages through sudo (packages.txt; apt's output in \
build/packages.log): 1 to build and run the game, and to test it: not-a-tool-of-this-game" ] ||
    fail "the install does not say what it installs: $(cat "$scratch/said")"
grep -q "tools/install-packages play: not-a-package-of-this-game$" "$log" &&
    grep -q "tools/install-packages play check: not-a-package-of-this-game not-a-tool-of-this-game$" "$log" &&
    grep -q "^$asked install -y --no-install-recommends not-a-package-of-this-game$" "$log" &&
    grep -q "^$asked install -y --no-install-recommends not-a-package-of-this-game not-a-tool-of-this-game$" "$log" ||
    fail "the log does not hold both runs: $(cat "$log")"
[ "$(grep -c "^$asked update$" "$log")" -eq 2 ] || fail "the log does not hold both runs: $(cat "$log")"

# Holds a lock, as another package manager would, until told to let go.
hold() {
    rm -f "$scratch/go"
    flock "$1" sh -c "while [ ! -e '$scratch/go' ]; do sleep 0.1; done" &
    holder=$!
    for _ in $(seq 600); do
        [ -z "$(flock --nonblock "$1" echo free)" ] && return
        sleep 0.1
    done
    fail "the lock $1 could not be held"
}

waiting="another package manager is at work; waiting for it"

# With the lists' lock held, apt-get update waits; with dpkg's, only the install does. Each goes on once it is free.
for lock in lists/lock dpkg/lock-frontend; do
    hold "$scratch/$lock"
    (cd "$scratch/tree" && env PATH="$scratch/stand-ins:$PATH" "${as_user[@]}" tools/install-packages play \
        >"$scratch/said" 2>&1) &
    installer=$!
    for _ in $(seq 600); do
        ! grep -qxF "$waiting" "$scratch/said" || break
        sleep 0.1
    done
    grep -qxF "$waiting" "$scratch/said" || fail "with $lock held, it does not say that it waits: $(cat "$scratch/said")"
    touch "$scratch/go"
    wait "$holder"
    holder=
    wait "$installer" || fail "with $lock held a while: status $?: $(cat "$scratch/said")"
    [ "$(grep -cxF "$waiting" "$scratch/said")" -eq 1 ] || fail "with $lock held, what it said: $(cat "$scratch/said")"
    ! grep -q "Could not get lock" "$log" || fail "with $lock held, apt did not wait for it: $(cat "$log")"
    [ "$(tail -n 1 "$log")" = "Setting up not-a-package-of-this-game (1) ..." ] ||
        fail "with $lock held a while, it did not install: $(cat "$log")"
done

# A lock that never comes free is given up on, at the time set, with a line that names its holder.
hold "$scratch/dpkg/lock"
status=$(run env ORVANTA_APT_WAIT=1 "${as_user[@]}" tools/install-packages play)
[ "$status" -eq 1 ] && [ "$(tail -n 1 "$scratch/said")" = "Another package manager is still at work after a second \
of waiting (process $holder, flock), and holds apt's lock: once it is done, try again." ] ||
    fail "with a lock that is never let go: status $status: $(cat "$scratch/said")"
touch "$scratch/go"
wait "$holder"
holder=

# The archive out of reach: the failure shows only this run's lines of the log, and names the archive, unless the
# packages were already at hand, when apt's own words end it.
for cached in "" 1; do
    status=$(run env ARCHIVE_AWAY=1 CACHED="$cached" "${as_user[@]}" tools/install-packages play)
    [ "$status" -eq 1 ] || fail "with the archive away: status $status: $(cat "$scratch/said")"
    grep -q "^E: Unable to fetch" "$scratch/said" || fail "apt's words are not shown: $(cat "$scratch/said")"
    [ "$(grep -c "^===\|Setting up" "$scratch/said")" -eq 1 ] ||
        fail "the failure shows lines of an earlier run: $(cat "$scratch/said")"
    network="The package archive could not be reached: connect this machine to the network, or have these \
installed: apt-get install not-a-package-of-this-game"
    if [ -z "$cached" ]; then
        [ "$(tail -n 1 "$scratch/said")" = "$network" ] || fail "the archive is not named: $(cat "$scratch/said")"
    else
        ! grep -qF "$network" "$scratch/said" || fail "with the packages at hand, the archive is named: $(cat "$scratch/said")"
    fi
done
