// SPDX-License-Identifier: MIT
// UTF-8 both ways: the program's texts are written in it and converted to the program's code
// pages (437, 852) at compile time, the terminal and the printers are sent it, and the tests
// read terminal output with the same routines.
//
// Only the form of a sequence is checked, a lead byte and its continuation bytes: overlong
// forms and surrogates decode like any other character.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The UTF-8 form of a character, 1..4 bytes.
struct Utf8Bytes {
  std::uint8_t length = 0;
  char bytes[4] = {};
};

constexpr Utf8Bytes EncodeUtf8(char32_t code) {
  Utf8Bytes out;
  if (code < 0x80) {
    out.length = 1;
    out.bytes[0] = static_cast<char>(code);
  } else if (code < 0x800) {
    out.length = 2;
    out.bytes[0] = static_cast<char>(0xC0 | (code >> 6));
    out.bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out.length = 3;
    out.bytes[0] = static_cast<char>(0xE0 | (code >> 12));
    out.bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out.bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out.length = 4;
    out.bytes[0] = static_cast<char>(0xF0 | (code >> 18));
    out.bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out.bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out.bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace text
