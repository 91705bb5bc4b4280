#!/usr/bin/env bash
# The console program's whole run against the window's start-up, in one run: the wall time of
# `zephyrix apply keys.map` as a process (start, connection, the verified write of the PC block,
# end) on the simulated receiver, each run on a receiver with the factory keys so that every run
# writes, against the time to the window's first painted PC page (bench/shell/startup_probe.cpp).
# Medians of N runs (default 9), alternating; goal: the console run at most 0.2 times the first
# paint. Needs a built tree: ZX_BUILD_DIR names it (default build); runs the window on the
# offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZX_BUILD_DIR:-build}
probe=$build/bench/shell/zx_startup_probe
cli=$build/zephyrix
for program in "$probe" "$cli"; do
  [ -x "$program" ] || { echo "build $program first (cmake --build $build)" >&2; exit 2; }
done
runs=${1:-9}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The memory images on tmpfs where there is one: the simulator flushes its image to storage at
# every write, which stands for nothing the receiver does and would measure the disk instead.
# ZX_BENCH_TMP names another folder.
work=$(mktemp -d -p "${ZX_BENCH_TMP:-/dev/shm}" 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window's lock in a folder of this run's own: a window the user has open changes nothing here.
export XDG_RUNTIME_DIR=$work
unset ZEPHYRIX_SIM_TRACE ZEPHYRIX_SIM_CONTROL ZEPHYRIX_SIM_PLUGGED ZEPHYRIX_SIM_PAD

# The factory image, as the simulator writes it for a receiver seen the first time, and a profile
# of its PC block with Dpad UP (slot 15, at 0x3E + 15) on B.
ZEPHYRIX_SIM_STATE=$work/factory.bin "$cli" status >/dev/null
dd if="$work/factory.bin" of="$work/keys.map" bs=1 skip=$((0x3E)) count=64 status=none
printf '\x42' | dd of="$work/keys.map" bs=1 seek=15 conv=notrunc status=none

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

: >"$work/paint" ; : >"$work/cli"
for _ in $(seq "$runs"); do
  ZEPHYRIX_SIM_STATE=$work/window.bin "$probe" 2>"$work/err" >"$work/out" || {
    echo "$probe failed:" >&2; cat "$work/err" >&2; exit 1; }
  read -r ms _ <"$work/out"
  echo "$ms" >>"$work/paint"

  cp "$work/factory.bin" "$work/receiver.bin"
  # Read straight from the shell's clock, so that no command of the timing itself is timed.
  start=${EPOCHREALTIME/[.,]/}
  status=0
  ZEPHYRIX_SIM_STATE=$work/receiver.bin "$cli" apply "$work/keys.map" >"$work/out" 2>"$work/err" || status=$?
  end=${EPOCHREALTIME/[.,]/}
  [ "$status" -eq 0 ] || { echo "$cli apply failed:" >&2; cat "$work/err" >&2; exit 1; }
  grep -q '^PC Dpad UP: ' "$work/out" || { echo "$cli apply wrote nothing: $(cat "$work/out")" >&2; exit 1; }
  echo $(( end - start )) >>"$work/cli"
done
paint_ms=$(median <"$work/paint")
cli_us=$(median <"$work/cli")
awk -v p="$paint_ms" -v c="$cli_us" -v n="$runs" -v w="$(dirname "$work")" 'BEGIN {
  printf "medians of %d runs, memory images in %s\n", n, w
  printf "zephyrix apply keys.map, whole process: %.1f ms\n", c / 1000
  printf "window, first painted page:             %.1f ms\n", p
  printf "ratio %.3f (goal <= 0.2)\n", c / 1000 / p
}'
