// SPDX-License-Identifier: MIT
// The bytes of one character in a character set: its UTF-8 (text/utf8.h), or its form in the
// set of a terminal, a locale or a printer, which a stateful set (ISO-2022-JP) begins with a
// shift sequence, and a set that holds a letter back writes after that letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text {

// The longest form of one character kept: four bytes (UTF-8, GB18030) and room for the shift
// sequence of a stateful set before it.
inline constexpr std::size_t kMaxCharacterBytes = 8;

struct EncodedCharacter {
  std::uint8_t length = 0;
  char bytes[kMaxCharacterBytes] = {};

  constexpr std::string_view View() const { return {bytes, length}; }

  // `more` after these bytes; false, and nothing appended, where they do not fit together.
  constexpr bool Append(const EncodedCharacter& more) {
    if (length + more.length > kMaxCharacterBytes) return false;
    for (std::uint8_t i = 0; i < more.length; ++i) bytes[length + i] = more.bytes[i];
    length = static_cast<std::uint8_t>(length + more.length);
    return true;
  }
};

}  // namespace text
