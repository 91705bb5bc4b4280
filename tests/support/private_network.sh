# Sourced by test scripts that start the program: runs the calling script again in a network
# namespace of its own, where the program's abstract sockets (its per-user instance name, its
# keyboard lock, and X's where X uses them) are its own, so that a copy the user runs is neither
# handed over to nor disturbed. -n where allowed (root), else -rn through a user namespace. Inside
# the namespace it returns; where none can be made the caller's `skip` ends the script (77).
#   enter_private_network "${BASH_SOURCE[0]}" "$@"
enter_private_network() {
  [ "${ZX_PRIVATE_NETWORK:-}" = 1 ] && return 0
  local script=$1 flags refused=""
  shift
  for flags in -n -rn; do
    if refused=$(unshare "$flags" true 2>&1); then
      ZX_PRIVATE_NETWORK=1 exec unshare "$flags" -- bash "$script" "$@"
    fi
  done
  skip "no private network namespace can be made: $refused"
}
