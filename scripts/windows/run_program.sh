#!/usr/bin/env bash
# Runs the deployed Windows program under Wine on a virtual X display and uses it as a person
# would, with real X events: the window comes up with its caption (a screenshot is saved), one
# assignment goes from the pointer to the receiver's memory, a second start brings the first
# forward and ends, later starts hand over a profile and a settings file that SAVE writes, the
# window's menu exports all settings, the receiver is unplugged and plugged again through the control pipe
# (ZEPHYRIX_SIM_CONTROL) and an assignment is saved after it, EXIT ends the program. The
# simulated receiver stands in for the driver (ZEPHYRIX_SIM_STATE); every other path is the
# Windows one.
#   scripts/windows/run_program.sh <deploy folder> <work folder> <screenshot.png>
set -euo pipefail
folder=$(cd "$1" && pwd) work=$2 shot=$3
mkdir -p "$work"
work=$(cd "$work" && pwd)

fail() { echo "windows program: $*" >&2; exit 1; }
trap 'echo "windows program: a step failed at line $LINENO" >&2' ERR
step() { echo "windows program: $*" >&2; }

source "$(dirname "$0")/../lib.sh"
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "${ZX_XVFB_PID:-}" ] && kill "$ZX_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb -screen 0 1280x1024x24

# A fresh prefix that has what a Windows machine has: Arial and Tahoma (Liberation stands in).
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wine wineboot -i >/dev/null 2>&1 || true
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/*.ttf "$fonts/" 2>/dev/null || true
for face in Arial Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Sans" /f >/dev/null 2>&1
done
wineserver -w

state=$work/receiver.bin
rm -f "$state"
export ZEPHYRIX_SIM_STATE
ZEPHYRIX_SIM_STATE=$(winepath -w "$state")

caption="Zephyrix Pro Setup Utility"
find_window() { xdotool search --name "^$caption\$" 2>/dev/null | head -n 1 || true; }

# The first instance alone serves the control pipe and traces the receiver's requests.
control='\\.\pipe\zephyrix-test-'$$
trace=$work/trace.txt
rm -f "$trace"

step "starting $folder/Zephyrix_Config.exe"
ZEPHYRIX_SIM_CONTROL=$control ZEPHYRIX_SIM_TRACE=$(winepath -w "$trace") \
  wine "$folder/Zephyrix_Config.exe" >"$work/first.log" 2>&1 &
program=$!
window=""
for _ in $(seq 600); do
  window=$(find_window)
  [ -n "$window" ] && break
  kill -0 "$program" 2>/dev/null || fail "the program ended before its window appeared: $(tail -n 5 "$work/first.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned \"$caption\""
# The receiver's first load has run once its memory image exists.
for _ in $(seq 300); do [ -s "$state" ] && break; sleep 0.1; done
sleep 1
import -window "$window" "$shot"
step "window $window is up; screenshot in $shot"

# Page coordinates to the screen: the page fills the client area, whose origin is found from
# the window's place and size (the frame around it is what Wine draws).
eval "$(xdotool getwindowgeometry --shell "$window")"
frame_x=$X frame_y=$Y
border=$(( (WIDTH - 800) / 2 ))
client_x=$((frame_x + border))
client_y=$((frame_y + HEIGHT - 600 - border))
click() {
  xdotool mousemove "$((client_x + $1))" "$((client_y + $2))"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}
# SAVE, the success box answered with Enter, then Dpad UP's two bytes in the receiver's memory
# must be $1/$2.
save_and_expect() {
  click 551 561
  sleep 1
  xdotool key Return
  sleep 1
  local main hold
  main=$(od -An -tx1 -j $((0x3E + 15)) -N1 "$state" | tr -d ' ')
  hold=$(od -An -tx1 -j $((0x3E + 47)) -N1 "$state" | tr -d ' ')
  [ "$main" = "$1" ] && [ "$hold" = "$2" ] || fail "the receiver holds $main/$hold for Dpad UP, not $1/$2"
  step "the receiver holds $1/$2 for Dpad UP"
}
# Left Ctrl held with the key $1 captured on Dpad UP.
capture_ctrl_key() {
  click 69 146
  xdotool keydown Control_L
  sleep 0.2
  xdotool key "$1"
  sleep 0.2
  xdotool keyup Control_L
  sleep 0.2
  click 69 146
}

step "assigning left Ctrl + A to Dpad UP and saving"
xdotool mousemove "$((client_x + 1))" "$((client_y + 599))"
sleep 0.2
capture_ctrl_key a
save_and_expect 41 a2

step "a second start"
timeout 60 wine "$folder/Zephyrix_Config.exe" >"$work/second.log" 2>&1 || fail "the second start did not end by itself"
kill -0 "$program" 2>/dev/null || fail "the first instance ended"
[ "$(xdotool search --name "^$caption\$" | wc -l)" -eq 1 ] || fail "more than one window"

step "a later start with a profile: the instance loads it, SAVE writes it"
profile=$work/keys.map
# The factory keys with B (0x42) on Dpad UP.
printf '\x33\x32\xa0\x20\x41\x46\x54\x45\x41\x44\x57\x53\x52\x52\x34\x42\x48\x4b\x4f\x43\x42\x41\x4e\x52\x52\x47\x5a\x43\x4c\x58\x51\x46' >"$profile"
head -c 32 /dev/zero >>"$profile"
timeout 60 wine "$folder/Zephyrix_Config.exe" "$(winepath -w "$profile")" >"$work/third.log" 2>&1 ||
  fail "the start with a profile did not end by itself"
kill -0 "$program" 2>/dev/null || fail "the first instance ended"
save_and_expect 42 00

step "a later start with a settings file: the instance loads its PC part, SAVE writes it"
# The same keys with D (0x44) on Dpad UP, as the block alone (the labels' names are optional).
hex=$(od -An -tx1 -v "$profile" | tr -d ' \n')
hex=${hex:0:30}44${hex:32}
settings=$work/keys.json
printf '{"format": "zephyrix-settings", "version": 1, "pc": {"block": "%s"}}\n' "$hex" >"$settings"
timeout 60 wine "$folder/Zephyrix_Config.exe" "$(winepath -w "$settings")" >"$work/fourth.log" 2>&1 ||
  fail "the start with a settings file did not end by itself"
save_and_expect 44 00

step "Export all settings... from the window menu, into a name typed in Windows' save dialog"
exported=$work/exported.json
rm -f "$exported"
xdotool mousemove "$((client_x + 700))" "$((client_y + 300))"
sleep 0.2
xdotool click 3
sleep 1
[ -n "${ZX_DEBUG_SHOT:-}" ] && import -window root "$ZX_DEBUG_SHOT-menu.png"
# About, then this entry.
xdotool key Down Down Return
dialog=""
for _ in $(seq 300); do
  dialog=$(xdotool search --onlyvisible --name '^Export all settings$' 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
if [ -z "$dialog" ]; then
  [ -n "${ZX_DEBUG_SHOT:-}" ] && import -window root "$ZX_DEBUG_SHOT-nodialog.png"
  names=$(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w"; done | sort -u | paste -sd'|')
  fail "no save dialog after the menu's Export all settings... (windows shown: $names)"
fi
sleep 1
xdotool type --delay 20 "$(winepath -w "$work/exported")"
xdotool key Return
for _ in $(seq 300); do [ -s "$exported" ] && break; sleep 0.1; done
[ -s "$exported" ] || fail "nothing was exported to $exported (\".json\" added to the typed name)"
grep -qF "\"block\": \"${hex}\"" "$exported" || fail "the export is not what the PC page shows: $(head -c 400 "$exported")"
step "exported what the page shows into $exported"

step "unplugging and plugging the receiver through $control"
grep -q 'control pipe' "$work/first.log" && fail "$(grep 'control pipe' "$work/first.log")"
# One writer per command, as at a command prompt; while the program is still finishing with the
# one before, the pipe is busy and the write is tried again. Wine's cmd ends with 0 either way and,
# having written the line, says "Invalid function." as it fails to cut a pipe to length; a pipe it
# could not open gets another message.
send() {
  local out=""
  for _ in $(seq 100); do
    out=$(wine cmd /c "echo $1> $control" 2>&1 | tr -d '\r' | grep -v '^Invalid function\.$' | grep -v '^$') || true
    [ -z "$out" ] && return 0
    sleep 0.1
  done
  fail "\"$1\" could not be written to $control: $out"
}
probes() { grep -c 'GET value=03BA' "$trace" || true; }
[ "$(probes)" -gt 0 ] || fail "the trace in $trace has no status probe from the first connect"
before=$(probes)
send unplug
send plug
# Commands act in order; plug on a receiver still plugged would do nothing, so a new connect
# sequence, with its status probe, shows both took effect.
for _ in $(seq 300); do [ "$(probes)" -gt "$before" ] && break; sleep 0.1; done
[ "$(probes)" -gt "$before" ] || fail "no new status probe in $trace after unplug and plug"
step "the window connected again ($(probes) status probes in the trace)"

step "assigning left Ctrl + C to Dpad UP after the replug and saving"
capture_ctrl_key c
save_and_expect 43 a2

step "EXIT"
click 737 561
for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "EXIT did not end the program"
program=""
step "all done"
