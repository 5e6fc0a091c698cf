// SPDX-License-Identifier: MIT
#include "keys/typed_text.h"

#include "text/latin_fold.h"
#include "text/code_page.h"

namespace keys {

bool Utf8Assembler::Start(std::uint8_t lead) {
  nextLow_ = 0x80;
  if (lead >= 0xC2 && lead <= 0xDF) {
    codePoint_ = lead & 0x1F;
    continuationsLeft_ = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    codePoint_ = lead & 0x0F;
    continuationsLeft_ = 2;
    if (lead == 0xE0) nextLow_ = 0xA0;  // overlong
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    codePoint_ = lead & 0x07;
    continuationsLeft_ = 3;
    if (lead == 0xF0) nextLow_ = 0x90;  // overlong
  } else {
    return false;
  }
  return true;
}

Utf8Assembler::Step Utf8Assembler::Next(std::uint8_t byte) {
  if (byte < nextLow_ || byte > 0xBF) return Step::kMalformed;
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  nextLow_ = 0x80;
  return --continuationsLeft_ > 0 ? Step::kMore : Step::kComplete;
}

int TypedCharacter(char32_t code) {
  const int byte = text::CellByteFor(code);
  if (byte >= 0) return byte;
  const char letter = text::BaseLetter(code);
  return letter != 0 ? letter : -1;
}

}  // namespace keys
