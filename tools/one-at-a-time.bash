# Sourced by ./play and ./check in the folder that holds the game, so that one of them at a time builds there: waits,
# with a line that says so, until no other holds the folder's lock, then holds it on descriptor 9 until the caller
# closes that or ends. What the caller runs inherits the lock, and a ./play or ./check that it starts goes on at once.
# The lock goes with the last process that holds it, however that ends.
if [ ! /proc/self/fd/9 -ef . ]; then
    exec 9<.
fi
if ! flock --nonblock 9; then
    echo "another ./play or ./check is building in this folder; waiting for it"
    flock 9
fi
