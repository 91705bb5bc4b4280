#!/usr/bin/env bash
# Installs the build into a fresh prefix as a packager would and checks what a desktop finds
# there: the program, its menu entry starting it, the window icon at each size under the program's
# id, the metainfo launching that entry, and the settings file's schema.
#   install_test.sh <build folder> <work folder> <app id> <icon size>...
set -euo pipefail
build=$1 work=$2 id=$3
shift 3
fail() { echo "install: $*" >&2; exit 1; }

prefix=$work/prefix
rm -rf "$prefix"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(tail -n 5 "$work/install.log")"

entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no $entry"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -n "$program" ] || fail "$entry starts nothing"
[ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] || fail "$entry starts $program, which is not an executable in $prefix/bin"
grep -qx "Icon=$id" "$entry" || fail "$entry does not name the icon $id"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$metainfo launches no $id.desktop"

# Each size in its own folder, the PNG of that many pixels (IHDR: width and height at bytes 16 and 20).
pixels() { od -An -tu4 --endian=big -j "$2" -N4 "$1" | tr -d ' '; }
for size in "$@"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no $icon"
  [ "$(pixels "$icon" 16)x$(pixels "$icon" 20)" = "${size}x${size}" ] ||
    fail "$icon is $(pixels "$icon" 16)x$(pixels "$icon" 20) pixels, not ${size}x${size}"
done
folders=$(find "$prefix/share/icons/hicolor" -mindepth 1 -maxdepth 1 | wc -l)
[ "$folders" -eq $# ] || fail "$folders icon sizes installed, not $#"
# The settings file's schema, where the manual page's FILES says it is.
schema=$prefix/share/doc/zephyrix/settings-file.schema.json
grep -q '"\$schema"' "$schema" 2>/dev/null || fail "no schema in $schema"
echo "install: $prefix holds the program, its entry, $# icon sizes, the metainfo and the settings file's schema"
