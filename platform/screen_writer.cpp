// SPDX-License-Identifier: MIT
#include "platform/screen_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "text/code_page.h"
#include "text/utf8.h"

namespace platform {
namespace {

using screen_writer_detail::Pen;
using screen_writer_detail::PenFor;

constexpr int kRowBytes = console::kColumns * 2;

// ---- Glyphs ----

// The UTF-8 glyph of each byte of a code page.
constexpr std::array<Glyph, 256> Utf8Glyphs(const char32_t* characters) {
  std::array<Glyph, 256> glyphs{};
  for (int byte = 0; byte < 256; ++byte) {
    glyphs[byte] = {text::EncodeUtf8(characters[byte])};
  }
  return glyphs;
}

constexpr std::array<Glyph, 256> kUtf8Glyphs437 = Utf8Glyphs(text::kCp437ToUnicode);
constexpr std::array<Glyph, 256> kUtf8Glyphs852 = Utf8Glyphs(text::kCp852ToUnicode.data());

// ---- Colours ----

enum class ColourMode { None, Eight, Sixteen, TrueColour };

ColourMode ModeOf(const TerminalCaps& caps) {
  if (caps.colours < 8) return ColourMode::None;
  if (caps.trueColour) return ColourMode::TrueColour;
  return caps.colours >= 16 ? ColourMode::Sixteen : ColourMode::Eight;
}

// PC colour number to ANSI colour number: the PC puts blue at 1 and red at 4, ANSI the reverse.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
  int r, g, b;
};

// The VGA text-mode palette, in PC colour order.
constexpr Rgb kVgaPalette[16] = {
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
};

// How light each colour of the palette looks (its luma, ITU-R BT.601), 0..255.
constexpr std::array<int, 16> Lightness() {
  std::array<int, 16> lightness{};
  for (int colour = 0; colour < 16; ++colour) {
    const Rgb& rgb = kVgaPalette[colour];
    lightness[colour] = (299 * rgb.r + 587 * rgb.g + 114 * rgb.b) / 1000;
  }
  return lightness;
}
constexpr std::array<int, 16> kLightness = Lightness();

// Without colours a cell whose foreground is its background shows blank, as in colour.
bool Unseen(std::uint8_t attr, const TerminalCaps& caps) {
  return ModeOf(caps) == ColourMode::None && (attr & 0x0F) == ((attr >> 4) & 7);
}

// Whether two model cells look the same on the terminal; `characters` are those of the cells'
// code page.
bool SameLook(const std::uint8_t* a, const std::uint8_t* b, const TerminalCaps& caps,
              const char32_t* characters) {
  if (characters[a[0]] != characters[b[0]]) return false;
  // Every colour the terminal can show is kept exact, a blank's foreground too, so that the
  // terminal holds what the model holds; only blink goes where the type has none.
  const int ignored = caps.blink ? 0 : 0x80;
  return ((a[1] ^ b[1]) & ~ignored) == 0;
}

}  // namespace

Pen screen_writer_detail::PenFor(std::uint8_t attr, const TerminalCaps& caps) {
  Pen pen;
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 7;
  pen.blink = caps.blink && (attr & 0x80) != 0;
  if (ModeOf(caps) == ColourMode::None) {
    pen.reverse = caps.reverse && kLightness[bg] > kLightness[fg];
    pen.bold = caps.bold && (fg & 8) != 0;
    return pen;
  }
  if (ModeOf(caps) == ColourMode::Eight) {
    pen.fg = fg & 7;
    pen.bold = caps.bold && (fg & 8) != 0;
  } else {
    pen.fg = fg;
  }
  pen.bg = bg;
  return pen;
}

namespace {

// ---- Control sequences ----

// Large enough for the longest SGR and the longest cursor position.
constexpr int kSequenceCapacity = 64;

class Sequence {
 public:
  void Put(char ch) {
    if (length_ < kSequenceCapacity) bytes_[length_++] = ch;
  }
  void Put(const char* text) {
    while (*text != '\0') Put(*text++);
  }
  void PutNumber(int value) {
    const auto result = std::to_chars(bytes_ + length_, bytes_ + kSequenceCapacity, value);
    length_ = static_cast<int>(result.ptr - bytes_);
  }
  // Starts a further SGR parameter.
  void Parameter() {
    if (length_ > 2) Put(';');
  }
  int Length() const { return length_; }
  const char* Bytes() const { return bytes_; }

 private:
  char bytes_[kSequenceCapacity] = {};
  int length_ = 0;
};

void PutRgb(Sequence& sequence, const char* selector, int colour) {
  const Rgb& rgb = kVgaPalette[colour];
  sequence.Put(selector);
  sequence.PutNumber(rgb.r);
  sequence.Put(';');
  sequence.PutNumber(rgb.g);
  sequence.Put(';');
  sequence.PutNumber(rgb.b);
}

void PutForeground(Sequence& sequence, int colour, ColourMode mode) {
  if (mode == ColourMode::None) return;
  sequence.Parameter();
  if (mode == ColourMode::TrueColour) {
    PutRgb(sequence, "38;2;", colour);
  } else {
    sequence.PutNumber((colour & 8 ? 90 : 30) + kAnsiColour[colour & 7]);
  }
}

void PutBackground(Sequence& sequence, int colour, ColourMode mode) {
  if (mode == ColourMode::None) return;
  sequence.Parameter();
  if (mode == ColourMode::TrueColour) {
    PutRgb(sequence, "48;2;", colour);
  } else {
    sequence.PutNumber(40 + kAnsiColour[colour]);
  }
}

// Whether `to` can be reached from `from` without a reset: terminfo has switches that turn
// bold, blink and reverse on, but only the reset (sgr0) turns them off.
bool Reachable(const Pen& from, const Pen& to) {
  return (to.bold || !from.bold) && (to.blink || !from.blink) && (to.reverse || !from.reverse);
}

// SGR that turns `from` into `to` by changing only what differs; `to` must be Reachable.
Sequence ChangeSgr(const Pen& from, const Pen& to, ColourMode mode) {
  Sequence sequence;
  sequence.Put("\x1b[");
  if (from.bold != to.bold) {
    sequence.Parameter();
    sequence.Put("1");
  }
  if (from.blink != to.blink) {
    sequence.Parameter();
    sequence.Put("5");
  }
  if (from.reverse != to.reverse) {
    sequence.Parameter();
    sequence.Put("7");
  }
  if (from.fg != to.fg) PutForeground(sequence, to.fg, mode);
  if (from.bg != to.bg) PutBackground(sequence, to.bg, mode);
  sequence.Put('m');
  return sequence;
}

// SGR that resets everything and then sets `to`.
Sequence ResetSgr(const Pen& to, ColourMode mode) {
  Sequence sequence;
  sequence.Put("\x1b[0");
  if (to.bold) sequence.Put(";1");
  if (to.blink) sequence.Put(";5");
  if (to.reverse) sequence.Put(";7");
  PutForeground(sequence, to.fg, mode);
  PutBackground(sequence, to.bg, mode);
  sequence.Put('m');
  return sequence;
}

int DecimalLength(int value) {
  int length = 1;
  while (value >= 10) {
    value /= 10;
    ++length;
  }
  return length;
}

// Cursor position in its shortest form: ESC [ H for the home cell, no column for column 1.
Sequence CursorPosition(int column, int row) {
  Sequence sequence;
  sequence.Put("\x1b[");
  if (row != 1 || column != 1) sequence.PutNumber(row);
  if (column != 1) {
    sequence.Put(';');
    sequence.PutNumber(column);
  }
  sequence.Put('H');
  return sequence;
}

int CursorPositionLength(int column, int row) {
  if (row == 1 && column == 1) return 3;
  return 3 + DecimalLength(row) + (column == 1 ? 0 : 1 + DecimalLength(column));
}

// Into or out of the line-drawing set, as the next glyph needs; the bytes this takes.
[[gnu::noinline]] int SwitchLineDrawing(Pen& pen, const TerminalCaps& caps, std::string* out) {
  pen.lineDrawing = !pen.lineDrawing;
  const std::string_view change = pen.lineDrawing ? caps.enterLineDrawing : caps.leaveLineDrawing;
  if (out != nullptr) out->append(change);
  return static_cast<int>(change.size());
}

// Writes one cell at the terminal's cursor, changing the pen first when its look needs it, and
// returns the bytes this takes. With `out` null it only counts them, `pen` still following.
int PutCell(const std::uint8_t* cell, Pen& pen, const TerminalCaps& caps, std::string* out) {
  const Pen wanted = PenFor(cell[1], caps);
  const bool penFits = pen.bg == wanted.bg && pen.blink == wanted.blink && pen.fg == wanted.fg &&
                       pen.bold == wanted.bold && pen.reverse == wanted.reverse;
  int bytes = 0;
  if (!penFits) {
    const ColourMode mode = ModeOf(caps);
    // A change names only what differs and never the reset's leading 0: where it can be used
    // it is always the shorter.
    const Sequence sgr =
        Reachable(pen, wanted) ? ChangeSgr(pen, wanted, mode) : ResetSgr(wanted, mode);
    if (out != nullptr) out->append(sgr.Bytes(), sgr.Length());
    bytes += sgr.Length();
    // The character set is apart from the rendition: a reset leaves it as it was.
    pen = {wanted.fg, wanted.bg, wanted.bold, wanted.blink, wanted.reverse, pen.lineDrawing};
  }
  // The writer's caps always carry a glyph table (Configure).
  const Glyph& glyph = caps.glyphs[Unseen(cell[1], caps) ? ' ' : cell[0]];
  if (glyph.lineDrawing != pen.lineDrawing) bytes += SwitchLineDrawing(pen, caps, out);
  if (out != nullptr) out->append(glyph.bytes, glyph.length);
  return bytes + glyph.length;
}

// Rewriting this many unchanged cells always costs more than one cursor position.
constexpr int kLongestBridge = 16;

}  // namespace

void ScreenWriter::Configure(const TerminalCaps& caps, int terminalColumns, int terminalRows) {
  caps_ = caps;
  characters_ = text::CellCharacters();
  if (caps_.glyphs == nullptr) {
    caps_.glyphs = text::CellCodePage() == text::CodePage::k852 ? kUtf8Glyphs852.data()
                                                                 : kUtf8Glyphs437.data();
  }
  terminalColumns_ = std::max(terminalColumns, 1);
  terminalRows_ = std::max(terminalRows, 1);
  offsetColumn_ = std::max((terminalColumns_ - console::kColumns) / 2, 0);
  offsetRow_ = std::max((terminalRows_ - console::kRows) / 2, 0);
  visibleColumns_ = std::min(terminalColumns_, console::kColumns);
  visibleRows_ = std::min(terminalRows_, console::kRows);
  Invalidate();
}

void ScreenWriter::Invalidate() {
  redrawAll_ = true;
  cursorRow_ = 0;
}

void ScreenWriter::MoveTo(int terminalColumn, int terminalRow, std::string& out) {
  if (terminalColumn == cursorColumn_ && terminalRow == cursorRow_) return;
  const Sequence position = CursorPosition(terminalColumn, terminalRow);
  out.append(position.Bytes(), position.Length());
  cursorColumn_ = terminalColumn;
  cursorRow_ = terminalRow;
}

void ScreenWriter::Frame(const std::uint8_t* cells, int cursorColumn, int cursorRow,
                         std::string& out) {
  if (redrawAll_) {
    // The margins of a larger terminal must show the default colours. Home and erase to the end
    // (cup, ed) clear the terminal on every type.
    out.append("\x1b[0m");
    // A frame cut short may have left the line-drawing set in use.
    out.append(caps_.leaveLineDrawing);
    out.append("\x1b[H\x1b[J");
    pen_ = Pen{};
    cursorColumn_ = 1;
    cursorRow_ = 1;
  }
  for (int row = 1; row <= visibleRows_; ++row) {
    const std::uint8_t* modelRow = cells + (row - 1) * kRowBytes;
    const std::uint8_t* shownRow = shown_ + (row - 1) * kRowBytes;
    const int terminalRow = offsetRow_ + row;
    for (int column = 1; column <= visibleColumns_; ++column) {
      const std::uint8_t* cell = modelRow + (column - 1) * 2;
      if (!redrawAll_ && SameLook(cell, shownRow + (column - 1) * 2, caps_, characters_)) continue;
      const int terminalColumn = offsetColumn_ + column;

      // A short gap of unchanged cells before this one may be cheaper to write again than to
      // jump over. Every cell before this one on the row is unchanged, so the gap is too.
      const int gap = terminalColumn - cursorColumn_;
      if (cursorRow_ == terminalRow && gap > 0 && gap <= kLongestBridge &&
          cursorColumn_ > offsetColumn_) {
        const int firstGapColumn = cursorColumn_ - offsetColumn_;
        Pen bridgePen = pen_;
        int bridgeCost = 0;
        for (int skipped = firstGapColumn; skipped <= column; ++skipped) {
          bridgeCost += PutCell(modelRow + (skipped - 1) * 2, bridgePen, caps_, nullptr);
        }
        Pen jumpPen = pen_;
        const int jumpCost = CursorPositionLength(terminalColumn, terminalRow) +
                             PutCell(cell, jumpPen, caps_, nullptr);
        if (bridgeCost <= jumpCost) {
          for (int skipped = firstGapColumn; skipped < column; ++skipped) {
            PutCell(modelRow + (skipped - 1) * 2, pen_, caps_, &out);
          }
          cursorColumn_ = terminalColumn;
        }
      }
      MoveTo(terminalColumn, terminalRow, out);
      PutCell(cell, pen_, caps_, &out);
      // Autowrap is off, but terminals differ on where the cursor rests after the last column.
      if (terminalColumn == terminalColumns_) {
        cursorRow_ = 0;
      } else {
        cursorColumn_ = terminalColumn + 1;
      }
    }
  }
  std::memcpy(shown_, cells, sizeof shown_);
  redrawAll_ = false;
  // Each frame leaves the terminal in its own character set, for whatever is written next.
  if (pen_.lineDrawing) {
    out.append(caps_.leaveLineDrawing);
    pen_.lineDrawing = false;
  }

  const bool outside = cursorColumn < 1 || cursorColumn > visibleColumns_ || cursorRow < 1 ||
                       cursorRow > visibleRows_;
  if (outside && !caps_.cursorHidden.empty()) {
    if (!cursorHidden_) out.append(caps_.cursorHidden);
    cursorHidden_ = true;
    return;
  }
  if (cursorHidden_) out.append(caps_.cursorShown);
  cursorHidden_ = false;
  const int column = std::clamp(cursorColumn, 1, visibleColumns_);
  const int row = std::clamp(cursorRow, 1, visibleRows_);
  MoveTo(offsetColumn_ + column, offsetRow_ + row, out);
}

}  // namespace platform
