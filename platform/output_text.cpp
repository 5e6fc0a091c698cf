// SPDX-License-Identifier: MIT
#include "platform/output_text.h"

#include <cstring>

#include "text/code_page.h"
#include "text/utf8.h"

namespace platform {

// Maps cell bytes to characters, then to the output's set, stopping early when room runs short, so
// callers loop on the returned count.
std::size_t EncodeOutputText(const std::uint8_t* text, std::size_t length, CharsetEncoder* encoder,
                             char* out, std::size_t room, std::size_t& stored) {
  stored = 0;
  std::size_t taken = 0;
  const char32_t* characters = text::CellCharacters();
  // Checking for the longest form before taking a byte means none is cut; a smaller `room` would
  // take nothing and keep callers looping.
  while (taken < length && room - stored >= kMaxCharacterBytes) {
    const std::uint8_t byte = text[taken++];
    // Controls bypass the table: 0x0A stays U+000A whatever the table holds there.
    const char32_t code = byte < 0x20 || byte == 0x7F ? byte : characters[byte];
    const EncodedCharacter character =
        encoder != nullptr ? encoder->EncodeOrSubstitute(code) : text::EncodeUtf8(code);
    std::memcpy(out + stored, character.bytes, character.length);
    stored += character.length;
  }
  return taken;
}

}  // namespace platform
