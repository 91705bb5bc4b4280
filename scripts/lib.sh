# Shared by scripts/test, scripts/run and the scripts they run. Debian packages the build needs,
# installed only when missing (xvfb, xdotool and x11-xkb-utils: the keyboard tests type real keys
# on a private X display, under the layouts setxkbmap gives it; appstream and desktop-file-utils
# check the files that the installed program's desktop reads; CLI11 and nlohmann-json, header-only,
# serve the console program and its settings files, help2man writes its manual page,
# python3-jsonschema checks the settings files the tests write against docs/settings-file.schema.json;
# libxcb1-dev tells the program which window is in front on X11).
ZX_BUILD_PACKAGES=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libxkbcommon-dev fonts-liberation2 xvfb xdotool x11-xkb-utils at-spi2-core python3-pyatspi dbus appstream desktop-file-utils help2man libcli11-dev nlohmann-json3-dev libpng-dev python3-jsonschema libxcb1-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei)
# The Windows cross build and Wine to run its tests (64-bit only: no i386 architecture needed).
ZX_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 imagemagick nsis)
# Building Qt for Windows from Debian's source (scripts/qt-windows).
ZX_QT_WINDOWS_PACKAGES=(qt6-base-dev qt6-base-dev-tools perl python3 xz-utils debian-archive-keyring)

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  # The package lists may be absent on a fresh machine; refresh them once.
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# A fresh Wine prefix in $1 with its server kept up, so that each test process does not start
# Wine's helpers anew; no display, no Mono or Gecko, the null graphics driver.
start_wine() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winex11.drv=d"
  unset DISPLAY WAYLAND_DISPLAY
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineserver -p
  # wineboot may report a missing 32-bit part; the 64-bit prefix is made all the same.
  wine wineboot -i >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
}

stop_wine() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
}

# Compiler cache shared by every build tree and every clone on this machine: objects are keyed by
# paths relative to the clone, so a fresh clone of the same sources compiles from the cache.
ZX_CCACHE_FLAGS=()
use_ccache() {
  command -v ccache >/dev/null 2>&1 || return 0
  # The precompiled headers' units are cached too: ccache takes a header made in this build
  # (its time would otherwise stop the direct mode) and the header's macros as they are.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  ZX_CCACHE_FLAGS=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
}

# Starts Xvfb with the given arguments on a display number it picks itself (-displayfd) and
# returns once the server takes connections: DISPLAY is exported, ZX_XVFB_PID is the server to
# end. ZX_XVFB_SERVER may name a program that becomes Xvfb on a number of its own choosing
# (tests/support/xvfb_display.sh). -noreset: the server would otherwise start afresh whenever its
# last client leaves, as each xdotool search before the program connects does, and refuse a
# connection made meanwhile.
#   start_xvfb <Xvfb arguments, without a display>
start_xvfb() {
  local dir number=""
  dir=$(mktemp -d)
  mkfifo "$dir/display"
  "${ZX_XVFB_SERVER:-Xvfb}" -displayfd 3 -nolisten tcp -noreset "$@" 3>"$dir/display" >"$dir/log" 2>&1 &
  ZX_XVFB_PID=$!
  # The number comes once the server is ready; a server that fails closes the pipe first.
  read -r -t 60 number <"$dir/display" || true
  if [ -z "$number" ]; then
    echo "Xvfb named no display: $(tail -n 5 "$dir/log")" >&2
    kill "$ZX_XVFB_PID" 2>/dev/null || true
    rm -rf "$dir"
    return 1
  fi
  rm -rf "$dir"
  export DISPLAY=:$number
}
