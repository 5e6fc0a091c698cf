// SPDX-License-Identifier: MIT
// A length-counted text of single-byte characters of the cells' code page (437, or 852 in full
// Czech; text/code_page.h), at most 255 long.
#pragma once

#include <cstdint>
#include <string_view>

namespace text {

struct Text {
  static constexpr int kCapacity = 255;

  std::uint8_t length = 0;
  char chars[kCapacity] = {};

  constexpr Text() = default;

  constexpr std::string_view View() const { return {chars, length}; }
  constexpr operator std::string_view() const { return View(); }

  // Appending past the capacity drops the excess, as a fixed-length string does.
  constexpr void Append(char ch) {
    if (length < kCapacity) chars[length++] = ch;
  }
  constexpr void Append(std::string_view text) {
    for (char ch : text) Append(ch);
  }
};

}  // namespace text
