// SPDX-License-Identifier: MIT
// Code page 437 and code page 852 bytes of a UTF-8 text, for writing expectations as they read.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// Characters that code page 437 lacks, and bytes that are no UTF-8, become '?', which no
// expectation should contain.
std::string Cp437(std::string_view utf8);
std::string Cp852(std::string_view utf8);

}  // namespace testing_support
