#!/usr/bin/env bash
# The window and the console program side by side, both as users start them: while the window is
# up (offscreen) every `zephyrix status` ends with exit status 4; once the window has ended the same
# command reaches the receiver. Runs in a private network namespace, so that a window the user has
# open meanwhile neither takes the start over nor matters; without one it is skipped (77).
#   window_open_road.sh <Zephyrix_Config> <zephyrix> <work folder>
set -euo pipefail
window_path=$1 console_path=$2 work=$3
mkdir -p "$work"
work=$(cd "$work" && pwd)

fail() { echo "window open road: $*" >&2; exit 1; }
skip() { echo "window open road: skipped: $*" >&2; exit 77; }
command -v unshare >/dev/null || skip "unshare missing"
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_network.sh"
enter_private_network "${BASH_SOURCE[0]}" "$@"

window=""
cleanup() { [ -n "$window" ] && kill "$window" 2>/dev/null || true; }
trap cleanup EXIT
# Both find the window's lock here; each keeps its own receiver.
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset ZEPHYRIX_SIM_CONTROL ZEPHYRIX_SIM_TRACE ZEPHYRIX_SIM_PLUGGED ZEPHYRIX_SIM_PAD

status() {
  code=0
  ZEPHYRIX_SIM_STATE=$work/console.bin "$console_path" status >"$work/out" 2>"$work/err" || code=$?
}

status
[ "$code" -eq 0 ] || fail "before the window: exit status $code: $(cat "$work/err")"

ZEPHYRIX_SIM_STATE=$work/window.bin "$window_path" >"$work/window.log" 2>&1 &
window=$!
# The window takes its lock as it starts; until then the command goes through.
for _ in $(seq 600); do
  status
  [ "$code" -eq 4 ] && break
  [ "$code" -eq 0 ] || fail "while the window starts: exit status $code: $(cat "$work/err")"
  kill -0 "$window" 2>/dev/null || fail "the window ended: $(tail -n 5 "$work/window.log")"
  sleep 0.1
done
[ "$code" -eq 4 ] || fail "the command still goes through with the window up"
grep -qx "zephyrix: the Zephyrix window is open; close it before using the receiver from here" "$work/err" ||
  fail "the refusal says: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a refused command printed: $(cat "$work/out")"
echo "window open road: refused with the window up: $(cat "$work/err")"

kill "$window"
wait "$window" 2>/dev/null || true
window=""
status
[ "$code" -eq 0 ] || fail "after the window: exit status $code: $(cat "$work/err")"
echo "window open road: the window gone, status goes through"
