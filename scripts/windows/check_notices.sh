#!/usr/bin/env bash
# Fails unless every executable and DLL in a deployed folder has an entry in the table below and
# every notice file its entry names is in the folder's licenses/ and not empty. A DLL deploy.sh
# starts to pick up (another Qt module or plugin, another runtime) stops the deploy until its
# licence is in licenses/ and here.
#   scripts/windows/check_notices.sh <deployed folder>
set -euo pipefail
folder=$1

# What our configure of Qt builds into QtCore, QtGui, QtWidgets, QtNetwork and the plugins, after
# the qt_attribution.json files of the Qt source; licenses/qt-third-party/<name>.txt each.
qt_third_party=(aglfn blake2 doubleconversion easing freetype freetype-bdf freetype-pcf
  freetype-zlib grayraster harfbuzz-ng icc-sRGB-color-profile libpng libpsl md4 md4c md5 pcre2
  pcre2-sljit psl rfc6234 sha1 sha3_endian sha3_keccak siphash smooth-scaling-algorithm tinycbor
  unicode-character-database unicode-cldr xserverhelper zlib)
qt="Qt.txt LGPL-3.0.txt GPL-3.0.txt MinGW-w64-runtime.txt"
for name in "${qt_third_party[@]}"; do qt+=" qt-third-party/$name.txt"; done
gcc="GCC-runtime-library-exception.txt GPL-3.0.txt MinGW-w64-runtime.txt"

# File in the folder (case-insensitive glob) | notices under licenses/ that cover it.
table=(
  "Zephyrix_Config.exe|Zephyrix_Config-LICENSE.txt MinGW-w64-runtime.txt Qt-translations.txt GPL-3.0.txt"
  "zephyrix.exe|Zephyrix_Config-LICENSE.txt MinGW-w64-runtime.txt CLI11.txt nlohmann-json.txt"
  "Qt6*.dll|$qt"
  "platforms/*.dll|$qt"
  "styles/*.dll|$qt"
  "libstdc++-6.dll|$gcc"
  "libgcc_s_seh-1.dll|$gcc"
  "libwinpthread-1.dll|winpthreads.txt"
)

shopt -s nocasematch
failed=0
checked=0
while IFS= read -r -d '' file; do
  rel=${file#"$folder"/}
  checked=$((checked + 1))
  notices=
  for row in "${table[@]}"; do
    # shellcheck disable=SC2053  # the left column is a glob
    if [[ $rel == ${row%%|*} ]]; then notices=${row#*|}; break; fi
  done
  if [ -z "$notices" ]; then
    echo "check_notices: $rel has no licence entry in scripts/windows/check_notices.sh" >&2
    failed=1
    continue
  fi
  for notice in $notices; do
    if [ ! -s "$folder/licenses/$notice" ]; then
      echo "check_notices: $rel needs licenses/$notice, which is missing or empty" >&2
      failed=1
    fi
  done
done < <(find "$folder" -type f \( -iname '*.dll' -o -iname '*.exe' \) -print0 | sort -z)

[ "$checked" -gt 0 ] || { echo "check_notices: no program or DLL in $folder" >&2; exit 1; }
[ "$failed" = 0 ] || exit 1
echo "check_notices: $checked files, each covered by its notices" >&2
