// SPDX-License-Identifier: MIT
// The program's text (in the cells' code page: 437, or 852 with every diacritic) in the
// character set of an output: UTF-8, or a set that iconv writes. The one way there for standard
// output and for every printer but a device in code page 437, which takes the cells' bytes as
// they are or folded from code page 852 (printer_charset.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/charset.h"

namespace platform {

// Encodes `text` into `out`, which holds `room` bytes (at least kMaxCharacterBytes), as far as
// the forms of whole bytes fit, and returns how many of the text's bytes it took; `stored` is
// set to the bytes written. Each byte is its character in UTF-8 where `encoder` is null, else as
// `encoder` writes it (a character the set lacks as its letter without the diacritic, or "?").
// Control bytes (a line's end) stay the same controls in the set. The text is not ended: the
// caller asks the encoder to Finish where its text ends.
std::size_t EncodeOutputText(const std::uint8_t* text, std::size_t length, CharsetEncoder* encoder,
                             char* out, std::size_t room, std::size_t& stored);

}  // namespace platform
