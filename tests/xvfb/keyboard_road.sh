#!/usr/bin/env bash
# The program on a private X display, used with the keyboard alone (xdotool key): on the PC page
# Dpad UP gets left Ctrl + A and is saved, the success box closed with Space; on the PS3 page R1
# and Triangle change places and are saved. The simulated receiver's memory image must then hold
# what the keys chose. It runs in a private network namespace, so a copy of the program that the
# user runs meanwhile does not matter; without one it is skipped (77).
#   keyboard_road.sh <program> <work folder>
set -euo pipefail
program_path=$1 work=$2
mkdir -p "$work"
work=$(cd "$work" && pwd)

fail() { echo "keyboard road: $*" >&2; exit 1; }
skip() { echo "keyboard road: skipped: $*" >&2; exit 77; }
for tool in Xvfb xdotool unshare flock; do command -v "$tool" >/dev/null || skip "$tool missing"; done

# Xvfb, the program and xdotool all run in a private network namespace.
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_network.sh"
enter_private_network "${BASH_SOURCE[0]}" "$@"

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../scripts/lib.sh"
program=""
cleanup() {
  [ -n "$program" ] && kill -- -"$program" 2>/dev/null || true
  [ -n "${ZX_XVFB_PID:-}" ] && kill "$ZX_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
# In the namespace every display number looks free: the number comes from xvfb_display.sh.
ZX_XVFB_SERVER=$here/../support/xvfb_display.sh start_xvfb -screen 0 1280x1024x24 || fail "no X server"

state=$work/receiver.bin trace=$work/trace.txt
rm -f "$state" "$trace"
: >"$trace"
# No session bus: without one the D-Bus library would fork a launcher from the running program
# (which a sanitizer's allocator may not survive). The program leads its own process group, so
# that the end of this script takes all of it.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb ZEPHYRIX_SIM_STATE=$state \
  ZEPHYRIX_SIM_TRACE=$trace setsid "$program_path" >"$work/program.log" 2>&1 &
program=$!

window=""
for _ in $(seq 600); do
  window=$(xdotool search --name '^Zephyrix Pro Setup Utility$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$program" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/program.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window"
# The connection has read the firing speed, its last read.
for _ in $(seq 600); do grep -q 'index=008E' "$trace" && break; sleep 0.1; done
grep -q 'index=008E' "$trace" || fail "the receiver was never read"
xdotool windowfocus --sync "$window"

keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
# Byte `offset` of the memory image, in hex.
byte() { od -An -tx1 -j "$1" -N1 "$state" 2>/dev/null | tr -d ' \n'; }
wait_byte() {
  for _ in $(seq 300); do [ "$(byte "$1")" = "$2" ] && return 0; sleep 0.1; done
  fail "memory byte $1 is '$(byte "$1")', not $2"
}
# Clicks the default button of the box that the save shows, with Space.
answer_box() {
  local box=""
  for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name '^Zephyrix_Config$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box"
  xdotool windowfocus --sync "$box"
  keys space
  for _ in $(seq 300); do xdotool search --onlyvisible --name '^Zephyrix_Config$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "the box stayed open"
}

# PC page: Select, then Dpad UP; Enter starts the capture, left Ctrl + A, Enter ends it.
keys Tab Tab Return
xdotool keydown Control_L key a keyup Control_L
keys Return
# The 22 labels and the two profile buttons come before SAVE: 23 more Tabs from Dpad UP.
keys $(printf 'Tab %.0s' $(seq 23)) space
answer_box
wait_byte $((0x3E + 15)) 41
wait_byte $((0x3E + 47)) a2

# PS3 page: R1 from its key position (the fourth in reading order; an icon standing on a position
# is no Tab stop of its own) one position right, where Triangle stood; then Triangle (five Tab
# stops back, the one icon in the palette) onto R1's old place, which Tab reaches along the list
# of key positions; then SAVE past the remaining positions, the two scales and three commands.
xdotool windowfocus --sync "$window"
keys ctrl+Tab Tab Tab Tab Tab space Right space
keys $(printf 'shift+Tab %.0s' $(seq 5)) space Tab Tab Tab Tab Return
keys $(printf 'Tab %.0s' $(seq 16)) space
answer_box
wait_byte $((0x80 + 7)) 0b
wait_byte $((0x80 + 11)) 07
echo "keyboard road: both pages saved with keys alone"
