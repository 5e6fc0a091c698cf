// SPDX-License-Identifier: MIT
#include "console/services.h"
#include "screen/toolkit.h"

namespace screen {

void DrawTitleBar(std::string_view text, std::uint8_t fg, std::uint8_t bg, std::uint8_t fillChar) {
  using namespace console;
  SetForeground(fg);
  SetBackground(bg);
  MoveCursor(1, 1);
  WriteText(ConsoleOut, CenterLine(text));
  CheckIoStatus();
  // Straight into the cells: written through the console, cell (80, 25) would scroll the screen.
  const auto attr = static_cast<std::uint8_t>((bg * 16 + fg) % 256);
  for (int row = 2; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      CellChar(column, row) = fillChar;
      CellAttr(column, row) = attr;
    }
  }
}

}  // namespace screen
