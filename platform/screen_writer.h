// SPDX-License-Identifier: MIT
// Brings a real terminal up to date with the 80x25 screen model, sending only what changed.
//
// The writer remembers what the terminal shows (cells, colours, cursor) and encodes each new
// frame as the shortest reasonable run of glyphs (UTF-8, or the locale's character set),
// absolute cursor positions and colour changes. It never relies on the terminal's wrap or scroll:
// autowrap is off, and every run is placed with an absolute cursor position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_model.h"
#include "text/cp437.h"
#include "text/encoded_character.h"

namespace platform {

// How a cell's character is sent: its bytes in the terminal's character set, or in its
// line-drawing set (between smacs and rmacs).
struct Glyph : text::EncodedCharacter {
  bool lineDrawing = false;
};

// What the writer may use. It sends the ANSI forms of what they stand for: SGR reset, bold,
// blink, reverse and colours, cursor positions, erase to the end of the screen.
//
// With fewer than 8 colours it sends no colour at all (monochrome) and shows each cell's
// attribute by its lightness: a background lighter than the foreground (dark on light, as the
// title row and the menu's backdrop have it) in reverse video, a bright foreground in bold,
// blink as blink, each only where the type lists it; a cell whose foreground is its background
// shows blank, as it does in colour. The windows, light on dark over a backdrop dark on light
// or the other way round, so stand apart from it.
struct TerminalCaps {
  // The colour count: colours 0..7, and 8..15 where 16 or more; fewer than 8: none.
  int colours = 8;
  bool trueColour = false;  // the terminal announced 24-bit colour (COLORTERM truecolor/24bit)
  bool blink = true;        // the terminal type has a blink attribute
  bool bold = true;         // the terminal type has a bold attribute
  bool reverse = true;      // the terminal type has reverse video
  // The glyph of each byte of the cells' code page (text/code_page.h); null: the byte's
  // character in UTF-8.
  const Glyph* glyphs = nullptr;
  // smacs and rmacs, for glyphs in the line-drawing set.
  std::string_view enterLineDrawing = {};
  std::string_view leaveLineDrawing = {};
  // The type's switches that hide and show the cursor (civis, cnorm); empty where it has none.
  // They must outlive the writer.
  std::string_view cursorHidden = {};
  std::string_view cursorShown = {};
};

namespace screen_writer_detail {

// The terminal's current rendition. Colours are PC colour numbers; -1 is the terminal's
// default colour (after a reset), and the only one without colours. With only 8 colours the
// bright half of a foreground is `bold` (where the type has bold), and `fg` keeps the colour's
// dark form.
struct Pen {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool lineDrawing = false;  // the line-drawing set is in use
};

// The rendition that shows a cell's attribute on a terminal with `caps`.
Pen PenFor(std::uint8_t attr, const TerminalCaps& caps);

}  // namespace screen_writer_detail

class ScreenWriter {
 public:
  // Terminal size and capabilities; the next frame redraws everything.
  void Configure(const TerminalCaps& caps, int terminalColumns, int terminalRows);
  // What the terminal shows is unknown (something else drew on it): the next frame redraws
  // everything.
  void Invalidate();
  // The terminal's cursor was made visible behind the writer's back (the modes set anew).
  void CursorMadeVisible() { cursorHidden_ = false; }
  // Appends to `out` the bytes that make the terminal show `cells` with the cursor at
  // (cursorColumn, cursorRow), sending only what differs from the last frame; appends nothing
  // at all when nothing differs (cells and cursor). A cursor outside the part of the model that
  // the terminal shows is hidden, where the type can hide it, rather than put on a cell it does
  // not belong to; elsewhere it stands on the nearest visible cell.
  void Frame(const std::uint8_t* cells, int cursorColumn, int cursorRow, std::string& out);

 private:
  void MoveTo(int terminalColumn, int terminalRow, std::string& out);

  TerminalCaps caps_;
  // The character of each cell byte, in the code page the cells hold.
  const char32_t* characters_ = text::kCp437ToUnicode;
  int terminalColumns_ = console::kColumns;
  int terminalRows_ = console::kRows;
  // Where model cell (1, 1) sits on the terminal, less one, and how much of the model fits.
  int offsetColumn_ = 0;
  int offsetRow_ = 0;
  int visibleColumns_ = console::kColumns;
  int visibleRows_ = console::kRows;

  bool redrawAll_ = true;
  screen_writer_detail::Pen pen_;
  // The terminal's cursor, 1-based terminal coordinates; row 0 when it is not known.
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  bool cursorHidden_ = false;
  // The model as of the last frame; the terminal shows cells that look the same.
  std::uint8_t shown_[console::kRows * console::kColumns * 2] = {};
};

}  // namespace platform
