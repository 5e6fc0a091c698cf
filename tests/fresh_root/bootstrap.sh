#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's two set-up commands as a new user meets them: in a freshly bootstrapped Debian 12
# (bookworm) root that holds only what mmdebstrap's minbase has and cmake, g++, git and make.
# A clean clone of this repository's HEAD is copied in; there the first command must build the
# program and start it, and the program must draw its menu and end on "0"; in a second fresh
# root, so that neither relies on the other, the test command must pass (inside.sh). It takes
# many minutes and the network; the test command never runs it. It installs mmdebstrap where
# it is missing.
#
#   bash tests/fresh_root/bootstrap.sh [--mode root|unshare|...]
#
# The packages come from the mirrors this machine's apt uses. The mode is mmdebstrap's: root
# when run as root, unshare otherwise, unless given.
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=auto
if [ "${1-}" = --mode ]; then
  mode=$2
  shift 2
fi
if [ $# -gt 0 ]; then
  echo "usage: bash tests/fresh_root/bootstrap.sh [--mode MODE]" >&2
  exit 2
fi
if [ "$mode" = auto ]; then
  mode=unshare
  [ "$(id -u)" -ne 0 ] || mode=root
fi

source tools/install_packages.sh
install_packages mmdebstrap

# This machine's Debian archive and security archive, as apt knows them.
mirror_of() {
  apt-get indextargets --format '$(REPO_URI)' "Label: $1" 'Identifier: Packages' | head -n 1
}
archive=$(mirror_of Debian)
security=$(mirror_of Debian-Security)
if [ -z "$archive" ]; then
  echo "this machine's apt names no Debian archive to bootstrap from" >&2
  exit 1
fi
sources=("deb $archive bookworm main" "deb $archive bookworm-updates main")
[ -z "$security" ] || sources+=("deb $security bookworm-security main")

work=$(mktemp -d "${TMPDIR:-/tmp}/kalvimorena_fresh_root.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout . "$work/kalvimorena"
git -C "$work/kalvimorena" checkout --quiet --detach "$(git rev-parse HEAD)"
echo "fresh root: bookworm, mode $mode, from ${sources[*]}; commit $(git rev-parse --short HEAD)"

# The root's own environment: what a login shell of root on a new machine has, no more.
for command in first second; do
  inside='chroot "$1" env -i HOME=/root TERM=xterm-256color \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash /root/kalvimorena/tests/fresh_root/inside.sh '"$command"
  mmdebstrap --mode="$mode" --variant=minbase --include=cmake,g++,git,make \
    --customize-hook="copy-in $work/kalvimorena /root" \
    --customize-hook="$inside" \
    bookworm /dev/null "${sources[@]}"
done
echo "fresh root: passed"
