// SPDX-License-Identifier: MIT
#include "support/ansi_replayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "support/utf8.h"

namespace testing_support {

namespace {

// ANSI colour number to PC colour number.
constexpr int kPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

AnsiReplayer::AnsiReplayer(int columns, int rows, const platform::TerminalCaps& caps)
    : columns_(columns), rows_(rows), caps_(caps), cells_(columns * rows) {
  // Whatever was on the terminal before; a full frame must not depend on it.
  for (ShownCell& cell : cells_) cell = {U'#', 3, 5, false};
  // The cursor starts in the bottom right cell, not at home, so on a grid larger than one cell an
  // erase sent before any cursor placement fails the check in Erase.
  cursorColumn_ = columns;
  cursorRow_ = rows;
}

// Colours, attributes and the cursor carry over from one call to the next, but a partly read
// sequence does not: a character or control sequence split between two calls is reported as a
// failure.
void AnsiReplayer::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead == 0x1B) {
      i = Escape(bytes, i + 1);
    } else {
      i = Glyph(bytes, i);
    }
  }
}

// Returns the index of the next unread byte. A malformed byte is skipped singly, so Feed moves on
// and picks up again at the next readable character.
std::size_t AnsiReplayer::Glyph(std::string_view bytes, std::size_t i) {
  // Code page 437 shows only characters of the Basic Multilingual Plane: three bytes at most.
  const std::optional<Utf8Character> character = DecodeUtf8At(bytes, i);
  if (!character || character->length > 3) {
    ADD_FAILURE() << "malformed UTF-8 at byte " << i;
    return i + 1;
  }
  const char32_t code = character->code;
  i += character->length;
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
    ADD_FAILURE() << "control character " << static_cast<unsigned>(code) << " sent";
    return i;
  }
  // The cursor counts from 1 and the cells lie row by row: on 80 columns, column 3 of row 2 is
  // cell 82.
  ShownCell& cell = cells_[(cursorRow_ - 1) * columns_ + (cursorColumn_ - 1)];
  cell.glyph = code;
  // Bold is added when the glyph is written, so the order of SGR 1 and the colour does not matter:
  // 31 gives 4, and with bold 12. The default foreground stays -1 even when bold.
  cell.fg = fg_ < 0 ? -1 : fg_ | (bold_ ? 8 : 0);
  cell.bg = bg_;
  cell.blink = blink_;
  if (cursorColumn_ < columns_) ++cursorColumn_;
  return i;
}

// `i` is the index just after ESC. Without a '[' that byte is left unread, and Feed takes it as
// ordinary input.
std::size_t AnsiReplayer::Escape(std::string_view bytes, std::size_t i) {
  if (i >= bytes.size() || bytes[i] != '[') {
    ADD_FAILURE() << "ESC not followed by [";
    return i;
  }
  ++i;
  std::vector<int> params;
  std::string current;
  bool any = false;
  while (i < bytes.size() &&
         (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';')) {
    any = true;
    if (bytes[i] == ';') {
      // An omitted parameter is kept as -1, so "1;31" gives {1, 31} and ";5" gives {-1, 5}.
      params.push_back(current.empty() ? -1 : std::stoi(current));
      current.clear();
    } else {
      current += bytes[i];
    }
    ++i;
  }
  // The last parameter has no ';' after it. With no parameter bytes at all the list stays empty,
  // which Erase requires and Position reads as home.
  if (any) params.push_back(current.empty() ? -1 : std::stoi(current));
  if (i >= bytes.size()) {
    ADD_FAILURE() << "unterminated control sequence";
    return i;
  }
  switch (bytes[i]) {
    case 'H':
      Position(params);
      break;
    case 'J':
      Erase(params);
      break;
    case 'm':
      Rendition(params);
      break;
    default:
      ADD_FAILURE() << "unexpected control sequence final " << bytes[i];
  }
  return i + 1;
}

void AnsiReplayer::Position(const std::vector<int>& params) {
  EXPECT_LE(params.size(), 2u);
  const int row = params.size() > 0 && params[0] > 0 ? params[0] : 1;
  const int column = params.size() > 1 && params[1] > 0 ? params[1] : 1;
  EXPECT_LE(row, rows_);
  EXPECT_LE(column, columns_);
  // The expectations above do not stop the replay, so the cursor is clamped to keep Glyph's cell
  // index inside the grid.
  cursorRow_ = std::min(row, rows_);
  cursorColumn_ = std::min(column, columns_);
}

void AnsiReplayer::Erase(const std::vector<int>& params) {
  // ed, as terminfo lists it for every type: from the cursor to the end.
  ASSERT_TRUE(params.empty()) << "ED with parameters";
  // From home, "to the end" is the whole grid, so the loop may fill every cell. A failed ASSERT
  // returns here with the cells unchanged.
  ASSERT_TRUE(cursorColumn_ == 1 && cursorRow_ == 1) << "only the whole terminal is ever erased";
  // Erased cells take the background in force, not the default one.
  for (ShownCell& cell : cells_) cell = {U' ', -1, bg_, false};
}

// Parameters apply from left to right, so "0;1;31" resets first and then sets bold and red.
void AnsiReplayer::Rendition(const std::vector<int>& params) {
  EXPECT_FALSE(params.empty()) << "SGR without parameters";
  for (std::size_t k = 0; k < params.size(); ++k) {
    const int p = params[k];
    if (p == 0) {
      fg_ = bg_ = -1;
      bold_ = blink_ = false;
    } else if (p == 1) {
      EXPECT_TRUE(EightColours()) << "bold is only for the bright colours of 8-colour types";
      EXPECT_TRUE(caps_.bold) << "bold sent to a type without it";
      bold_ = true;
    } else if (p == 5) {
      EXPECT_TRUE(caps_.blink) << "blink sent to a type without it";
      blink_ = true;
    } else if (p >= 30 && p <= 37) {
      EXPECT_FALSE(caps_.trueColour);
      fg_ = kPcColour[p - 30];
    } else if (p >= 90 && p <= 97) {
      EXPECT_FALSE(EightColours() || caps_.trueColour) << "bright colours on an 8-colour type";
      fg_ = kPcColour[p - 90] | 8;
    } else if (p >= 40 && p <= 47) {
      EXPECT_FALSE(caps_.trueColour);
      bg_ = kPcColour[p - 40];
    } else if ((p == 38 || p == 48) && k + 4 < params.size() && params[k + 1] == 2) {
      EXPECT_TRUE(caps_.trueColour) << "24-bit colour sent to a type without it";
      const int colour = PaletteIndex(params[k + 2], params[k + 3], params[k + 4]);
      if (p == 38) {
        fg_ = colour;
      } else {
        EXPECT_LT(colour, 8) << "background outside the eight background colours";
        bg_ = colour;
      }
      // Together with the loop's own step this passes all five parameters.
      k += 4;
    } else {
      ADD_FAILURE() << "unexpected SGR parameter " << p;
    }
  }
}

// Only an exact match of all three levels counts. An unknown colour fails the test and is replayed
// as black.
int AnsiReplayer::PaletteIndex(int r, int g, int b) {
  for (int colour = 0; colour < 16; ++colour) {
    if (kPaletteLevels[colour][0] == r && kPaletteLevels[colour][1] == g &&
        kPaletteLevels[colour][2] == b) {
      return colour;
    }
  }
  ADD_FAILURE() << "colour " << r << "," << g << "," << b << " is not in the VGA palette";
  return 0;
}

}  // namespace testing_support
