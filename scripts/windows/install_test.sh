#!/usr/bin/env bash
# Installs the setup program silently into a fresh Wine prefix, checks what it put there, then
# runs the installed program as a person would, uninstalls it silently and checks that all of it is
# gone except a user's file. Then, for each way .map can be set up before, installs and uninstalls
# again and checks who opens .map after each.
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

query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
# The default value of <hive>\Software\Classes\.map, or "-" where there is none.
map_default() {
  local value
  value=$(query "$1\Software\Classes\.map" /ve | sed -n 's/^ *(Default) *REG_SZ *//p')
  [ -n "$value" ] && [ "$value" != "(value not set)" ] || value=-
  printf '%s\n' "$value"
}
[ "$(map_default HKCU)/$(map_default HKLM)" = -/- ] || fail "the fresh prefix has a .map association already"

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

entry=$(query "$key") || fail "no uninstall entry $key"
for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
             QuietUninstallString NoModify NoRepair; do
  grep -q "^ *$value " <<<"$entry" || fail "the uninstall entry has no $value"
done
step "uninstall entry: $(grep -o 'DisplayName.*' <<<"$entry" | sed 's/  */ /g'), $(grep -o 'DisplayVersion.*' <<<"$entry" | sed 's/  */ /g')"

[ "$(map_default HKCU)" = ZephyrixConfig.map ] || fail ".map, which no program had, is not associated"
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

# Start at sign-in on, and a profile in the library, as the Profiles page leaves them.
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
wine reg add "$run_key" /v "Zephyrix Config" /d "\"$(winepath -w "$instdir/Zephyrix_Config.exe")\" --tray" /f >/dev/null 2>&1 ||
  fail "cannot set the sign-in entry"
library="$(unix_path LOCALAPPDATA)/Zephyrix_Config/profiles"
mkdir -p "$library"
printf '{"format": "zephyrix-settings", "version": 1, "ps3": {"sensitivity": "High"}}\n' >"$library/Game.json"

wine "$instdir/uninstall.exe" /S || fail "the uninstaller exited with $?"
wineserver -w
step "silent uninstall done"
query "$run_key" /v "Zephyrix Config" >/dev/null && fail "the sign-in entry is still there"
[ -f "$library/Game.json" ] || fail "the silent uninstall took the profile library"
step "sign-in entry removed; the profile library kept"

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

# Who opens .map, set up before installing: the user's classes, the machine's, a choice made in
# Explorer's Open with ("-": none). The installer runs silently with the switch given (and, with
# /S under "again", once more over itself), then another program may take .map; the user's .map
# is checked before and after the uninstall.
user_choice='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.map\UserChoice'
set_default() {
  if [ "$2" = - ]; then
    wine reg delete "$1\Software\Classes\.map" /f >/dev/null 2>&1 || true
  else
    wine reg add "$1\Software\Classes\.map" /ve /d "$2" /f >/dev/null 2>&1 || fail "cannot set $1's .map"
  fi
}
#  user's      machine's  Open with  switch        again       taken by    before uninstall      after uninstall
cases=(
  "Other.map   -          -          -             -           -           Other.map             Other.map"
  "-           Other.map  -          -             -           -           -                     -"
  "-           -          Other.map  -             -           -           -                     -"
  "-           -          -          /ASSOCIATE=0  -           -           -                     -"
  "Other.map   -          -          /ASSOCIATE=1  -           -           ZephyrixConfig.map    Other.map"
  "-           Other.map  -          /ASSOCIATE=1  -           -           ZephyrixConfig.map    -"
  "Other.map   -          -          /ASSOCIATE=1  /S          -           ZephyrixConfig.map    Other.map"
  "Other.map   -          -          /ASSOCIATE=0  /S          -           Other.map             Other.map"
  "Other.map   -          -          /ASSOCIATE=1  -           Third.map   Third.map             Third.map"
)
for row in "${cases[@]}"; do
  read -r user machine choice switch again taker installed uninstalled <<<"$row"
  args=(/S)
  [ "$switch" = - ] || args+=("$switch")
  what="user's .map $user, machine's $machine, Open with $choice; installed with ${args[*]}"
  [ "$again" = - ] || what="$what, then with /S"
  [ "$taker" = - ] || what="$what, then $taker took .map"
  set_default HKCU "$user"
  set_default HKLM "$machine"
  wine reg delete "$user_choice" /f >/dev/null 2>&1 || true
  if [ "$choice" != - ]; then
    wine reg add "$user_choice" /v ProgId /d "$choice" /f >/dev/null 2>&1 || fail "cannot set the Open with choice"
  fi
  wine "$setup" "${args[@]}" || fail "$what: the installer exited with $?"
  wineserver -w
  if [ "$again" != - ]; then
    wine "$setup" /S || fail "$what: the installer over itself exited with $?"
    wineserver -w
  fi
  [ "$taker" = - ] || set_default HKCU "$taker"
  [ "$(map_default HKCU)" = "$installed" ] || fail "$what: before the uninstall .map is $(map_default HKCU), not $installed"
  if [ "$installed" = ZephyrixConfig.map ]; then
    query "$progid\shell\open\command" /ve | grep -qF 'Zephyrix_Config.exe" "%1"' || fail "$what: no open command"
  elif [ "$taker" = - ]; then
    query "$progid" >/dev/null && fail "$what: $progid was written though .map was left alone"
  fi
  wine "$instdir/uninstall.exe" /S || fail "$what: the uninstaller exited with $?"
  wineserver -w
  [ "$(map_default HKCU)" = "$uninstalled" ] || fail "$what: after the uninstall .map is $(map_default HKCU), not $uninstalled"
  [ "$(map_default HKLM)" = "$machine" ] || fail "$what: the machine's .map changed to $(map_default HKLM)"
  query "$progid" >/dev/null && fail "$what: $progid is still there after the uninstall"
  step "$what: .map $installed, then $uninstalled after the uninstall"
done
set_default HKCU -
set_default HKLM -
wine reg delete "$user_choice" /f >/dev/null 2>&1 || true

status=0
wine "$setup" /S /ASSOCIATE=yes || status=$?
wineserver -w
[ "$status" -eq 2 ] || fail "the installer with /ASSOCIATE=yes exited with $status, not 2"
query "$key" >/dev/null && fail "the installer with /ASSOCIATE=yes installed"
step "/ASSOCIATE=yes is refused with status 2, nothing installed"
step "OK"
