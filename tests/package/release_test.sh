#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release as a distributor meets it:
#
#   release_test.sh CPACK SOURCE_DIR BUILD_DIR VERSION
#
# makes the source archive from BUILD_DIR's CPackSourceConfig.cmake and checks that it unpacks
# to one folder kalvimorena-VERSION/ holding the tree's top: every file the tree tracks, nothing
# its version control ignores (build output, .git), and that a copy unpacked from it makes the
# same archive again. Then it unpacks the archive twice, at two
# different paths, with the files' times of the second copy made new, and in each builds the
# program alone (the README's first command's build, RelWithDebInfo: in the tree's build/ in
# one, in a folder outside the tree in the other) and its Debian package,
# with SOURCE_DATE_EPOCH unset: the two packages must be the same bytes, and dated by
# docs/changelog's latest entry. On a difference diffoscope says where they differ.
set -euo pipefail

cpack=$1 source=$2 build=$3 version=$4
top=kalvimorena-$version

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh" release

quietly "$cpack" --config "$build/CPackSourceConfig.cmake" -B "$work/archive"
archive=$work/archive/$top.tar.gz
[ -f "$archive" ] || fail "cpack made no $top.tar.gz: $(ls "$work/archive")"

listing=$(tar -tzf "$archive" | sed 's|^\./||')
outside=$(grep -v "^$top/" <<<"$listing" || true)
[ -z "$outside" ] || fail "entries outside $top/:"$'\n'"$outside"
files=$(grep -v '/$' <<<"$listing" | sed "s|^$top/||" | sort)
grep -qx CMakeLists.txt <<<"$files" || fail "no CMakeLists.txt at the top of $top/"
strays=$(grep -E '(^|/)(\.git(/|$)|CMakeCache\.txt$|CMakeFiles/|_CPack_Packages/)|^build[^/]*/' <<<"$files" || true)
[ -z "$strays" ] || fail "the archive holds build output or version control data:"$'\n'"$strays"

# Against the version control: all that it tracks, nothing that it ignores.
if command -v git >/dev/null && git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1 &&
  [ "$(git -C "$source" rev-parse --show-toplevel)" = "$(cd "$source" && pwd -P)" ]; then
  tracked=$(cd "$source" && git ls-files -z | xargs -0 -r ls -d 2>/dev/null | sort)
  missing=$(comm -23 <(echo "$tracked") <(echo "$files"))
  [ -z "$missing" ] || fail "tracked files missing from the archive:"$'\n'"$missing"
  kept=$(cd "$source" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r ls -d 2>/dev/null | sort -u)
  extra=$(comm -13 <(echo "$kept") <(echo "$files"))
  [ -z "$extra" ] || fail "files the tree ignores are in the archive:"$'\n'"$extra"
fi

# Two copies, two paths, two sets of file times; no epoch from the environment.
first=$work/one/$top
second=$work/second/at/a/longer/path/$top
mkdir -p "$(dirname "$first")" "$(dirname "$second")"
tar -xzf "$archive" -C "$(dirname "$first")"
tar -xzf "$archive" -C "$(dirname "$second")"
find "$second" -exec touch {} +
# The first is built in its own build/, as the README has it, the second in a folder beside it.
for tree in "$first:$first/build" "$second:$second-build"; do
  built=${tree#*:}
  tree=${tree%%:*}
  quietly env -u SOURCE_DATE_EPOCH cmake -S "$tree" -B "$built"
  quietly env -u SOURCE_DATE_EPOCH cmake --build "$built" -j 8
  quietly env -u SOURCE_DATE_EPOCH "$cpack" -G DEB --config "$built/CPackConfig.cmake" \
    -B "$built/package"
  "$built/kalvimorena" --version | grep -qx "kalvimorena $version" ||
    fail "the program built from $tree does not tell version $version"
done
# Its entries in name order, each folder's after it, whatever order the tree's folders list them.
sorted=$(tar -C "$(dirname "$first")" --sort=name --exclude="$top/build" -cf - "$top" | tar -t)
[ "$(tar -tzf "$archive")" = "$sorted" ] || fail "the source archive's entries are not in name order"

# The copy at the other path, with its other file times, makes the same source archive again.
quietly env -u SOURCE_DATE_EPOCH "$cpack" --config "$second-build/CPackSourceConfig.cmake" \
  -B "$work/archive-again"
cmp -s "$archive" "$work/archive-again/$top.tar.gz" || {
  diffoscope --text - "$archive" "$work/archive-again/$top.tar.gz" >&2 || true
  fail "the source archive made from its own copy differs from it"
}

arch=$(dpkg --print-architecture)
one=$first/build/package/kalvimorena_${version}_$arch.deb
two=$second-build/package/kalvimorena_${version}_$arch.deb
if ! cmp -s "$one" "$two"; then
  diffoscope --text - "$one" "$two" >&2 || true
  fail "the two builds made different packages"
fi

# Dated by the changelog, as dpkg-parsechangelog reads its latest entry: the package's members
# and every file in it.
epoch=$(dpkg-parsechangelog -l "$source/docs/changelog" -S Timestamp)
expected=$(TZ=UTC date -d "@$epoch" '+%b %-d %H:%M %Y')
dates=$(TZ=UTC ar tv "$one" | awk '{ print $4, $5, $6, $7 }' | sort -u)
[ "$dates" = "$expected" ] || fail "the package's members are dated"$'\n'"$dates"$'\n'"not $expected"
expected=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
dates=$(dpkg-deb --fsys-tarfile "$one" | tar -tv --utc --full-time | awk '{ print $4, $5 }' | sort -u)
[ "$dates" = "$expected" ] || fail "the package's files are dated"$'\n'"$dates"$'\n'"not $expected"
echo "release test: passed"
