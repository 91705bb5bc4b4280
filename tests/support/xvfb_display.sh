#!/usr/bin/env bash
# Becomes Xvfb, with the given arguments, on a display number that no other server here uses: for
# a test in a private network namespace. There -displayfd alone would always choose :0, since the
# number's abstract socket is free in the namespace, yet servers of one number still share files
# outside it: the socket path /tmp/.X11-unix/X<n> and the compiled keymap (server-<n>.xkm), which
# two such servers starting at once overwrite for each other, so that one fails to start. The
# number is held by a lock that Xvfb inherits: it is free again once that server ends, however.
#   xvfb_display.sh <Xvfb arguments, without a display>
set -euo pipefail
# Above the numbers that servers choosing the lowest free one take.
for n in $(seq 100 299); do
  # A server that takes no part in these locks (or the socket of one that was killed outright).
  if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
  lock=/tmp/.zx-xvfb-display-$n.lock
  # Read access is enough to lock; another user's file is used as it is.
  [ -e "$lock" ] || (umask 022 && : >"$lock") 2>/dev/null || true
  [ -r "$lock" ] || continue
  exec {held}<"$lock"
  if flock -n "$held"; then
    exec Xvfb ":$n" "$@"
  fi
  exec {held}<&-
done
echo "xvfb_display: no free display number among 100 to 299" >&2
exit 1
