#!/usr/bin/env bash
# Installs the setup program silently into a fresh Wine prefix, checks what it put there, then
# runs the installed program as a person would, uninstalls it silently and checks that all of it is
# gone except a user's file.
#   scripts/windows/install_test.sh <setup.exe> <packed folder> <wine prefix>
set -euo pipefail
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
folder=$(cd "$2" && pwd)
prefix=$3
cd "$(dirname "$0")/../.."
source scripts/lib.sh

fail() { echo "install test: FAILED: $*" >&2; exit 1; }
step() { echo "install test: $*"; }

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZephyrixConfig'
progid='HKCU\Software\Classes\ZephyrixConfig.map'

trap stop_wine EXIT
start_wine "$(mkdir -p "$prefix" && cd "$prefix" && pwd)"
# No entries in this machine's own menus for the shortcut the installer makes.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
# start_wine keeps the server up for good; without that, `wineserver -w` returns once every
# program (the uninstaller's copy of itself in %TEMP% too) has ended.
wineserver -k || true

step "installer $(basename "$setup"): $(stat -c %s "$setup") bytes"

unix_path() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
instdir="$(unix_path LOCALAPPDATA)/Programs/Zephyrix Config"
shortcut="$(unix_path APPDATA)/Microsoft/Windows/Start Menu/Programs/Zephyrix Config.lnk"
[ "$instdir" != "/Programs/Zephyrix Config" ] || fail "no %LOCALAPPDATA% in the prefix"
wineserver -w

wine "$setup" /S || fail "the installer exited with $?"
wineserver -w
step "silent install done"

mapfile -t files < <(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
for f in "${files[@]}"; do
  cmp -s "$folder/$f" "$instdir/$f" || fail "$f is not installed as packed in $instdir"
done
[ -f "$instdir/uninstall.exe" ] || fail "no uninstall.exe in $instdir"
extra=$(cd "$instdir" && find . -type f | sed 's|^\./||' | grep -vxF -f <(printf '%s\n' "${files[@]}" uninstall.exe) || true)
[ -z "$extra" ] || fail "files that are not in the packed folder: $extra"
step "${#files[@]} files and uninstall.exe in ${instdir#"$WINEPREFIX"/}"

[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
step "Start-menu shortcut: ${shortcut#"$WINEPREFIX"/}"

query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
entry=$(query "$key") || fail "no uninstall entry $key"
for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
             QuietUninstallString NoModify NoRepair; do
  grep -q "^ *$value " <<<"$entry" || fail "the uninstall entry has no $value"
done
step "uninstall entry: $(grep -o 'DisplayName.*' <<<"$entry" | sed 's/  */ /g'), $(grep -o 'DisplayVersion.*' <<<"$entry" | sed 's/  */ /g')"

query 'HKCU\Software\Classes\.map' /ve | grep -q 'ZephyrixConfig.map' || fail ".map is not associated"
query "$progid\\shell\\open\\command" /ve | grep -qF 'Zephyrix_Config.exe" "%1"' ||
  fail "the .map open command does not start the program with the file"
step ".map opens with the program"

# Installing again goes through the installed version's uninstaller first.
echo "1 = Select" >"$instdir/keys.map"
wine "$setup" /S || fail "the installer over the installed version exited with $?"
wineserver -w
for f in "${files[@]}" uninstall.exe; do
  [ -f "$instdir/$f" ] || fail "$f is missing after installing over the installed version"
done
[ -f "$instdir/keys.map" ] || fail "installing over the installed version removed keys.map"
query "$key" >/dev/null || fail "no uninstall entry after installing over the installed version"
step "installed over the installed version: files, entry and keys.map in place"

# The installed program, used as a person would (its own prefix and display): one assignment
# reaches the receiver's memory, a second start hands over, a profile, a replug, EXIT.
scripts/windows/run_program.sh "$instdir" "$prefix-run" "$prefix-run/screenshot.png" ||
  fail "the installed program did not go its road"
step "the installed program saved its assignments (41/a2, then 42/00, then 43/a2 after a replug)"
scripts/windows/run_cli.sh "$instdir" "$prefix-cli" || fail "the installed console program did not go its road"
step "the installed console program read, applied and exported the receiver's settings"

wine "$instdir/uninstall.exe" /S || fail "the uninstaller exited with $?"
wineserver -w
step "silent uninstall done"

for f in "${files[@]}" uninstall.exe; do
  [ ! -e "$instdir/$f" ] || fail "$f is still in the install folder"
done
left=$(cd "$instdir" && find . -mindepth 1 | sed 's|^\./||')
[ "$left" = keys.map ] || fail "the install folder holds more than keys.map: $left"
step "installed files removed; keys.map kept"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
step "Start-menu shortcut removed"
query "$key" >/dev/null && fail "the uninstall entry is still there"
query "$progid" >/dev/null && fail "$progid is still there"
query 'HKCU\Software\Classes\.map' >/dev/null && fail "the .map association is still there"
step "uninstall entry and .map association removed"
step "OK"
