#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs in a fresh root that bootstrap.sh made, from the clean clone in /root/kalvimorena, one of
# the README's set-up commands, as it stands there: `first` runs the first in a terminal up to
# the main menu and out with "0"; `second` runs the second. The terminal is util-linux's script, part
# of every Debian system, so nothing is installed for the driving that could hide a missing
# step.
set -euo pipefail
cd /root/kalvimorena

mapfile -t commands < <(sed -n '/^## Set-up on a fresh machine/,/^## /s/^    //p' README.md)
if [ ${#commands[@]} -ne 2 ]; then
  echo "the README's set-up shows ${#commands[@]} commands, not 2" >&2
  exit 1
fi

if [ "${1-}" = second ]; then
  echo "fresh root: ${commands[1]}"
  exec bash -c "${commands[1]}"
fi

# ---- The first command, in an 80x25 terminal ----
echo "fresh root: ${commands[0]}"
typescript=/root/first-command.typescript
keys=$(mktemp -u)
mkfifo "$keys"
script --quiet --flush --return --command "stty rows 25 cols 80; ${commands[0]}" "$typescript" \
  <"$keys" >/dev/null &
terminal=$!
exec 3>"$keys"  # the keyboard, open until the end so the terminal never sees its input end

# Installing and building come first; the menu's title is the sign the program is up.
waited=0
until grep -q 'Hlavni nabidka' "$typescript" 2>/dev/null; do
  if ! kill -0 $terminal 2>/dev/null || [ $waited -ge 3600 ]; then
    tail -n 40 "$typescript" >&2 || true
    echo "fresh root: no menu after ${waited} s" >&2
    exit 1
  fi
  sleep 1
  waited=$((waited + 1))
done
echo "fresh root: the menu after ${waited} s"
printf 0 >&3
status=0
wait $terminal || status=$?
exec 3>&-
if [ $status -ne 0 ]; then
  tail -n 40 "$typescript" >&2
  echo "fresh root: the program ended with status $status after 0" >&2
  exit 1
fi
echo "fresh root: the program ended with status 0"
grep -a '^Installing ' "$typescript" | tr -d '\r' | sed 's/^/fresh root: the first command: /' || true
