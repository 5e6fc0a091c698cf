// SPDX-License-Identifier: MIT
#include "support/cp437_text.h"

#include "support/utf8.h"
#include "text/cp852.h"

namespace testing_support {

namespace {

template <int (*FromUnicode)(char32_t)>
std::string InCodePage(std::string_view utf8) {
  std::string out;
  for (const char32_t code : DecodeUtf8Replacing(utf8)) {
    // Codes below 0x80 stay as they are and only the rest go through the lookup; its negative
    // answer becomes '?', so each decoded character gives exactly one byte.
    const int byte = code < 0x80 ? static_cast<int>(code) : FromUnicode(code);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace

std::string Cp437(std::string_view utf8) {
  return InCodePage<text::Cp437FromUnicode>(utf8);
}

std::string Cp852(std::string_view utf8) {
  return InCodePage<text::Cp852FromUnicode>(utf8);
}

}  // namespace testing_support
