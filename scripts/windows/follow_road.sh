#!/usr/bin/env bash
# Following the game under Wine with the deployed program: a profile library and rules in the
# prefix's %LOCALAPPDATA% (notepad.exe asks for "Game", every other program for "Desk"), the
# program started on a virtual display against the simulated receiver, then two Wine programs
# brought to the front in turn: the receiver's memory must come to hold Game's keys, then Desk's.
#   scripts/windows/follow_road.sh <deploy folder> <work folder>
set -euo pipefail
folder=$(cd "$1" && pwd) work=$2
mkdir -p "$work"
work=$(cd "$work" && pwd)

fail() { echo "windows following: $*" >&2; exit 1; }
trap 'echo "windows following: a step failed at line $LINENO" >&2' ERR
step() { echo "windows following: $*" >&2; }
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

source "$(dirname "$0")/../lib.sh"
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "${ZX_XVFB_PID:-}" ] && kill "$ZX_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb -screen 0 1280x1024x24

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wine wineboot -i >/dev/null 2>&1 || true
wineserver -w

local_app_data=$(winepath -u "$(wine cmd /c echo "%LOCALAPPDATA%" 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$local_app_data" ] || fail "no %LOCALAPPDATA% in the prefix"
library=$local_app_data/Zephyrix_Config/profiles
mkdir -p "$library"
profile() { printf '{"format": "zephyrix-settings", "version": 1, "pc": {"controls": {"Dpad UP": {"key": "%s"}}}}\n' "$1"; }
profile 1 >"$library/Desk.json"
profile Z >"$library/Game.json"
printf '%s\n' '{"format": "zephyrix-rules", "version": 1, "following": true, "start_at_sign_in": false,' \
  ' "default": "Desk", "rules": [{"program": "NOTEPAD.EXE", "profile": "Game"}]}' >"$library/rules.json"

state=$work/receiver.bin
rm -f "$state"
export ZEPHYRIX_SIM_STATE
ZEPHYRIX_SIM_STATE=$(winepath -w "$state")
# Dpad UP's main key in the receiver's memory: the PC block at 0x3E, Dpad UP its slot 15.
dpad_up() { [ -f "$state" ] && od -An -tx1 -j $((0x3E + 15)) -N1 "$state" | tr -d ' \n'; }
holds() { [ "$(dpad_up)" = "$1" ]; }

step "starting $folder/Zephyrix_Config.exe"
wine "$folder/Zephyrix_Config.exe" >"$work/program.log" 2>&1 &
program=$!
window_up() {
  kill -0 "$program" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/program.log")"
  xdotool search --name '^Zephyrix Pro Setup Utility$' >/dev/null 2>&1
}
wait_for 120 window_up || fail "the program's window did not appear"
wait_for 60 holds 31 || fail "the receiver does not hold the factory keys it started with: $(dpad_up)"
step "the window is up; the receiver holds Desk's keys"

wine notepad >"$work/notepad.log" 2>&1 &
wait_for 60 holds 5a || fail "the receiver never held Game's keys with notepad in front: $(dpad_up)"
step "notepad in front: the receiver holds Game's keys (Dpad UP on Z)"

wine winver >"$work/winver.log" 2>&1 &
wait_for 60 holds 31 || fail "the receiver never held Desk's keys again with winver in front: $(dpad_up)"
step "winver in front: the receiver holds Desk's keys again"
