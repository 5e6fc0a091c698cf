// SPDX-License-Identifier: MIT
// Typed lines on ConsoleIn: the line editor, and reading numbers and texts from its lines the
// way a text file is read. Each read may wait for keys, as GetKey does.
#pragma once

#include <cstdint>

#include "console/channels.h"
#include "text/text.h"

namespace console {

// A key that a typed line keeps: one with a character, not a control key (Enter, Backspace and
// Escape edit the line; the rest are dropped).
constexpr bool IsLineCharacter(std::uint8_t key) {
  return key >= 32 && key != 127;
}

std::int32_t ReadNumber(Channel channel);
text::Text ReadText(Channel channel, int maxLength);
void SkipLine(Channel channel);

// No line typed yet; for StartServices.
void ResetLineInput();

}  // namespace console
