// SPDX-License-Identifier: MIT
#include "support/readable_bytes.h"

namespace testing_support {

std::string ReadableBytes(std::string_view bytes) {
  std::string text;
  for (char ch : bytes) {
    // Where char is signed, bytes from 0x80 up would be negative and index kHex out of range;
    // unsigned, 0x9B splits into 9 and 11, giving "\x9B".
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == 0x1B) {
      text += "\\e";
    } else if (byte < 0x20 || byte >= 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    } else {
      text += ch;
    }
  }
  return text;
}

}  // namespace testing_support
