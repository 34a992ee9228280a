#!/usr/bin/env bash
# Runs tools/install-packages in a scratch copy whose packages.txt names a package that is not installed, with sudo
# and apt-get stood in for, so that nothing is installed: tests/app/packages.sh SOURCE_FOLDER
# A user whom sudo does not let install is told what to ask for, and each run's output is kept in the log.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

fail() {
    echo "$*" >&2
    exit 1
}

mkdir -p "$scratch/tree/tools" "$scratch/stand-ins"
cp "$1/tools/install-packages" "$scratch/tree/tools/"
printf '[play]\nnot-a-package-of-this-game\n[check]\nnot-a-tool-of-this-game\n' >"$scratch/tree/packages.txt"
# An apt-get that says what it was asked, and a sudo that runs it, or refuses as sudo does.
cat >"$scratch/stand-ins/apt-get" <<'STAND_IN'
#!/bin/sh
echo "apt-get was asked: $*"
STAND_IN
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

# Each run adds to the log, and none takes away what another wrote.
for lists in play "play check"; do
    # shellcheck disable=SC2086 # the lists are words
    status=$(run "${as_user[@]}" tools/install-packages $lists)
    [ "$status" -eq 0 ] || fail "the install for $lists: status $status: $(cat "$scratch/said")"
done
log=$scratch/tree/build/packages.log
grep -q "tools/install-packages play: not-a-package-of-this-game$" "$log" &&
    grep -q "tools/install-packages play check: not-a-package-of-this-game not-a-tool-of-this-game$" "$log" &&
    grep -q "^apt-get was asked: install -y --no-install-recommends not-a-package-of-this-game$" "$log" &&
    grep -q "^apt-get was asked: install -y --no-install-recommends not-a-package-of-this-game not-a-tool-of-this-game$" "$log" ||
    fail "the log does not hold both runs: $(cat "$log")"
[ "$(grep -c "^apt-get was asked: update$" "$log")" -eq 2 ] || fail "the log does not hold both runs: $(cat "$log")"
