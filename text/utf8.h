// SPDX-License-Identifier: MIT
// Reading UTF-8: the program's texts are written in it and converted to code page 437 at
// compile time, and the tests read terminal output with the same routine.
//
// Only the form of a sequence is checked, a lead byte and its continuation bytes: overlong
// forms and surrogates decode like any other character.
#pragma once

#include <cstddef>
#include <string_view>

namespace text {

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;  // in bytes, 1..4; 0 when no whole sequence starts there
};

// The character whose sequence starts at text[at].
constexpr Utf8Character DecodeUtf8At(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {};
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t continuation = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    code = lead & 0x1F;
    continuation = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    code = lead & 0x0F;
    continuation = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    code = lead & 0x07;
    continuation = 3;
  } else {
    return {};
  }
  if (continuation >= text.size() - at) return {};
  for (std::size_t k = 1; k <= continuation; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, continuation + 1};
}

}  // namespace text
