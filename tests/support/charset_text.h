// SPDX-License-Identifier: MIT
// Text in other character sets, for the tests' own expectations and for a terminal emulator
// that reads UTF-8 only: through iconv, one character at a time, apart from the program's code.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// UTF-8 text in the set; a character the set lacks fails the test.
std::string InCharset(const std::string& charset, std::string_view utf8);
// Text of a single-byte set in UTF-8; a byte the set has no character for becomes U+FFFD.
std::string FromCharset(const std::string& charset, std::string_view bytes);

}  // namespace testing_support
