#!/usr/bin/env bash
# The window and the console program side by side, both as users start them: while the window is
# up (offscreen) it answers `zephyrix status` and `zephyrix show` with what the console program
# prints for its memory image without a window, and every command that writes ends with exit
# status 4; once the window has ended the console program reaches the receiver itself. A window started while a console run holds the receiver waits for
# the run and then reads what it wrote. Runs in a private network namespace, so that a window the
# user has open meanwhile neither takes the start over nor matters; without one it is skipped (77).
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

window="" console=""
cleanup() {
  [ -n "$window" ] && kill "$window" 2>/dev/null || true
  [ -n "$console" ] && kill "$console" 2>/dev/null || true
}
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

# The window's memory image holds settings of the test's own; what the console program prints for
# it alone is what the window is to answer.
head -c 32 /dev/zero | tr '\0' 'A' >"$work/keys.map"  # every slot A, no second key
head -c 32 /dev/zero >>"$work/keys.map"
image=$work/window.bin
rm -f "$image"
run() {
  code=0
  ZEPHYRIX_SIM_STATE=$image "$console_path" "$@" >"$work/out" 2>"$work/err" || code=$?
}
run apply "$work/keys.map"
[ "$code" -eq 0 ] || fail "apply before the window: exit status $code: $(cat "$work/err")"
reads=("status" "status --json" "show" "show --json")
for i in "${!reads[@]}"; do
  # shellcheck disable=SC2086
  run ${reads[$i]}
  [ "$code" -eq 0 ] || fail "${reads[$i]} before the window: exit status $code: $(cat "$work/err")"
  cp "$work/out" "$work/alone-$i"
done
grep -q "main 0x41, hold 0x00" "$work/alone-2" || fail "show does not show the keys applied: $(cat "$work/alone-2")"

answered="zephyrix: answered by the open window"
ZEPHYRIX_SIM_STATE=$image "$window_path" >"$work/window.log" 2>&1 &
window=$!
# Until the window holds its lock the command reads the receiver itself; until it has read the
# receiver it answers that there is none; until it listens it is refused.
for _ in $(seq 600); do
  run status --json
  grep -qx "$answered" "$work/err" && grep -q '"connected": true' "$work/out" && break
  case $code in 0|3|4) ;; *) fail "while the window starts: exit status $code: $(cat "$work/err")" ;; esac
  kill -0 "$window" 2>/dev/null || fail "the window ended: $(tail -n 5 "$work/window.log")"
  sleep 0.1
done
grep -qx "$answered" "$work/err" || fail "the window never answered: exit status $code: $(cat "$work/err")"
for i in "${!reads[@]}"; do
  # shellcheck disable=SC2086
  run ${reads[$i]}
  [ "$code" -eq 0 ] || fail "${reads[$i]} with the window up: exit status $code: $(cat "$work/err")"
  [ "$(cat "$work/err")" = "$answered" ] || fail "${reads[$i]} with the window up says: $(cat "$work/err")"
  cmp -s "$work/out" "$work/alone-$i" ||
    fail "${reads[$i]} with the window up printed: $(diff "$work/alone-$i" "$work/out")"
done
echo "window open road: the window answered status and show as the console program reads the receiver"

for write in "apply $work/keys.map" "reset" "reset --pc"; do
  # shellcheck disable=SC2086
  run $write
  [ "$code" -eq 4 ] || fail "$write with the window up: exit status $code: $(cat "$work/err")"
  grep -qx "zephyrix: the Zephyrix window is open; close it before using the receiver from here" "$work/err" ||
    fail "the refusal says: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "a refused command printed: $(cat "$work/out")"
done
echo "window open road: refused with the window up: $(cat "$work/err")"

kill "$window"
wait "$window" 2>/dev/null || true
window=""
status
[ "$code" -eq 0 ] || fail "after the window: exit status $code: $(cat "$work/err")"
echo "window open road: the window gone, status goes through"

# A console run holds the receiver when the window starts: its trace is a pipe nobody reads yet,
# so its first request waits there (as a run held up on a slow disk would).
shared=$work/shared.bin window_trace=$work/window-trace.txt pipe=$work/console-trace
rm -f "$shared" "$window_trace" "$pipe"
mkfifo "$pipe"
lock_file=$XDG_RUNTIME_DIR/zephyrix-window.lock
touch "$lock_file"
ZEPHYRIX_SIM_STATE=$shared ZEPHYRIX_SIM_TRACE=$pipe "$console_path" apply "$work/keys.map" \
  >"$work/apply.out" 2>"$work/apply.err" &
console=$!
# The run holds the window's lock alone: the kernel's list of locks says so.
inode=$(stat -c %i "$lock_file")
for _ in $(seq 600); do
  grep -Eq "FLOCK +ADVISORY +WRITE +$console +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && break
  kill -0 "$console" 2>/dev/null || fail "the console run ended: $(cat "$work/apply.err")"
  sleep 0.1
done
grep -Eq "FLOCK +ADVISORY +WRITE +$console +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks ||
  fail "the console run never took the receiver"

ZEPHYRIX_SIM_STATE=$shared ZEPHYRIX_SIM_TRACE=$window_trace "$window_path" >"$work/window.log" 2>&1 &
window=$!
waiting="Zephyrix_Config: a zephyrix command is using the receiver; waiting for it to finish"
for _ in $(seq 600); do
  grep -qx "$waiting" "$work/window.log" && break
  kill -0 "$window" 2>/dev/null || fail "the window ended: $(tail -n 5 "$work/window.log")"
  sleep 0.1
done
grep -qx "$waiting" "$work/window.log" || fail "the window did not wait: $(tail -n 5 "$work/window.log")"
[ ! -s "$window_trace" ] || fail "the window asked the receiver while the console run held it"

# The pipe gets a reader (one that never blocks the writer): the run goes on and ends.
exec 7<>"$pipe"
code=0
wait "$console" || code=$?
console=""
exec 7<&-
[ "$code" -eq 0 ] || fail "the console run: exit status $code: $(cat "$work/apply.err")"
# The window reads the receiver after the run, and reads what the run wrote.
for _ in $(seq 600); do grep -q 'index=008E' "$window_trace" 2>/dev/null && break; sleep 0.1; done
grep -q 'index=008E' "$window_trace" 2>/dev/null || fail "the window never read the receiver"
grep -q "^GET value=03EE index=003E length=64 data=$(printf '41%.0s' $(seq 32))$(printf '00%.0s' $(seq 32)) " \
  "$window_trace" || fail "the window read other PC keys: $(grep 'index=003E' "$window_trace")"
echo "window open road: a window started during a console run waited for it and read what it wrote"
