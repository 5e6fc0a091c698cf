#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program in build/ and starts it, installing first whatever the build needs that
# this machine lacks (Debian packages). Arguments go to the program: `bash run.sh --help`.
set -euo pipefail
cd "$(dirname "$0")"
source tools/install_packages.sh

install_packages "${build_packages[@]}"
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
exec build/kalvimorena "$@"
