#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_spelling.sh DUMP KNOWN: runs DUMP, which writes texts one a line in UTF-8, through
# hunspell's Czech dictionary, and fails when hunspell does not know a word that the list KNOWN
# does not name, or when KNOWN names a word hunspell knows or the texts no longer hold.
set -euo pipefail
dump=$1 known=$2
export LC_ALL=C

if ! command -v hunspell >/dev/null; then
  echo "hunspell is missing: install the Debian packages hunspell and hunspell-cs" >&2
  exit 1
fi
# The dictionary must be there and must reject a word without its diacritics, so that the
# check below can fail at all.
if ! canary=$(echo "zivote" | hunspell -d cs_CZ -i UTF-8 -l) || [ "$canary" != "zivote" ]; then
  echo "hunspell's cs_CZ dictionary is missing or knows every word: install hunspell-cs" >&2
  exit 1
fi

texts=$("$dump")
[ -n "$texts" ] || { echo "$dump wrote no texts" >&2; exit 1; }
unknown=$(printf '%s\n' "$texts" | hunspell -d cs_CZ -i UTF-8 -l | sort -u)
allowed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$known" | sort -u)

status=0
misspelt=$(comm -23 <(printf '%s\n' "$unknown") <(printf '%s\n' "$allowed") | sed '/^$/d')
if [ -n "$misspelt" ]; then
  echo "Words hunspell's Czech dictionary does not know:" >&2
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
