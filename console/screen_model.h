// SPDX-License-Identifier: MIT
// The 80x25 screen model: cells, current colours and cursor, and text output at the cursor
// with the console's wrap and scroll. The terminal is brought up to date with it before
// anything blocks.
#pragma once

#include <cstdint>

namespace console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// Cell (column, row) is the byte pair at offset (row-1)*160 + (column-1)*2: character, then
// attribute (foreground bits 0..3, background bits 4..6, blink bit 7).
extern std::uint8_t ScreenCells[kRows * kColumns * 2];
extern std::uint8_t currentAttr;
extern int cursorColumn;  // 1..80
extern int cursorRow;     // 1..25

// What a display is handed to show: cells in the layout of ScreenCells, and the cursor.
struct ScreenView {
  const std::uint8_t* cells;
  int cursorColumn;
  int cursorRow;
};
// The model as it stands now.
inline ScreenView CurrentView() {
  return {ScreenCells, cursorColumn, cursorRow};
}

void MoveCursor(int column, int row);
void SetForeground(int colour);
void SetBackground(int colour);
void ClearScreen();

// Cell access for the toolkit's direct writes.
inline std::uint8_t& CellChar(int column, int row) {
  return ScreenCells[(row - 1) * kColumns * 2 + (column - 1) * 2];
}
inline std::uint8_t& CellAttr(int column, int row) {
  return ScreenCells[(row - 1) * kColumns * 2 + (column - 1) * 2 + 1];
}

// ---- Inside the console: output at the cursor, for the channels and the line editor ----

// How often the screen has scrolled since start; lets the line editor find echoed characters
// that moved up with the screen.
extern unsigned scrollCount;

// The character at the cursor in the current colours, then the cursor one on: past column 80
// to column 1 of the next row, past row 25 with the screen scrolled up a row.
void PutGlyph(std::uint8_t ch);
// Carriage return and line feed at the cursor.
void NewLine();

// Blank screen, light grey on black, cursor at the top left; for StartServices.
void ResetScreenModel();

}  // namespace console
