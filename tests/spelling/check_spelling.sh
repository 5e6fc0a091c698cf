#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_spelling.sh DUMP KNOWN DICTIONARY: runs DUMP, which writes texts one a line in UTF-8,
# through hunspell's DICTIONARY (cs_CZ or en_US), and fails when hunspell does not know a word
# that the list KNOWN does not name, or when KNOWN names a word hunspell knows or the texts no
# longer hold.
set -euo pipefail
dump=$1 known=$2 dictionary=$3
export LC_ALL=C

# Each dictionary's Debian package, and a word it must reject so that the check below can fail
# at all: Czech without its diacritics, English spelt the British way.
case $dictionary in
  cs_CZ) package=hunspell-cs canary=zivote ;;
  en_US) package=hunspell-en-us canary=colour ;;
  *) echo "no such dictionary here: $dictionary" >&2; exit 1 ;;
esac
if ! command -v hunspell >/dev/null; then
  echo "hunspell is missing: install the Debian packages hunspell and $package" >&2
  exit 1
fi
if ! found=$(echo "$canary" | hunspell -d "$dictionary" -i UTF-8 -l) || [ "$found" != "$canary" ]; then
  echo "hunspell's $dictionary dictionary is missing or knows every word: install $package" >&2
  exit 1
fi

texts=$("$dump")
[ -n "$texts" ] || { echo "$dump wrote no texts" >&2; exit 1; }
unknown=$(printf '%s\n' "$texts" | hunspell -d "$dictionary" -i UTF-8 -l | sort -u)
allowed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$known" | sort -u)

status=0
misspelt=$(comm -23 <(printf '%s\n' "$unknown") <(printf '%s\n' "$allowed") | sed '/^$/d')
if [ -n "$misspelt" ]; then
  echo "Words hunspell's $dictionary dictionary does not know:" >&2
  printf '%s\n' "$misspelt" | while read -r word; do
    printf '  %s    in: %s\n' "$word" "$(printf '%s\n' "$texts" | grep -F -m 1 -- "$word")" >&2
  done
  status=1
fi
stale=$(comm -13 <(printf '%s\n' "$unknown") <(printf '%s\n' "$allowed") | sed '/^$/d')
if [ -n "$stale" ]; then
  echo "$known names words the texts do not hold or hunspell knows:" >&2
  printf '  %s\n' $stale >&2
  status=1
fi
exit $status
