// SPDX-License-Identifier: MIT
#include "console/screen_model.h"

#include <cstring>

namespace console {

std::uint8_t ScreenCells[kRows * kColumns * 2];
std::uint8_t currentAttr = 0x07;
int cursorColumn = 1;
int cursorRow = 1;
unsigned scrollCount = 0;

void ResetScreenModel() {
  for (int i = 0; i < kRows * kColumns; ++i) {
    ScreenCells[i * 2] = ' ';
    ScreenCells[i * 2 + 1] = 0x07;
  }
  // The attribute at the cursor, blink cleared: a fresh terminal shows light grey on black.
  currentAttr = 0x07;
  cursorColumn = 1;
  cursorRow = 1;
  scrollCount = 0;
}

void MoveCursor(int column, int row) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  cursorColumn = column;
  cursorRow = row;
}

void SetForeground(int colour) {
  const int blink = colour > 15 ? 0x80 : 0;
  currentAttr = static_cast<std::uint8_t>((currentAttr & 0x70) | (colour & 0x0F) | blink);
}

void SetBackground(int colour) {
  currentAttr = static_cast<std::uint8_t>((currentAttr & 0x8F) | ((colour & 0x07) << 4));
}

void ClearScreen() {
  for (int i = 0; i < kRows * kColumns; ++i) {
    ScreenCells[i * 2] = ' ';
    ScreenCells[i * 2 + 1] = currentAttr;
  }
  cursorColumn = 1;
  cursorRow = 1;
}

// The screen moves up a row; the new bottom row is blank in the current colours.
static void ScrollUp() {
  std::memmove(ScreenCells, ScreenCells + kColumns * 2, (kRows - 1) * kColumns * 2);
  for (int column = 1; column <= kColumns; ++column) {
    CellChar(column, kRows) = ' ';
    CellAttr(column, kRows) = currentAttr;
  }
  ++scrollCount;
}

void NewLine() {
  cursorColumn = 1;
  if (cursorRow == kRows) {
    ScrollUp();
  } else {
    ++cursorRow;
  }
}

void PutGlyph(std::uint8_t ch) {
  CellChar(cursorColumn, cursorRow) = ch;
  CellAttr(cursorColumn, cursorRow) = currentAttr;
  if (cursorColumn == kColumns) {
    NewLine();
  } else {
    ++cursorColumn;
  }
}

}  // namespace console
