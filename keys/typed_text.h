// SPDX-License-Identifier: MIT
// Typed text: the code each typed character stands for in the code page the cells hold (437,
// or 852 with every diacritic). The characters are put together from UTF-8 by text/utf8.h.
#pragma once

namespace keys {

// The code a typed character stands for in the cells' code page: its own, or for a Latin
// letter that the code page lacks, its letter without the diacritic (ř as r in code page 437,
// ñ as n in code page 852). -1 when it has neither.
int TypedCharacter(char32_t code);

}  // namespace keys
