#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every translation up to date with the sources:
#
#   translations_up_to_date.sh SOURCE_DIR XGETTEXT MSGMERGE MSGFMT OPTION... -- SOURCE...
#
# makes a template afresh from the SOURCEs with xgettext and the OPTIONs, as the build's
# kalvimorena_pot target does, merges it into a copy of each po/<language>.po that po/LINGUAS
# names, and fails when a message is then left untranslated or fuzzy: a message of the program
# would come out in English where the locale asks for that language.
set -euo pipefail

source=$1 xgettext=$2 msgmerge=$3 msgfmt=$4
shift 4
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
sources=("$@")

source "$(dirname "${BASH_SOURCE[0]}")/steps.sh" po
export LC_ALL=C

for program in "$xgettext" "$msgmerge" "$msgfmt"; do
  [ -x "$program" ] || fail "gettext's '$program' is missing: install the Debian package gettext"
done
[ ${#sources[@]} -gt 0 ] || fail "no sources with messages given"

(cd "$source" && "$xgettext" "${options[@]}" -o "$work/kalvimorena.pot" "${sources[@]}")
grep -q '^msgid "[^"]' "$work/kalvimorena.pot" || fail "the fresh template holds no messages"

# po/LINGUAS as the build reads it: blank-separated names, # begins a comment.
languages=$(sed 's/#.*//' "$source/po/LINGUAS" | tr -s ' \t' '\n\n' | sed '/^$/d')
[ -n "$languages" ] || fail "po/LINGUAS names no language"

status=0
for language in $languages; do
  merged=$work/$language.po
  "$msgmerge" --quiet --no-location --sort-output -o "$merged" "$source/po/$language.po" \
    "$work/kalvimorena.pot"
  statistics=$("$msgfmt" --statistics -o /dev/null "$merged" 2>&1)
  if [[ $statistics == *fuzzy* || $statistics == *untranslated* ]]; then
    echo "po/$language.po merged with a fresh template: $statistics" >&2
    attributes=$(dirname "$msgfmt")/msgattrib
    if [ -x "$attributes" ]; then
      echo "Fuzzy or untranslated there:" >&2
      "$attributes" --only-fuzzy --no-obsolete "$merged" | sed -n '/^#, fuzzy/,/^$/p' >&2
      "$attributes" --untranslated --no-obsolete "$merged" | sed '1,/^$/d' >&2
    fi
    status=1
  fi
done
[ $status -eq 0 ] && echo "translations up to date: $(echo $languages)"
exit $status
