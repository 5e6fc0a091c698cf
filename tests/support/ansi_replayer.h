// SPDX-License-Identifier: MIT
// A small terminal that replays the bytes the screen writer sends (platform/screen_writer.h)
// and shows what a user would see, cell by cell: UTF-8 text, cursor placement, erasing from
// home and the renditions that terminfo lists for the type. Anything else fails the test.
#pragma once

#include <string_view>
#include <vector>

#include "platform/screen_writer.h"

namespace testing_support {

// What one terminal cell shows. Colours are PC colour numbers, -1 the terminal's default.
struct ShownCell {
  char32_t glyph = U' ';
  int fg = -1;
  int bg = -1;
  bool blink = false;
};

// The VGA palette: each PC colour's red, green and blue levels.
inline constexpr int kPaletteLevels[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Understands exactly what the writer may send for `caps` (UTF-8 text, CUP, ED from home, SGR
// with what terminfo lists for such a type) and fails the test on anything else. Autowrap is off: a
// glyph written in the last column leaves the cursor there, so the next glyph overwrites it.
class AnsiReplayer {
 public:
  AnsiReplayer(int columns, int rows, const platform::TerminalCaps& caps);

  // Takes the bytes as the terminal would; anything it does not understand fails the test.
  void Feed(std::string_view bytes);

  const ShownCell& At(int column, int row) const {
    return cells_[(row - 1) * columns_ + (column - 1)];
  }
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }

 private:
  std::size_t Glyph(std::string_view bytes, std::size_t i);
  std::size_t Escape(std::string_view bytes, std::size_t i);
  void Position(const std::vector<int>& params);
  void Erase(const std::vector<int>& params);
  void Rendition(const std::vector<int>& params);
  static int PaletteIndex(int r, int g, int b);

  bool EightColours() const { return !caps_.trueColour && caps_.colours < 16; }

  int columns_;
  int rows_;
  platform::TerminalCaps caps_;
  std::vector<ShownCell> cells_;
  int cursorColumn_;
  int cursorRow_;
  int fg_ = -1;
  int bg_ = -1;
  bool bold_ = false;
  bool blink_ = false;
};

}  // namespace testing_support
