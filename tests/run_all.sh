#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs whatever the tests need that this machine lacks, then builds and runs every test:
# once in a plain build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/install_packages.sh

# The build's packages, and the tests': GoogleTest; libvterm for the pseudo-terminal tests;
# dpkg-dev and file for the package's dependencies (dpkg-shlibdeps), lintian to check it,
# diffoscope-minimal to show where two builds of it differ, groff and mandoc to check the manual
# pages; desktop-file-utils, appstream, libxml2-utils and bash-completion to check the menu entry,
# the metainfo, the icon and the completion; clang 14 with its sanitizer and libFuzzer runtimes
# for the fuzz targets; locales: the sources the tests compile their locales from; cups (the
# scheduler, with the cups-driverd that makes a queue's PPD from a driver), cups-client and
# cups-filters: a real spooler with its text filter, for the printout through it; hunspell with
# hunspell-cs and hunspell-en-us, its Czech and English dictionaries, for the spelling of the
# texts in full Czech and in English.
install_packages "${build_packages[@]}" \
  libgtest-dev libvterm-dev dpkg-dev file lintian diffoscope-minimal groff-base mandoc \
  desktop-file-utils appstream libxml2-utils bash-completion \
  clang-14 libclang-rt-14-dev locales cups cups-client cups-filters hunspell hunspell-cs \
  hunspell-en-us

jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

# The plain build also compiles the benchmark, so it keeps building; it is never run here.
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVIMORENA_TESTS=ON -DKALVIMORENA_BENCH=ON
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKALVIMORENA_SANITIZE=ON -DKALVIMORENA_TESTS=ON

# The fuzz targets, a few seconds each, in their own clang build (build-fuzz).
bash tests/fuzz/run.sh 5
