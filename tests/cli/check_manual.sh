#!/usr/bin/env bash
# The manual page made from --help names every exit status, each as an entry of its own.
#   tests/cli/check_manual.sh <zephyrix.1>
set -euo pipefail
page=$1
for code in 0 1 2 3 4; do
  grep -A1 -x '\.TP' "$page" | grep -qx "$code" || { echo "no exit status $code in $page" >&2; exit 1; }
done
grep -q '^\.SH NAME$' "$page" || { echo "$page has no NAME section" >&2; exit 1; }
echo "every exit status is in $page"
