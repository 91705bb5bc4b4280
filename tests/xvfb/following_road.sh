#!/usr/bin/env bash
# Following the game with the real program on a private X display, where x11_active_window plays
# the window manager: the library holds "Desk" (the factory keys) and "Game" (Dpad UP on another
# key), the rules send the program "game" to Game and everything else to Desk. Once a window of
# "game" is active, the simulated receiver's memory image must hold Game's PC block; once a window
# of another program is, Desk's again. The configuration and the memory image live in the work
# folder; it runs in a private network namespace (skipped, 77, where none can be made).
#   following_road.sh <Zephyrix_Config> <zephyrix> <x11_active_window> <settings file> <work folder>
set -euo pipefail
program_path=$1 console=$2 helper=$3 one_key=$4 work=$5
mkdir -p "$work"
work=$(cd "$work" && pwd)

fail() { echo "following road: $*" >&2; exit 1; }
skip() { echo "following road: skipped: $*" >&2; exit 77; }
for tool in Xvfb unshare flock od; do command -v "$tool" >/dev/null || skip "$tool missing"; done

source "$(dirname "${BASH_SOURCE[0]}")/../support/private_network.sh"
enter_private_network "${BASH_SOURCE[0]}" "$@"

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/lib.sh"
program="" wm_pid=""
cleanup() {
  [ -n "$program" ] && kill -- -"$program" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${ZX_XVFB_PID:-}" ] && kill "$ZX_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

# Nothing of the user's own: configuration, caches and the receiver's memory are the work folder's.
rm -rf "$work/home" "$work/config"
mkdir -p "$work/home" "$work/config"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/home/cache XDG_DATA_HOME=$work/home/data
export ZEPHYRIX_SIM_STATE=$work/receiver.bin ZEPHYRIX_SIM_TRACE=$work/trace.txt
unset ZEPHYRIX_SIM_PLUGGED ZEPHYRIX_SIM_CONTROL
rm -f "$ZEPHYRIX_SIM_STATE"
: >"$ZEPHYRIX_SIM_TRACE"

# The PC block: 64 bytes from 0x3E of the memory.
pc_block() { od -An -tx1 -v -j $((0x3E)) -N 64 "$ZEPHYRIX_SIM_STATE" 2>/dev/null | tr -d ' \n'; }
zx() { "$console" "$@" >>"$work/console.log" 2>&1 || fail "zephyrix $* failed: $(tail -n 3 "$work/console.log")"; }

zx reset
zx profile save Desk
desk=$(pc_block)
zx apply "$one_key"
zx profile save Game
game=$(pc_block)
[ "$desk" != "$game" ] || fail "Game's PC block is Desk's"
zx profile apply Desk
[ "$(pc_block)" = "$desk" ] || fail "the receiver does not hold Desk to begin with"
zx rule add game Game
zx rule default Desk
zx rule following on

ZX_XVFB_SERVER=$here/../support/xvfb_display.sh start_xvfb -screen 0 1280x1024x24 || fail "no X server"

# The window manager's part: it says it keeps the active window before the program looks.
coproc wm { exec "$helper"; }
wm_pid=$wm_PID
wm_in=${wm[1]} wm_out=${wm[0]}
answer=""
read -r -t 60 answer <&"$wm_out" || true
[ "$answer" = ok ] || fail "x11_active_window did not start: '$answer'"
front() {
  echo "front $1" >&"$wm_in"
  answer=""
  read -r -t 60 answer <&"$wm_out" || true
  [ "$answer" = ok ] || fail "no window of $1 became active: '$answer'"
}
front editor

# No session bus (the D-Bus library would fork a launcher); the program leads its own process
# group, which the end of this script takes whole.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb setsid "$program_path" \
  >"$work/program.log" 2>&1 &
program=$!
# The connection has read the firing speed, its last read.
for _ in $(seq 600); do
  grep -q 'index=008E' "$ZEPHYRIX_SIM_TRACE" && break
  kill -0 "$program" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/program.log")"
  sleep 0.1
done
grep -q 'index=008E' "$ZEPHYRIX_SIM_TRACE" || fail "the receiver was never read"

# Polls the memory image for the PC block, 30 s at most.
wait_block() {
  local want=$1 name=$2
  for _ in $(seq 300); do
    [ "$(pc_block)" = "$want" ] && return 0
    kill -0 "$program" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/program.log")"
    sleep 0.1
  done
  fail "the receiver never held $name: PC block $(pc_block)"
}

front game
wait_block "$game" Game
front editor
wait_block "$desk" Desk
echo "following road: Game written for the game's window, Desk again for another"
