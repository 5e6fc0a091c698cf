#!/usr/bin/env bash
# The benchmark: installs dialog (the yardstick) when it is missing, builds the program and the
# benchmark in an optimised build, and runs it.
#
#   bash bench/run.sh [BUILD_DIR] [--runs N]     (BUILD_DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi

if ! command -v dialog >/dev/null; then
  echo "Installing dialog"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq dialog
fi

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target kalvimorena kalvimorena_bench
"$build/bench/kalvimorena_bench" --dialog "$(command -v dialog)" "$@"
