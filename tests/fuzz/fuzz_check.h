// SPDX-License-Identifier: MIT
// The fuzz targets' one way of failing: a message naming the broken rule, then abort, which
// libFuzzer reports as a crash and saves the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// On the checks that walk the whole screen: the fuzzer learns nothing from their comparisons,
// and tracing them would cost most of its time.
#define FUZZ_NOT_TRACED __attribute__((no_sanitize("coverage"), noinline))

inline void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", rule);
  std::abort();
}

}  // namespace fuzzing
