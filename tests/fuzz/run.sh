#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs each for the given number of seconds, 5 by default, from its seed
# corpus here and what earlier runs found. Fails when a target finds a fault; the input that
# shows it is left in build-fuzz/fuzz-artifacts/.
#
#   bash tests/fuzz/run.sh           the short run of the test command
#   bash tests/fuzz/run.sh 600       ten minutes for each target
set -euo pipefail
seconds=${1:-5}
cd "$(dirname "$0")/../.."

source tools/install_packages.sh
# Debian 12's clang with its sanitizer and libFuzzer runtimes; the tests' libraries, which the
# fuzz targets' tree configures with.
install_packages "${build_packages[@]}" libgtest-dev libvterm-dev clang-14 libclang-rt-14-dev

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKALVIMORENA_TESTS=ON -DKALVIMORENA_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets

mkdir -p "$build/fuzz-artifacts"
for target in key_decoder line_input program; do
  found="$build/fuzz-corpus/$target"  # new inputs go here; the seeds stay as they are
  log="$build/fuzz-$target.log"
  mkdir -p "$found"
  if ! "$build/tests/fuzz/${target}_fuzz" "$found" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz $target: FAILED (log $log)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $target: $runs runs in ${seconds} s, nothing found"
done
