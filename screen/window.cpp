// SPDX-License-Identifier: MIT
#include "console/services.h"
#include "screen/toolkit.h"
#include "text/cp437.h"

namespace screen {

using text::operator""_cp437;

namespace {
// Draws a window in layers: frame and interior go through the console row by row, the shadow then
// recolours cells directly, and the caption is laid over the top border last. Line builds the
// rows; Shade leaves the characters under the shadow as they were.
constexpr char kTopLeft = "╔"_cp437[0];
constexpr char kHorizontal = "═"_cp437[0];
constexpr char kTopRight = "╗"_cp437[0];
constexpr char kVertical = "║"_cp437[0];
constexpr char kBottomLeft = "╚"_cp437[0];
constexpr char kBottomRight = "╝"_cp437[0];

text::Text Line(char left, char middle, char right, int width) {
  text::Text line;
  line.Append(left);
  line.Append(RepeatChar(middle, static_cast<std::uint8_t>(width - 2)));
  line.Append(right);
  return line;
}

// Keeps the low four bits, the foreground, and clears background and blink: 0x1E becomes 0x0E.
void Shade(int column, int row) {
  console::CellAttr(column, row) &= 0x0F;
}
}  // namespace

void DrawWindow(std::string_view caption, std::uint8_t x, std::uint8_t y, std::uint8_t width,
                std::uint8_t height, std::uint8_t fg, std::uint8_t bg, std::uint8_t fillChar) {
  using namespace console;
  // The sums are ints, so an 8-bit wrap-around cannot sneak a window past the guard.
  if (x + width > 79 || y + height > 24 || width < 5 || height < 4) return;

  SetForeground(fg);
  SetBackground(bg);
  MoveCursor(x, y);
  WriteText(ConsoleOut, Line(kTopLeft, kHorizontal, kTopRight, width));
  CheckIoStatus();
  const text::Text interior = Line(kVertical, static_cast<char>(fillChar), kVertical, width);
  for (int row = y + 1; row <= y + height - 1; ++row) {
    MoveCursor(x, row);
    WriteText(ConsoleOut, interior);
    CheckIoStatus();
  }
  MoveCursor(x, y + height);
  WriteText(ConsoleOut, Line(kBottomLeft, kHorizontal, kBottomRight, width));
  CheckIoStatus();

  // The guard's 79 and 24 leave room for the shadow, which reaches column x + width + 1 and row y
  // + height + 1.
  for (int row = y + 1; row <= y + height; ++row) {
    Shade(x + width, row);
    Shade(x + width + 1, row);
  }
  for (int column = x + 2; column <= x + width + 1; ++column) Shade(column, y + height + 1);

  // A caption as wide as the window is left out. Seven characters in width 20 start at x + 6.
  if (caption.size() < width) {
    MoveCursor(x + (width - static_cast<int>(caption.size())) / 2, y);
    WriteText(ConsoleOut, caption);
    CheckIoStatus();
  }
}

}  // namespace screen
