// SPDX-License-Identifier: MIT
#include "support/colour_sequences.h"

namespace testing_support {

namespace {

// Scans terminal output for ESC [ sequences and keeps those that end in 'm' and carry a number in
// the colour ranges. The default-colour codes 39 and 49 lie outside those ranges, so they do not
// count.
bool SetsColour(int parameter) {
  return (parameter >= 30 && parameter <= 38) || (parameter >= 40 && parameter <= 48) ||
         (parameter >= 90 && parameter <= 97) || (parameter >= 100 && parameter <= 107);
}

}  // namespace

std::vector<std::string> ColourSequences(std::string_view bytes) {
  std::vector<std::string> found;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    // Parameter and intermediate bytes, then the final byte.
    std::size_t end = at + 2;
    while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) < 0x40 ||
                                  static_cast<unsigned char>(bytes[end]) > 0x7E)) {
      ++end;
    }
    // No final byte came, so the sequence is cut off. No later ESC [ is missed, since its '['
    // would have ended the scan.
    if (end == bytes.size()) break;
    if (bytes[end] != 'm') continue;
    const std::string_view parameters = bytes.substr(at + 2, end - at - 2);
    bool colour = false;
    int value = 0;
    bool digits = false;
    for (const char ch : parameters) {
      if (ch >= '0' && ch <= '9') {
        value = value * 10 + (ch - '0');
        digits = true;
        continue;
      }
      colour |= digits && SetsColour(value);
      value = 0;
      digits = false;
    }
    // No separator follows the last parameter: in "1;31" the ';' tests 1, and 31 is tested only
    // here.
    colour |= digits && SetsColour(value);
    if (colour) found.emplace_back(bytes.substr(at, end + 1 - at));
  }
  return found;
}

}  // namespace testing_support
