#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A translator's layout, po/LINGUAS and po/POTFILES.in:
#
#   translations_test.sh CPACK SOURCE_DIR BUILD_DIR
#
# - POTFILES.in lists every source of the program with a message marked for translation: the
#   template from the listed sources holds the same messages as one from all of them;
# - the template's Report-Msgid-Bugs-To is the maintainers' address, the package's contact;
# - in a copy of the tree (its source archive), a new language is po/sk.po (here the Czech one
#   with its Language changed) and a line "sk" in po/LINGUAS, nothing else: the build compiles
#   an sk catalogue and the install puts it in share/locale/sk/LC_MESSAGES.
set -euo pipefail

cpack=$1 source=$2 build=$3

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh" translations

# The messages of a template made from the sources given, as the build makes it, without the
# header's date.
messages() {
  (cd "$source" && xgettext --language=C++ --from-code=UTF-8 --keyword=Translated \
    --keyword=ForTranslation --keyword=Complain --no-location --sort-output -o - "$@") |
    grep -v '^"POT-Creation-Date: ' || true
}
listed=$(grep -v '^[[:space:]]*\(#\|$\)' "$source/po/POTFILES.in")
everything=$(cd "$source" && find . \( -path ./tests -o -path ./bench -o -path './build*' -o -path ./.git \) \
  -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
# shellcheck disable=SC2086
[ "$(messages $listed)" = "$(messages $everything)" ] ||
  fail "po/POTFILES.in misses sources with messages:"$'\n'"$(diff <(messages $listed) <(messages $everything))"
# shellcheck disable=SC2086
grep -q '^msgid "[^"]' <<<"$(messages $listed)" || fail "no messages in the sources po/POTFILES.in lists"

contact=$(sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
address=$(sed -n 's/^"Report-Msgid-Bugs-To: \(.*\)\\n"$/\1/p' "$source/po/kalvimorena.pot")
[ -n "$address" ] && [[ $contact == *"<$address>" ]] ||
  fail "the template's Report-Msgid-Bugs-To is '$address', the package's contact '$contact'"

quietly "$cpack" --config "$build/CPackSourceConfig.cmake" -B "$work/archive"
tar -xzf "$work"/archive/kalvimorena-*.tar.gz -C "$work"
tree=$(echo "$work"/kalvimorena-*/)
tree=${tree%/}
sed 's/^"Language: cs\\n"$/"Language: sk\\n"/' "$tree/po/cs.po" >"$tree/po/sk.po"
grep -qx '"Language: sk\\n"' "$tree/po/sk.po" || fail "po/cs.po has no Language: cs line"
echo sk >>"$tree/po/LINGUAS"

quietly cmake -S "$tree" -B "$tree/build"
quietly cmake --build "$tree/build" -j 8
DESTDIR=$work/root quietly cmake --install "$tree/build" --prefix /usr
for language in cs sk; do
  catalogue=$work/root/usr/share/locale/$language/LC_MESSAGES/kalvimorena.mo
  [ -f "$catalogue" ] || fail "no $language catalogue installed"
  grep -qx 'msgstr "chyba zápisu: %s"' <<<"$(msgunfmt "$catalogue")" ||
    fail "$catalogue does not hold the messages of po/$language.po"
done
echo "translations test: passed"
