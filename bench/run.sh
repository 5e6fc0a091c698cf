#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmark: installs dialog (the yardstick) and the build's packages when they are missing,
# builds the program and the benchmark in an optimised build, and runs it.
#
#   bash bench/run.sh [BUILD_DIR] [--runs N]     (BUILD_DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi

source tools/install_packages.sh
install_packages "${build_packages[@]}" dialog

cmake -S . -B "$build" -DKALVIMORENA_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target kalvimorena kalvimorena_bench
"$build/bench/kalvimorena_bench" --dialog "$(command -v dialog)" "$@"
