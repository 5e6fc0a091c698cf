// SPDX-License-Identifier: MIT
#include "support/cp437_text.h"

#include "support/utf8.h"
#include "text/cp437.h"

namespace testing_support {

std::string Cp437(std::string_view utf8) {
  std::string out;
  for (const char32_t code : DecodeUtf8Replacing(utf8)) {
    const int byte = code < 0x80 ? static_cast<int>(code) : text::Cp437FromUnicode(code);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace testing_support
