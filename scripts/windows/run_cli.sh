#!/usr/bin/env bash
# Runs zephyrix.exe, the console program, from the packed folder under Wine against the simulated
# receiver (ZEPHYRIX_SIM_STATE) as a script on Windows would: status, apply of a profile down to the
# receiver's memory, show of what it now holds, a dry run and a settings file exported and applied
# back, the exit codes of a missing receiver and of a bad file, and the help for "/?".
#   scripts/windows/run_cli.sh <folder with zephyrix.exe> <work folder>
set -euo pipefail
folder=$(cd "$1" && pwd) work=$2
mkdir -p "$work"
work=$(cd "$work" && pwd)
cd "$(dirname "$0")/../.."
source scripts/lib.sh

fail() { echo "windows console program: $*" >&2; exit 1; }
step() { echo "windows console program: $*" >&2; }
trap stop_wine EXIT
start_wine "$work/prefix"

exe=$folder/zephyrix.exe
[ -f "$exe" ] || fail "no zephyrix.exe in $folder"
state=$work/receiver.bin
rm -f "$state"
export ZEPHYRIX_SIM_STATE
ZEPHYRIX_SIM_STATE=$(winepath -w "$state")

# Runs the program; its exit status in $code, standard output and error without carriage returns.
run() {
  code=0
  wine "$exe" "$@" >"$work/out" 2>"$work/err" || code=$?
  sed -i 's/\r$//' "$work/out" "$work/err"
}
expect() {
  [ "$code" -eq "$1" ] || fail "$2: exit status $code, not $1: $(cat "$work/err")"
}
has() { grep -qF -- "$1" "$work/out" || fail "no \"$1\" in: $(cat "$work/out")"; }
byte_at() { od -An -tx1 -j "$1" -N1 "$state" | tr -d ' '; }

run status
expect 0 "status"
has "receiver: connected"
has "firmware: S2.0"
step "status: $(paste -sd' ' "$work/out")"

# The factory keys with B (0x42) on Dpad UP and left Ctrl held with it.
profile=$work/keys.map
printf '\x33\x32\xa0\x20\x41\x46\x54\x45\x41\x44\x57\x53\x52\x52\x34\x42\x48\x4b\x4f\x43\x42\x41\x4e\x52\x52\x47\x5a\x43\x4c\x58\x51\x46' >"$profile"
head -c 15 /dev/zero >>"$profile"
printf '\xa2' >>"$profile"
head -c 16 /dev/zero >>"$profile"
run apply "$(winepath -w "$profile")" --dry-run
expect 0 "apply --dry-run"
has "PC Dpad UP: 1 (main 0x31, hold 0x00) -> Ctrl(left) + B (main 0x42, hold 0xA2)"
[ "$(byte_at $((0x3E + 15)))" = 31 ] || fail "the dry run wrote to the receiver"
run apply "$(winepath -w "$profile")"
expect 0 "apply"
has "PC Dpad UP: 1 (main 0x31, hold 0x00) -> Ctrl(left) + B (main 0x42, hold 0xA2)"
[ "$(byte_at $((0x3E + 15)))/$(byte_at $((0x3E + 47)))" = 42/a2 ] ||
  fail "the receiver holds $(byte_at $((0x3E + 15)))/$(byte_at $((0x3E + 47))) for Dpad UP, not 42/a2"
step "apply: the receiver holds 42/a2 for Dpad UP"

run show
expect 0 "show"
has "Ctrl(left) + B"
has "PS3 sensitivity: Mid"
step "show: $(grep -F 'Dpad UP' "$work/out" | tr -s ' ')"

exported=$work/settings.json
run export "$(winepath -w "$exported")"
expect 0 "export"
grep -qF '"format": "zephyrix-settings"' "$exported" || fail "export wrote no settings file"
run reset --pc
expect 0 "reset --pc"
run apply "$(winepath -w "$exported")"
expect 0 "apply of the exported file"
[ "$(byte_at $((0x3E + 15)))/$(byte_at $((0x3E + 47)))" = 42/a2 ] || fail "the exported settings did not come back"
step "export, reset --pc, apply of the export: Dpad UP back on 42/a2"

printf '{"format": "zephyrix-settings", "version": 1, "ps3": {"sensitivity": "Max"}}' >"$work/bad.json"
run apply "$(winepath -w "$work/bad.json")"
expect 2 "a bad settings file"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line for a bad file: $(cat "$work/err")"
refusal=$(cat "$work/err")
ZEPHYRIX_SIM_PLUGGED=0 run status
expect 3 "status without a receiver"
step "exit status 2 for a bad file ($refusal), 3 without a receiver"

# "/?" is the Windows way of asking for the help.
run --help
expect 0 "--help"
mv "$work/out" "$work/help"
run '/?'
expect 0 "/?"
has "Exit status:"
cmp -s "$work/out" "$work/help" || fail "/? does not print what --help prints"
step "/? prints the help"
step "all done"
