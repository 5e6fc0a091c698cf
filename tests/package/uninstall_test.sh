#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The uninstall target takes an install from a build tree away again:
#
#   uninstall_test.sh CMAKE CPACK BUILD_DIR
#
# - `cmake --install --prefix P` into an empty P (the program, its manual pages, messages and
#   documents, its menu entry, metainfo, icon and bash completion), then the uninstall target:
#   nothing is left under P;
# - with DESTDIR, into a root where one of the install's folders (games/) is there already and
#   empty, installed twice and a package made by cpack in between (its staging rewrites
#   install_manifest.txt): the folder that was there stays, all else under the root goes; an
#   uninstall given another DESTDIR is refused;
# - uninstall once more: nothing to do, and it says so.
set -euo pipefail

cmake=$1 cpack=$2 build=$3

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh" uninstall

# What is under a folder, the folder itself left out.
contents() { (cd "$1" && find . -mindepth 1 | sort); }

prefix=$work/prefix
mkdir "$prefix"
quietly env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix"
[ -x "$prefix/games/kalvimorena" ] || fail "the install put no program into $prefix/games"
# The desktop's and the shell's files too, each in a folder of its own that the install made.
for file in applications/kalvimorena.desktop metainfo/invalid.kalvimorena.kalvimorena.metainfo.xml \
  icons/hicolor/scalable/apps/kalvimorena.svg bash-completion/completions/kalvimorena; do
  [ -f "$prefix/share/$file" ] || fail "the install put no share/$file into $prefix"
done
quietly env -u DESTDIR "$cmake" --build "$build" --target uninstall
left=$(contents "$prefix")
[ -z "$left" ] || fail "left under the prefix after uninstall:"$'\n'"$left"

root=$work/root
mkdir -p "$root/usr/local/games"
for _ in 1 2; do
  DESTDIR=$root quietly "$cmake" --install "$build" --prefix /usr/local
done
quietly "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package"
[ -f "$root/usr/local/share/man/man6/kalvimorena.6.gz" ] || fail "no manual page under DESTDIR"
# Another DESTDIR than the install's is refused, and nothing is removed.
if DESTDIR=$work/elsewhere "$cmake" --build "$build" --target uninstall >"$work/step.log" 2>&1; then
  fail "the uninstall took DESTDIR=$work/elsewhere for the install's $root"
fi
[ -f "$root/usr/local/share/man/man6/kalvimorena.6.gz" ] || fail "a refused uninstall removed files"
DESTDIR=$root quietly "$cmake" --build "$build" --target uninstall
left=$(contents "$root")
[ "$left" = $'./usr\n./usr/local\n./usr/local/games' ] ||
  fail "left under DESTDIR after uninstall (./usr/local/games was there before):"$'\n'"$left"

again=$("$cmake" --build "$build" --target uninstall 2>&1) || fail "a second uninstall failed:"$'\n'"$again"
grep -q "Nothing to uninstall" <<<"$again" || fail "a second uninstall said:"$'\n'"$again"
echo "uninstall test: passed"
