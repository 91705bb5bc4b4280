#!/usr/bin/env bash
# Puts Zephyrix_Config.exe into a folder a user can start it from, with every DLL it needs (found
# from the import tables of the exe, the Qt plugins and each DLL in turn, as windeployqt does on
# Windows), and zips the folder.
#   scripts/windows/deploy.sh <exe> <Qt for Windows prefix> <dist folder> <version>
# Leaves <dist>/Zephyrix_Config/ and <dist>/Zephyrix_Config-<version>-win64.zip.
set -euo pipefail
exe=$1 qt=$2 dist=$3 version=$4
triplet=x86_64-w64-mingw32
folder=$dist/Zephyrix_Config
zip=$dist/Zephyrix_Config-$version-win64.zip

# Where a DLL may come from: Qt's own, then MinGW's runtime. Everything else is the system's.
search=("$qt/bin" "$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")"
        "/usr/$triplet/lib")

rm -rf "$folder" "$zip"
mkdir -p "$folder/platforms" "$folder/styles"
cp "$exe" "$folder/"
# The window system's plugin is loaded by name, never imported: name it here, with the style
# that gives the native look.
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
[ -f "$qt/plugins/styles/qwindowsvistastyle.dll" ] && cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"

imports() { "$triplet-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

# Walks the import tables until every DLL found in `search` is in the folder.
pending=("$folder"/*.exe "$folder"/platforms/*.dll "$folder"/styles/*.dll)
declare -A seen=()
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while IFS= read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    for dir in "${search[@]}"; do
      found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null || true)
      if [ -n "$found" ]; then
        cp "$found" "$folder/"
        pending+=("$folder/$(basename "$found")")
        break
      fi
    done
  done < <(imports "$file")
done

"$triplet-strip" --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/platforms/*.dll "$folder"/styles/*.dll 2>/dev/null || true
(cd "$dist" && cmake -E tar cf "$(basename "$zip")" --format=zip Zephyrix_Config)
echo "deploy: $folder ($(du -sh "$folder" | cut -f1)), $zip ($(du -h "$zip" | cut -f1))" >&2
