#!/usr/bin/env bash
# Compiles the locales the tests run in into FOLDER, for LOCPATH, from the system's locale
# sources (package locales); the system's own locales are left as they are.
#
#   make_locales.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
# name     source  character set
while read -r name source charset; do
  [ -d "$folder/$name" ] || localedef -i "$source" -f "$charset" "$folder/$name"
done <<'LOCALES'
cs_CZ.UTF-8 cs_CZ UTF-8
LOCALES
