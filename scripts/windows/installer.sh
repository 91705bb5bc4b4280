#!/usr/bin/env bash
# Builds the per-user setup program from the packed folder with makensis (scripts/windows/installer.nsi).
#   scripts/windows/installer.sh <dist folder> <version> [<icon .ico>]
# Leaves <dist>/Zephyrix_Config-<version>-win64-setup.exe. The installer carries exactly the files of
# <dist>/Zephyrix_Config/, and its uninstaller deletes them by name, so the lists are written here.
set -euo pipefail
dist=$1 version=$2 ico=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$dist/Zephyrix_Config" && pwd)
out=$(cd "$dist" && pwd)/Zephyrix_Config-$version-win64-setup.exe
# The version information wants four numbers.
IFS=. read -r v1 v2 v3 v4 <<<"$version"
vi_version=${v1:-0}.${v2:-0}.${v3:-0}.${v4:-0}

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

# NSIS strings: "$" is doubled; a quote or backquote in a name cannot be written, so it stops here.
nsis_escape() { printf '%s' "${1//\$/\$\$}"; }
if find "$folder" -name '*["`]*' | grep -q .; then
  echo "installer.sh: a file name in $folder holds a quote" >&2
  exit 1
fi

{
  while IFS= read -r dir; do
    rel=${dir#"$folder"}
    echo "SetOutPath \"\$INSTDIR$(nsis_escape "${rel//\//\\}")\""
    while IFS= read -r file; do
      echo "File \"$(nsis_escape "$file")\""
    done < <(find "$dir" -maxdepth 1 -type f | LC_ALL=C sort)
  done < <(find "$folder" -type d | LC_ALL=C sort)
} >"$lists/files.nsh"

{
  while IFS= read -r file; do
    rel=${file#"$folder"/}
    echo "Delete \"\$INSTDIR\\$(nsis_escape "${rel//\//\\}")\""
  done < <(find "$folder" -type f | LC_ALL=C sort)
  # Deepest first, and never /r: what a user put there stays.
  while IFS= read -r dir; do
    rel=${dir#"$folder"/}
    echo "RMDir \"\$INSTDIR\\$(nsis_escape "${rel//\//\\}")\""
  done < <(find "$folder" -mindepth 1 -type d | LC_ALL=C sort -r)
} >"$lists/unfiles.nsh"

# The licence page shows the GPL the folder carries, with the line ends a Windows text box expects.
gpl=$folder/licenses/GPL-3.0.txt
[ -s "$gpl" ] || { echo "installer.sh: no $gpl" >&2; exit 1; }
sed 's/\r*$/\r/' "$gpl" >"$lists/GPL-3.0.txt"

size_kb=$(find "$folder" -type f -printf '%s\n' | awk '{ n += $1 } END { printf "%d", (n + 1023) / 1024 }')
icon=()
[ -n "$ico" ] && icon=(-DICON="$(cd "$(dirname "$ico")" && pwd)/$(basename "$ico")")

rm -f "$out"
makensis -V2 -NOCD -DVERSION="$vi_version" -DDIST="$folder" -DLISTS="$lists" -DSIZE_KB="$size_kb" \
  -DLICENCE="$lists/GPL-3.0.txt" \
  -DOUTFILE="$out" "${icon[@]}" "$here/installer.nsi"
echo "installer: $(basename "$out") ($(stat -c %s "$out") bytes)"
