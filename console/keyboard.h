// SPDX-License-Identifier: MIT
// Single key presses: the terminal's bytes decoded into PC key codes.
#pragma once

#include <cstdint>

namespace console {

// Waits for a key, no echo; a signal taken meanwhile may end or suspend the program. A key
// without a character comes in two parts: 0, then its scan code at the next call.
std::uint8_t GetKey();

// No key held or half decoded; for StartServices.
void ResetKeyboard();

}  // namespace console
