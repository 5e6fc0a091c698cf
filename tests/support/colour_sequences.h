// SPDX-License-Identifier: MIT
// The colour parameters of the SGR sequences among bytes sent to a terminal, for checking that a
// screen without colour gets none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Every SGR sequence (ESC [ ... m) in `bytes` that sets a colour: a parameter 30-38, 40-48,
// 90-97 or 100-107 (38 and 48 introduce 256-colour and RGB colours). Each as it was sent.
std::vector<std::string> ColourSequences(std::string_view bytes);

}  // namespace testing_support
