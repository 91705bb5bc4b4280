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
# Polls until "$@" succeeds, for at most $1 seconds; non-zero when it never did. The pause between
# two tries only keeps the poll from taking a processor.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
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
# The program's message boxes carry its name as their title.
box_shown() { xdotool search --onlyvisible --name '^Zephyrix_Config$' >/dev/null 2>&1; }
box_gone() { ! box_shown; }
# Without a window manager the X input focus follows the pointer, and Wine hands each key to the
# window Windows has given the focus: a box or dialog takes it before it is shown, so the keys sent
# once it shows are its.

# The first instance alone serves the control pipe and traces the receiver's requests.
control='\\.\pipe\zephyrix-test-'$$
trace=$work/trace.txt
rm -f "$trace"

step "starting $folder/Zephyrix_Config.exe"
ZEPHYRIX_SIM_CONTROL=$control ZEPHYRIX_SIM_TRACE=$(winepath -w "$trace") \
  wine "$folder/Zephyrix_Config.exe" >"$work/first.log" 2>&1 &
program=$!
window=""
window_up() {
  kill -0 "$program" 2>/dev/null || fail "the program ended before its window appeared: $(tail -n 5 "$work/first.log")"
  window=$(find_window)
  [ -n "$window" ]
}
wait_for 60 window_up || fail "no window captioned \"$caption\" within 60 s"
# A connection's reads end with the PS3 firing byte (memory offset 0x8E).
connections() { grep -c 'GET value=03EE index=008E ' "$trace" 2>/dev/null || true; }
connected() { [ "$(connections)" -gt "$1" ]; }
wait_for 60 connected 0 || fail "the first connection did not read the receiver within 60 s (trace: $trace)"
# The window shows a connected receiver once the gauge's number box (page 316,162 to 362,178,
# read inside its outline), empty until then, holds digits: light on dark (an unpainted window
# is one colour throughout).
number_shown() {
  import -window "$window" "$work/grab.ppm" 2>/dev/null || return 1
  [ "$(convert "$work/grab.ppm" -crop 42x12+318+164 -colorspace gray -format '%[fx:maxima > 0.7 && minima < 0.3]' info:)" = 1 ]
}
wait_for 60 number_shown || fail "the gauge showed no number within 60 s"
convert "$work/grab.ppm" "$shot"
rm -f "$work/grab.ppm"
step "window $window is up; screenshot in $shot"

# Page coordinates to the screen: the page fills the client area, whose origin is found from
# the window's place and size (the frame around it is what Wine draws).
eval "$(xdotool getwindowgeometry --shell "$window")"
frame_x=$X frame_y=$Y
border=$(( (WIDTH - 800) / 2 ))
client_x=$((frame_x + border))
client_y=$((frame_y + HEIGHT - 600 - border))
# The X server hands the program its input in the order sent, so one step follows the last
# without a pause: the press carries its own position, and the page acts on the press.
click() { xdotool mousemove "$((client_x + $1))" "$((client_y + $2))" click 1; }
# SAVE, the box it ends with answered with Enter, then Dpad UP's two bytes in the receiver's
# memory must be $1/$2.
save_and_expect() {
  click 551 561
  wait_for 60 box_shown || fail "no message box after SAVE within 60 s"
  xdotool key Return
  wait_for 30 box_gone || fail "Enter did not close the message box after SAVE within 30 s"
  local main hold
  main=$(od -An -tx1 -j $((0x3E + 15)) -N1 "$state" | tr -d ' ')
  hold=$(od -An -tx1 -j $((0x3E + 47)) -N1 "$state" | tr -d ' ')
  [ "$main" = "$1" ] && [ "$hold" = "$2" ] || fail "the receiver holds $main/$hold for Dpad UP, not $1/$2"
  step "the receiver holds $1/$2 for Dpad UP"
}
# While a capture runs, its hint fills three lines, the only hint that long: white text in the
# hint's third line (page 172,575 to 500,589), plain grey there otherwise.
capture_shown() {
  [ "$(import -window "$window" -crop 328x14+172+575 ppm:- 2>/dev/null |
       convert - -colorspace gray -format '%[fx:maxima > 0.7]' info: 2>/dev/null)" = 1 ]
}
capture_gone() { ! capture_shown; }
# Left Ctrl held with the key $1 captured on Dpad UP: the keys go once the page shows the capture
# started. The page asks whether Ctrl is down as it takes the key, which may be well after the key
# was sent, so Ctrl stays down, as a hand would hold it, until the page shows that the second
# click ended the capture.
capture_ctrl_key() {
  click 69 146
  wait_for 30 capture_shown || fail "a click on the Dpad UP label did not start a capture within 30 s"
  xdotool keydown Control_L key "$1"
  click 69 146
  wait_for 30 capture_gone || fail "a second click on the Dpad UP label did not end the capture within 30 s"
  xdotool keyup Control_L
}

step "assigning left Ctrl + A to Dpad UP and saving"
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
# The menu is a window of its own, without a name: one more window shown than before.
shown_count() { xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | wc -l; }
shown_before=$(shown_count)
menu_shown() { [ "$(shown_count)" -gt "$shown_before" ]; }
xdotool mousemove "$((client_x + 700))" "$((client_y + 300))" click 3
wait_for 30 menu_shown || fail "no menu after a right click on the window within 30 s"
[ -n "${ZX_DEBUG_SHOT:-}" ] && import -window root "$ZX_DEBUG_SHOT-menu.png"
# About, then this entry.
xdotool key Down Down Return
dialog=""
dialog_shown() {
  dialog=$(xdotool search --onlyvisible --name '^Export all settings$' 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ]
}
if ! wait_for 30 dialog_shown; then
  [ -n "${ZX_DEBUG_SHOT:-}" ] && import -window root "$ZX_DEBUG_SHOT-nodialog.png"
  names=$(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w"; done | sort -u | paste -sd'|')
  fail "no save dialog within 30 s of the menu's Export all settings... (windows shown: $names)"
fi
xdotool type --delay 20 "$(winepath -w "$work/exported")"
xdotool key Return
exported_written() { [ -s "$exported" ]; }
wait_for 30 exported_written || fail "nothing was exported to $exported within 30 s (\".json\" added to the typed name)"
grep -qF "\"block\": \"${hex}\"" "$exported" || fail "the export is not what the PC page shows: $(head -c 400 "$exported")"
step "exported what the page shows into $exported"

step "unplugging and plugging the receiver through $control"
grep -q 'control pipe' "$work/first.log" && fail "$(grep 'control pipe' "$work/first.log")"
# One writer per command, as at a command prompt; while the program is still finishing with the
# one before, the pipe is busy and the write is tried again. Wine's cmd ends with 0 either way and,
# having written the line, says "Invalid function." as it fails to cut a pipe to length; a pipe it
# could not open gets another message.
out=""
written() {
  out=$(wine cmd /c "echo $1> $control" 2>&1 | tr -d '\r' | grep -v '^Invalid function\.$' | grep -v '^$') || true
  [ -z "$out" ]
}
send() { wait_for 30 written "$1" || fail "\"$1\" could not be written to $control within 30 s: $out"; }
probes() { grep -c 'GET value=03BA' "$trace" || true; }
[ "$(probes)" -gt 0 ] || fail "the trace in $trace has no status probe from the first connect"
before=$(probes) reads=$(connections)
send unplug
send plug
# Commands act in order; plug on a receiver still plugged would do nothing, so a new connect
# sequence, with its status probe, shows both took effect; the page is edited once it has read.
probed_again() { [ "$(probes)" -gt "$before" ]; }
wait_for 30 probed_again || fail "no new status probe in $trace within 30 s of unplug and plug"
wait_for 30 connected "$reads" || fail "the new connection did not read the receiver within 30 s (trace: $trace)"
step "the window connected again ($(probes) status probes in the trace)"

step "assigning left Ctrl + C to Dpad UP after the replug and saving"
capture_ctrl_key c
save_and_expect 43 a2

step "EXIT"
click 737 561
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for 30 ended || fail "EXIT did not end the program within 30 s"
program=""
step "all done"
