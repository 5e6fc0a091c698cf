#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program installed from a build tree, in one of two ways, checked as a user would meet it.
#
#   package_test.sh deb     CPACK BUILD_DIR CHECKER VERSION
#       builds the Debian package with `cpack -G DEB`, reads its control fields, has lintian
#       check it, unpacks it with `dpkg-deb -x` into a temporary root and checks the tree
#       under usr/;
#   package_test.sh install CMAKE BUILD_DIR CHECKER VERSION
#       `cmake --install` with DESTDIR and a prefix of its own, and checks the tree there.
#
# In both, the installed binary must answer --version, and CHECKER (the installed-program
# tests) runs it in a pseudo-terminal to the menu and out with "0".
set -euo pipefail

mode=$1 tool=$2 build=$3 checker=$4 version=$5

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/steps.sh" package

# The files under $root are exactly the program, its manual pages in English and Czech, its Czech
# messages, copyright and changelog, its menu entry, metainfo, icon and bash completion under
# $prefix, and each is what it should be.
check_tree() {
  local root=$1 prefix=$2
  local program="$root/$prefix/games/kalvimorena"
  local catalogue="$root/$prefix/share/locale/cs/LC_MESSAGES/kalvimorena.mo"
  local docs="$root/$prefix/share/doc/kalvimorena"
  local share="$root/$prefix/share"

  local expected actual
  expected=$(printf './%s\n' "$prefix/games/kalvimorena" "$prefix/share/doc/kalvimorena/changelog.gz" \
    "$prefix/share/applications/kalvimorena.desktop" \
    "$prefix/share/bash-completion/completions/kalvimorena" \
    "$prefix/share/doc/kalvimorena/copyright" \
    "$prefix/share/icons/hicolor/scalable/apps/kalvimorena.svg" \
    "$prefix/share/locale/cs/LC_MESSAGES/kalvimorena.mo" \
    "$prefix/share/man/cs/man6/kalvimorena.6.gz" "$prefix/share/man/man6/kalvimorena.6.gz" \
    "$prefix/share/metainfo/invalid.kalvimorena.kalvimorena.metainfo.xml" | LC_ALL=C sort)
  actual=$(cd "$root" && find . -not -type d | LC_ALL=C sort)
  [ "$actual" = "$expected" ] || fail "installed files are"$'\n'"$actual"$'\n'"not"$'\n'"$expected"
  [ -x "$program" ] || fail "$program is not executable"

  # Each page with the level mandoc checks it at: mandoc measures a line by its escaped form, so
  # a UTF-8 page's lines with accented letters near their end count as too long ("STYLE" notes);
  # the Czech page is checked up to warnings.
  local page manual level warnings
  for page in all:"$root/$prefix/share/man/man6/kalvimorena.6.gz" \
    warning:"$root/$prefix/share/man/cs/man6/kalvimorena.6.gz"; do
    level=${page%%:*}
    manual=${page#*:}
    gzip -t "$manual" || fail "$manual is not gzip data"
    gzip -dc "$manual" | grep -q '^\.TH KALVIMORENA 6 ' || fail "$manual has no KALVIMORENA(6) title"
    # Both formatters a system may show it with, every check on: not one finding. -k: the Czech
    # page is UTF-8, as its first line says.
    warnings=$(gzip -dc "$manual" | groff -k -man -Tutf8 -ww -z 2>&1) ||
      fail "groff cannot format $manual"
    [ -z "$warnings" ] || fail "groff warns about $manual:"$'\n'"$warnings"
    warnings=$(mandoc -Tlint -W "$level" "$manual" 2>&1) &&
      [ -z "$warnings" ] || fail "mandoc finds in $manual:"$'\n'"$warnings"
  done
  grep -qx 'msgstr "chyba zápisu: %s"' <<<"$(msgunfmt "$catalogue")" ||
    fail "$catalogue holds no Czech messages"

  # The changelog's latest entry is this version, and the licence is the MIT one.
  local latest
  latest=$(gzip -dc "$docs/changelog.gz" | head -n 1)
  [[ $latest == "kalvimorena ($version) "* ]] || fail "the changelog begins with '$latest'"
  grep -qx 'License: Expat' "$docs/copyright" || fail "$docs/copyright names no Expat (MIT) licence"
  grep -qF 'Permission is hereby granted, free of charge' "$docs/copyright" ||
    fail "$docs/copyright lacks the licence's text"

  check_desktop "$share" "$program" "$version"

  local answer
  answer=$("$program" --version </dev/null) || fail "$program --version failed"
  [ "${answer%%$'\n'*}" = "kalvimorena $version" ] || fail "$program --version said '$answer'"
  # An answer that cannot be written is a failure, not an answer.
  local status=0
  "$program" --help >/dev/full 2>/dev/null || status=$?
  [ $status -eq 1 ] || fail "$program --help into a full disk exited with $status"

  KALVIMORENA_BINARY=$program "$checker" || fail "the installed program in a terminal"
}

# The desktop's and the shell's files under $share: a menu entry and metainfo that their
# validators pass, naming each other, the icon and the program; an SVG icon; and a completion
# that bash-completion finds and that offers every option of the help's table.
check_desktop() {
  local share=$1 program=$2 version=$3
  local entry="$share/applications/kalvimorena.desktop"
  local metainfo="$share/metainfo/invalid.kalvimorena.kalvimorena.metainfo.xml"
  local icon="$share/icons/hicolor/scalable/apps/kalvimorena.svg"
  local findings
  findings=$(desktop-file-validate "$entry" 2>&1) && [ -z "$findings" ] ||
    fail "desktop-file-validate on $entry:"$'\n'"$findings"
  local key
  for key in Type=Application Exec=kalvimorena Icon=kalvimorena Terminal=true Name= 'Name\[cs\]=' \
    Comment= 'Comment\[cs\]=' 'Categories=Game;'; do
    grep -q "^$key" "$entry" || fail "$entry has no line ${key//\\/}"
  done
  findings=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli validate on $metainfo:"$'\n'"$findings"
  local field
  for field in '<launchable type="desktop-id">kalvimorena.desktop</launchable>' \
    '<project_license>MIT</project_license>' '<binary>kalvimorena</binary>' \
    "<release version=\"$version\" " '<summary xml:lang="cs">' '<p xml:lang="cs">' \
    '<content_rating type="oars-1.1"'; do
    grep -qF "$field" "$metainfo" || fail "$metainfo has no $field"
  done
  xmllint --noout "$icon" 2>/dev/null || fail "$icon is not well-formed XML"
  [ "$(xmllint --xpath 'local-name(/*)' "$icon")" = svg ] || fail "$icon is no SVG image"

  # Each line, after "kalvimorena ", and what the completion offers there.
  local line expected offered
  while IFS='|' read -r line expected; do
    offered=$(bash "$here/complete.sh" "$share" "$line" | tr '\n' ' ') ||
      fail "completing 'kalvimorena $line'"
    [ "$offered" = "$expected" ] ||
      fail "'kalvimorena $line' completes to '$offered', not '$expected'"
  done <<'CASES'
--di|--diacritics 
--re|--reading 
--lang|--language= 
--language=|cs en 
--language=c|cs 
--language |cs en 
--reading |
--reading 17.11.1989 |
--diacritics --reading 17.11.1989 Jan|
CASES
  local options option
  options=$(bash "$here/complete.sh" "$share" -) || fail "completing 'kalvimorena -'"
  for option in $("$program" --help | grep -oE '^ +(-[A-Za-z], )?--[a-z]+' | grep -oE -- '-[-a-zA-Z]+'); do
    grep -qx -- "$option=\?" <<<"$options" || fail "the completion does not offer $option"
  done
}

case $mode in
  deb)
    quietly "$tool" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out"
    packages=("$work"/out/*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made ${packages[*]}"
    deb=${packages[0]}
    arch=$(dpkg --print-architecture)
    [ "$(basename "$deb")" = "kalvimorena_${version}_${arch}.deb" ] ||
      fail "package file named $(basename "$deb")"

    field() { dpkg-deb --field "$deb" "$1"; }
    [ "$(field Package)" = kalvimorena ] || fail "Package: $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
    [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
    [ "$(field Section)" = games ] || fail "Section: $(field Section)"
    # The libraries the binary needs, as the system's packages provide them.
    depends=$(field Depends)
    names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
    for needed in libc6 'libtinfo6 libncursesw6 libncurses6'; do
      found=no
      for library in $needed; do
        grep -qxF "$library" <<<"$names" && found=yes
      done
      [ $found = yes ] || fail "Depends lacks ${needed// / or }: $depends"
    done

    # Debian's own checks of a package, the pedantic ones shown too: no error, no warning, and
    # no info either, as lintian reports missing hardening and needless sections as infos.
    # KALVIMORENA_LINTIAN_SUPPRESS names the tags a build cannot meet by its kind.
    suppress=()
    [ -z "${KALVIMORENA_LINTIAN_SUPPRESS-}" ] || suppress=(--suppress-tags "$KALVIMORENA_LINTIAN_SUPPRESS")
    findings=$(lintian --fail-on error,warning,info --pedantic --display-info "${suppress[@]}" \
      "$deb" 2>&1) ||
      fail "lintian on $(basename "$deb"):"$'\n'"$findings"

    dpkg-deb -x "$deb" "$work/root"
    check_tree "$work/root" usr
    ;;
  install)
    DESTDIR="$work/root" quietly "$tool" --install "$build" --prefix /opt/kalvimorena-test
    check_tree "$work/root" opt/kalvimorena-test
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "package test ($mode): passed"
