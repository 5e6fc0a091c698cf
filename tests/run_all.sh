#!/usr/bin/env bash
# Installs whatever the tests need that this machine lacks, then builds and runs every test:
# once in a plain build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# gettext: msgfmt compiles the message catalogues; locales: the sources the tests compile their
# locales from; cups-daemon, cups-client and cups-filters: a real spooler with its text filter,
# for the printout through it.
packages=(cmake g++ make libgtest-dev libncurses-dev libvterm-dev pkg-config dpkg-dev groff-base
  clang-16 libclang-rt-16-dev gettext locales cups-daemon cups-client cups-filters)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing test dependencies: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKALVIMORENA_SANITIZE=ON

# The fuzz targets, a few seconds each, in their own clang build (build-fuzz).
bash tests/fuzz/run.sh 5
