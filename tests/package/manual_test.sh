#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages in every locale: man formats a page for the device the locale's character set
# has, -Tascii in the C locale (a user made by useradd has no other), -Tlatin1, -Tutf8.
#
#   manual_test.sh PAGE...
#
# For each page: groff, every warning on, warns of nothing on any of the three devices; the
# ASCII rendering has the words of the UTF-8 one with the diacritics taken off (the low quotes
# „ ‚ as plain " ', as the ASCII device shows the high ones); and the UTF-8 rendering keeps
# its letters ("V minulém životě").
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh" manual

# A page's text, one word a line, without the terminal's bold and underline. -k: the Czech page
# is UTF-8, as its first line says.
words() {
  groff -k -man -T"$1" -P-c -P-b -P-o -P-u "$2" | tr -s ' \n' '\n\n'
}

for page in "$@"; do
  for device in ascii latin1 utf8; do
    warnings=$(groff -k -man -T"$device" -ww -z "$page" 2>&1) || fail "groff -T$device cannot format $page"
    [ -z "$warnings" ] || fail "groff -T$device warns about $page:"$'\n'"$warnings"
  done
  words ascii "$page" >"$work/ascii"
  words utf8 "$page" >"$work/utf8"
  grep -q 'životě' "$work/utf8" || fail "the UTF-8 rendering of $page lost its diacritics"
  LC_ALL=C.UTF-8 sed 's/„/"/g; s/‚/'\''/g' "$work/utf8" |
    LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT >"$work/stripped" ||
    fail "the UTF-8 rendering of $page has a character with no ASCII form"
  difference=$(diff "$work/stripped" "$work/ascii") ||
    fail "the ASCII rendering of $page differs from the UTF-8 one without diacritics:"$'\n'"$difference"
done
echo "manual test: passed"
