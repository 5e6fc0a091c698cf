// SPDX-License-Identifier: MIT
#include "keys/typed_text.h"

#include "text/latin_fold.h"
#include "text/code_page.h"

namespace keys {

// Tries the character's own cell byte first, and only then its base letter, whose 0 becomes -1.
int TypedCharacter(char32_t code) {
  const int byte = text::CellByteFor(code);
  if (byte >= 0) return byte;
  const char letter = text::BaseLetter(code);
  return letter != 0 ? letter : -1;
}

}  // namespace keys
