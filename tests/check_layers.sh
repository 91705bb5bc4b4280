#!/usr/bin/env bash
# Includes go only down the layers: app -> pages -> ui/skin -> models (pc, ps3) -> device ->
# platform. Lists every include that reaches up, or from one page's folder (its page or its
# model) into another's, and fails: only the window knows more than one page.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layer_of() {
  case "$1" in
    app/*) echo 6 ;;
    pc/page/*|ps3/page/*) echo 5 ;;
    ui/*) echo 4 ;;
    pc/*|ps3/*) echo 3 ;;
    device/*) echo 2 ;;
    platform/*) echo 1 ;;
    *) echo 0 ;;
  esac
}

bad=0
while IFS= read -r file; do
  from=$(layer_of "$file")
  [ "$from" -eq 0 ] && continue
  while IFS= read -r included; do
    to=$(layer_of "$included")
    [ "$to" -eq 0 ] && continue
    sibling_page=0
    if [ "$from" -ge 3 ] && [ "$from" -le 5 ] && [ "$to" -ge 3 ] && [ "$to" -le 5 ] && [ "$to" -ne 4 ] &&
       [ "$from" -ne 4 ] && [ "${file%%/*}" != "${included%%/*}" ]; then
      sibling_page=1
    fi
    if [ "$to" -gt "$from" ] || [ "$sibling_page" -eq 1 ]; then
      echo "$file includes $included from a layer above it or from another page" >&2
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find app ui pc ps3 device platform -name '*.h' -o -name '*.cpp' | sort)
[ "$bad" -eq 0 ] && echo "every include goes down the layers"
exit "$bad"
