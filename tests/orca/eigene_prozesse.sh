#!/bin/sh
# eigene_prozesse.sh COMMAND...: runs COMMAND in a process space of its own,
# in which it sees no process from outside. Orca refuses to start beside any
# other Orca of its user, and the test ends every Orca that it sees, so two
# runs of one user (two build folders, two CI jobs, a root with the host's
# processes in view) would stop each other, and the player's own screen
# reader would keep the test from running. The shell at the root of that
# space reaps the processes whose parents ended before them, as init does.
# Where the system makes no such space, COMMAND runs as it is, and the test
# skips itself beside another Orca.
set -eu
if [ "$(id -u)" -eq 0 ]; then
  eigen="--pid --mount-proc --kill-child"
else
  eigen="--map-current-user --pid --mount-proc --kill-child"
fi
# shellcheck disable=SC2086
if grund=$(unshare $eigen true 2>&1); then
  exec unshare $eigen sh -c '"$@" & wait $!' sh "$@"
fi
# A root made by chroot without a mount of its own at / is such a system.
echo "no process space of its own for this test ($grund); it shares this user's processes" >&2
exec "$@"
