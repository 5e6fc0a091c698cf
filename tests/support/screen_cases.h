// SPDX-License-Identifier: MIT
// Whole-screen cases of the program in a text set: the golden file a screen is held to and the
// keys that lead to it, run over the test host.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/screen_grid.h"

namespace testing_support {

struct ScreenCase {
  const char* golden;  // the file in tests/screens/
  std::vector<std::string> bursts;
  bool formAlone;  // the entry form run by itself, which returns with its diagnostic line shown
};

void PrintTo(const ScreenCase& test, std::ostream* out);  // for test names in failure messages

// The screen after the case's keys, in the text set in force: the program run from its start
// until the keys run out, or the entry form alone until it returns.
ScreenImage ScreenAfter(const ScreenCase& test);

}  // namespace testing_support
