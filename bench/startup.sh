#!/usr/bin/env bash
# Start-up of the tool against a minimal Qt Widgets program started the same way (one that also
# writes a line in the page font), in one run: time to the first painted PC page and peak
# resident memory (the tool's once every skin picture of both pages is decoded and both pages have
# been shown; goals for both: at most 1.5 times the minimal program's at a device pixel ratio of 1,
# 2.0 times above it), and the PS3 page's first paint after the tab switch (goal: at most twice one
# full PS3 compose from equally cold caches, at every ratio). Medians of N runs (default 9).
#   bench/startup.sh [N]                          at QT_SCALE_FACTOR (1 when unset)
#   bench/startup.sh --factors 1,1.25,1.5,2 [N]   at each scale factor in turn, with a table
# Needs a built tree: ZX_BUILD_DIR names it (default build, as scripts/test and scripts/run make
# it); runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, both programs at the
# same scale factor (QT_SCALE_FACTOR=2: the 2x skin, 1600 x 1200 device pixels; between 1 and 2
# the page draws the 2x set down).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --factors ]; then
  [ -n "${2:-}" ] || { echo "usage: bench/startup.sh --factors 1,1.25,1.5,2 [N]" >&2; exit 2; }
  IFS=, read -r -a factors <<<"$2"
  table=""
  for f in "${factors[@]}"; do
    out=$(QT_SCALE_FACTOR=$f "$0" "${3:-9}")
    echo "$out"
    table+=$(awk -v f="$f" '/^first painted/ {t=$(NF-3)} /^peak resident/ {m=$(NF-3)} /^PS3 first paint/ {s=$(NF-3)}
                          END {printf "%-7s %-22s %-22s %s", f, t, m, s}' <<<"$out" | sed 's/,//g')$'\n'
  done
  echo
  echo "factor  first paint ratio      peak memory ratio      switch / compose"
  printf '%s' "$table"
  exit
fi
build=${ZX_BUILD_DIR:-build}
probe=$build/bench/shell/zx_startup_probe
[ -x "$probe" ] || { echo "build $probe first (cmake --build $build --target zx_startup_probe)" >&2; exit 2; }
runs=${1:-9}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
factor=${QT_SCALE_FACTOR:-1}
goal=$(awk -v f="$factor" 'BEGIN { print (f > 1) ? 2.0 : 1.5 }')
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
export ZEPHYRIX_SIM_STATE=$state/receiver.bin

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

: >"$state/tool" ; : >"$state/minimal" ; : >"$state/switch"
failed() { echo "$probe $1 failed:" >&2; cat "$state/err" >&2; exit 1; }
for _ in $(seq "$runs"); do
  "$probe" --minimal 2>"$state/err" >>"$state/minimal" || failed --minimal
  "$probe" 2>"$state/err" >"$state/out" || failed ""
  { read -r t m; echo "$t $m" >>"$state/tool"; read -r s c w; echo "$s $c $w" >>"$state/switch"; } <"$state/out"
done
tool_ms=$(cut -d' ' -f1 "$state/tool" | median); tool_kb=$(cut -d' ' -f2 "$state/tool" | median)
min_ms=$(cut -d' ' -f1 "$state/minimal" | median); min_kb=$(cut -d' ' -f2 "$state/minimal" | median)
switch_us=$(cut -d' ' -f1 "$state/switch" | median); compose_us=$(cut -d' ' -f2 "$state/switch" | median)
warm_us=$(cut -d' ' -f3 "$state/switch" | median)
awk -v t="$tool_ms" -v m="$min_ms" -v tk="$tool_kb" -v mk="$min_kb" -v s="$switch_us" -v c="$compose_us" -v w="$warm_us" -v n="$runs" \
    -v f="$factor" -v g="$goal" 'BEGIN {
  printf "medians of %d runs at scale factor %s\n", n, f
  printf "first painted page: tool %.1f ms, minimal %.1f ms, ratio %.2f (goal <= %s)\n", t, m, t / m, g
  printf "peak resident:      tool %.1f MB, minimal %.1f MB, ratio %.2f (goal <= %s)\n", tk / 1024, mk / 1024, tk / mk, g
  printf "PS3 first paint after the switch %.0f us, full PS3 compose %.0f us, ratio %.2f (goal <= 2)\n", s, c, s / c
  printf "  (both from cold caches; a warm compose takes %.0f us)\n", w
}'
