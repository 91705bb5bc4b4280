#!/usr/bin/env bash
# cmake/build_revision.cmake, which writes the About box's version and revision on every build:
# the short hash of the tree's own checkout, "unknown" for a tree that is none (alone or inside
# another repository), a new hash after a new commit, and the header left untouched while nothing
# changed (so that a build without a new commit recompiles nothing).
#   tests/build_revision_test.sh <cmake> <build_revision.cmake> <work folder>
set -euo pipefail
cmake=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
fail() { echo "build revision: $*" >&2; exit 1; }
git() { command git -c user.name=test -c user.email=test@example.invalid -c init.defaultBranch=main "$@"; }

# Writes the header for a source folder; its revision in $revision.
header=$work/build_info.h
write() {
  "$cmake" -DSOURCE="$1" -DVERSION=2.3.4.5 -DOUTPUT="$header" -P "$script"
  grep -qxF '#define ZX_PROGRAM_VERSION "2.3.4.5"' "$header" || fail "no version in: $(cat "$header")"
  revision=$(sed -n 's/^#define ZX_BUILD_REVISION "\(.*\)"$/\1/p' "$header")
}

mkdir "$work/tarball"
repo=$work/repo
mkdir -p "$repo/inner"
git -C "$repo" init -q
echo one >"$repo/file"
git -C "$repo" add file
git -C "$repo" commit -qm one

# source folder | revision expected
cases=(
  "$work/tarball|unknown"
  "$repo/inner|unknown"
  "$repo|$(git -C "$repo" rev-parse --short HEAD)"
)
for entry in "${cases[@]}"; do
  write "${entry%|*}"
  [ "$revision" = "${entry#*|}" ] || fail "${entry%|*}: revision \"$revision\", not \"${entry#*|}\""
done

touch -d '2000-01-01' "$header"
write "$repo"
[ "$(stat -c %Y "$header")" = "$(date -d 2000-01-01 +%s)" ] || fail "the header was rewritten with nothing changed"

first=$revision
echo two >"$repo/file"
git -C "$repo" commit -qam two
write "$repo"
[ "$revision" = "$(git -C "$repo" rev-parse --short HEAD)" ] && [ "$revision" != "$first" ] ||
  fail "after a new commit the revision is \"$revision\" (before: \"$first\")"
echo "build revision: unknown outside a checkout, $first and then $revision in one"
