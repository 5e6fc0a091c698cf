// SPDX-License-Identifier: MIT
// Inside the console: output at the cursor, shared by the channels and the line editor.
#pragma once

#include <cstdint>

namespace console {

// How often the screen has scrolled since start; lets the line editor find echoed characters
// that moved up with the screen.
extern unsigned scrollCount;

// The character at the cursor in the current colours, then the cursor one on: past column 80
// to column 1 of the next row, past row 25 with the screen scrolled up a row.
void PutGlyph(std::uint8_t ch);
// Carriage return and line feed at the cursor.
void NewLine();

}  // namespace console
