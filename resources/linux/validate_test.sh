#!/usr/bin/env bash
# The menu entry and the metainfo as desktop-file-validate and appstreamcli judge them; any
# complaint fails, hints included. Skipped (77) where either tool is missing.
#   validate_test.sh <desktop file> <metainfo file>
set -euo pipefail
desktop=$1 metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "validate: skipped: $tool missing" >&2; exit 77; }
done
# desktop-file-validate exits 0 on mere warnings and hints; what it says counts all the same.
said=$(desktop-file-validate "$desktop" 2>&1) || { echo "$said" >&2; exit 1; }
[ -z "$said" ] || { echo "$said" >&2; exit 1; }
appstreamcli validate --no-net "$metainfo"
