#!/usr/bin/env bash
# Includes go only down the layers: app -> pages -> ui/skin -> settings_file -> models (pc, ps3) ->
# device -> platform, with the console program (cli) on top beside the window. Lists every include
# that reaches up, from one page's folder (its page or its model) into another's, from the
# console program into the window's layers, from the device layer into platform/ui/ (message
# boxes and the rest of the interface's seams; page geometry is plain data), or from ui/ into a
# page's folders or the settings file, and fails: only the window knows more than one page.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layer_of() {
  case "$1" in
    cli/*) echo 8 ;;
    app/*) echo 7 ;;
    pc/page/*|ps3/page/*|profiles/page/*) echo 6 ;;
    ui/*) echo 5 ;;
    settings_file/*|profiles/*) echo 4 ;;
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
    # A page's model (3) and its page (6) are one page's folders.
    sibling_page=0
    if { [ "$from" -eq 3 ] || [ "$from" -eq 6 ]; } && { [ "$to" -eq 3 ] || [ "$to" -eq 6 ]; } &&
       [ "${file%%/*}" != "${included%%/*}" ]; then
      sibling_page=1
    fi
    # The console program builds without Qt: nothing of the window's.
    window_layer=0
    if [ "$from" -eq 8 ] && [ "$to" -ge 5 ] && [ "$to" -le 7 ]; then
      window_layer=1
    fi
    # The device layer returns results: whoever started an operation tells the user.
    device_ui=0
    if [ "$from" -eq 2 ]; then
      case "$included" in platform/ui/page_rect.h) ;; platform/ui/*) device_ui=1 ;; esac
    fi
    # What pages draw with knows no page: each page brings its own layout and file section.
    skin_page=0
    if [ "$from" -eq 5 ]; then
      case "$included" in pc/*|ps3/*|settings_file/*|profiles/*) skin_page=1 ;; esac
    fi
    if [ "$to" -gt "$from" ] || [ "$sibling_page" -eq 1 ] || [ "$window_layer" -eq 1 ]; then
      echo "$file includes $included from a layer above it, from another page or from the window" >&2
      bad=1
    fi
    if [ "$skin_page" -eq 1 ]; then
      echo "$file includes $included: ui/ knows no page and no settings file" >&2
      bad=1
    fi
    if [ "$device_ui" -eq 1 ]; then
      echo "$file includes $included: the device layer shows no message box and uses nothing of platform/ui/" >&2
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find cli app ui settings_file pc ps3 device platform -name '*.h' -o -name '*.cpp' | sort)
[ "$bad" -eq 0 ] && echo "every include goes down the layers"
exit "$bad"
