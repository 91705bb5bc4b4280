#!/usr/bin/env bash
# Puts Zephyrix_Config.exe and the console program zephyrix.exe built beside it into a folder a
# user can start them from, with every DLL they need (found from the import tables of the exes, the
# Qt plugins and each DLL in turn, as windeployqt does on Windows), and zips the folder.
#   scripts/windows/deploy.sh <exe> <Qt for Windows prefix> <dist folder> <version>
# Leaves <dist>/Zephyrix_Config/ and <dist>/Zephyrix_Config-<version>-win64.zip. The folder carries
# licenses/ (the tree's licenses/ and the program's LICENSE) and SOURCES.txt; check_notices.sh
# refuses a DLL without its notices.
set -euo pipefail
exe=$1 qt=$2 dist=$3 version=$4
repo=$(cd "$(dirname "$0")/../.." && pwd)
triplet=x86_64-w64-mingw32
folder=$dist/Zephyrix_Config
zip=$dist/Zephyrix_Config-$version-win64.zip

# Where a DLL may come from: Qt's own, then MinGW's runtime. Everything else is the system's.
search=("$qt/bin" "$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")"
        "/usr/$triplet/lib")

rm -rf "$folder" "$zip"
mkdir -p "$folder/platforms" "$folder/styles"
cp "$exe" "$folder/"
console=$(dirname "$exe")/zephyrix.exe
[ -f "$console" ] || { echo "deploy: no $console beside the program" >&2; exit 1; }
cp "$console" "$folder/"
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

# The licences of what is in the folder, and where its source comes from.
cp -r "$repo/licenses" "$folder/licenses"
cp "$repo/LICENSE" "$folder/licenses/Zephyrix_Config-LICENSE.txt"
revision=$(git -C "$repo" rev-parse --short=12 HEAD 2>/dev/null || echo "revision unknown")
if [ -n "$(git -C "$repo" status --porcelain 2>/dev/null)" ]; then
  revision+=" with changes not yet committed"
fi
# The configure options as scripts/qt-windows passes them.
qt_options=$(sed -n '/^options=(/,/^)/{/^options=(/d;/^)/d;s/^[[:space:]]*//;p}' "$repo/scripts/qt-windows" |
             paste -sd' ' -)
[ -n "$qt_options" ] || { echo "deploy: no Qt configure options found in scripts/qt-windows" >&2; exit 1; }
subst() { local s=$2; s=${s//\\/\\\\}; s=${s//|/\\|}; s=${s//&/\\&}; printf 's|@%s@|%s|g\n' "$1" "$s"; }
sed -f <(subst ZX_VERSION "$version"
         subst ZX_REVISION "$revision"
         subst ZX_QT_DEBIAN_VERSION "$(dpkg-query -W -f='${Version}' qt6-base-dev)"
         subst ZX_QT_CONFIGURE_OPTIONS "$qt_options"
         subst ZX_QT_BUILD "$(basename "$qt")"
         subst ZX_GCC_RUNTIME_VERSION "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)"
         subst ZX_MINGW_VERSION "$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)"
         subst ZX_CLI11_VERSION "$(dpkg-query -W -f='${Version}' libcli11-dev)"
         subst ZX_JSON_VERSION "$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
         subst ZX_QT_TRANSLATIONS_VERSION "$(dpkg-query -W -f='${Version}' qt6-translations-l10n)") \
    "$repo/resources/windows/SOURCES.txt.in" >"$folder/SOURCES.txt"
if grep -n '@ZX_[A-Z_]*@' "$folder/SOURCES.txt" >&2; then
  echo "deploy: SOURCES.txt has a placeholder left" >&2
  exit 1
fi
"$repo/scripts/windows/check_notices.sh" "$folder"

"$triplet-strip" --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/platforms/*.dll "$folder"/styles/*.dll 2>/dev/null || true
(cd "$dist" && cmake -E tar cf "$(basename "$zip")" --format=zip Zephyrix_Config)
echo "deploy: $folder ($(du -sh "$folder" | cut -f1)), $zip ($(du -h "$zip" | cut -f1))" >&2
