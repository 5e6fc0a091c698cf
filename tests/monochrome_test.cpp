// SPDX-License-Identifier: MIT
// A screen without colour: a terminal type of fewer than 8 colours, or NO_COLOR, gets frames
// with no colour at all, each cell's attribute shown by reverse video, bold and blink, so that
// the windows still stand apart from the backdrop and every text still shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "platform/renditions.h"
#include "platform/screen_writer.h"
#include "support/colour_sequences.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/utf8.h"

namespace {

using platform::TerminalCaps;
using platform::TerminalType;
using platform::screen_writer_detail::Pen;
using platform::screen_writer_detail::PenFor;
using testing_support::ColourSequences;

// An environment variable set (or, with nullopt, removed) for one test, then put back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct CapsCase {
  const char* name;
  int typeColours;  // as terminfo lists them: 0 where the type lists none
  std::optional<std::string> noColour;
  int colours;  // what the frames may use
  bool trueColour;
};

void PrintTo(const CapsCase& c, std::ostream* out) {
  *out << c.name;
}

class Renditions : public ::testing::TestWithParam<CapsCase> {};

TEST_P(Renditions, NoColourBelowEightOrWithNoColor) {
  const CapsCase& c = GetParam();
  const ScopedVariable noColour("NO_COLOR", c.noColour);
  const ScopedVariable colourTerm("COLORTERM", "truecolor");
  TerminalType type;
  type.colours = c.typeColours;
  TerminalCaps caps;
  platform::TakeRenditionCaps(type, caps);
  EXPECT_EQ(caps.colours < 8 ? 0 : caps.colours, c.colours);
  EXPECT_EQ(caps.trueColour, c.trueColour);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Renditions,
    ::testing::Values(CapsCase{"Vt100", 0, std::nullopt, 0, false},
                      CapsCase{"TwoColours", 2, std::nullopt, 0, false},
                      CapsCase{"SevenColours", 7, std::nullopt, 0, false},
                      CapsCase{"EightColours", 8, std::nullopt, 8, true},
                      CapsCase{"NoColorSet", 256, "1", 0, false},
                      CapsCase{"NoColorAnyValue", 256, "no", 0, false},
                      CapsCase{"NoColorEmpty", 256, "", 256, true}),
    [](const auto& info) { return std::string(info.param.name); });

TerminalCaps Monochrome() {
  TerminalCaps caps;
  caps.colours = 0;
  return caps;
}

// ---- How an attribute shows ----

struct Look {
  bool reverse, bold, blink;
};

struct AttributeCase {
  std::uint8_t attr;
  const char* where;
  Look look;
};

// Every attribute the screens use, and a blinking one.
constexpr AttributeCase kAttributes[] = {
    {0x71, "title row and backdrop: blue on light grey", {true, false, false}},
    {0x70, "black on light grey", {true, false, false}},
    {0x74, "red on light grey", {true, false, false}},
    {0x01, "backdrop under a shadow: blue on black", {false, false, false}},
    {0x07, "light grey on black", {false, false, false}},
    {0x00, "black on black", {false, false, false}},
    {0x2F, "main menu window: white on green", {false, true, false}},
    {0x5F, "information window: white on magenta", {false, true, false}},
    {0x4E, "farewell box: yellow on red", {false, true, false}},
    {0x0F, "white on black", {false, true, false}},
    {0x1E, "results window: yellow on blue", {false, true, false}},
    {0x1A, "light green on blue", {false, true, false}},
    {0x1B, "light cyan on blue", {false, true, false}},
    {0x1F, "white on blue", {false, true, false}},
    {0x9F, "white on blue, blinking", {false, true, true}},
    {0x7F, "white on light grey", {false, true, false}},
    {0x78, "dark grey on light grey", {true, true, false}},
};

void PrintTo(const AttributeCase& c, std::ostream* out) {
  *out << c.where;
}

class MonochromeLook : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(MonochromeLook, ByLightnessWithoutColour) {
  const AttributeCase& c = GetParam();
  const Pen pen = PenFor(c.attr, Monochrome());
  EXPECT_EQ(pen.fg, -1);
  EXPECT_EQ(pen.bg, -1);
  EXPECT_EQ(pen.reverse, c.look.reverse) << c.where;
  EXPECT_EQ(pen.bold, c.look.bold) << c.where;
  EXPECT_EQ(pen.blink, c.look.blink) << c.where;
}

TEST_P(MonochromeLook, OnlyWhatTheTypeLists) {
  TerminalCaps caps = Monochrome();
  caps.reverse = false;
  caps.bold = false;
  caps.blink = false;
  const Pen pen = PenFor(GetParam().attr, caps);
  EXPECT_FALSE(pen.reverse || pen.bold || pen.blink);
}

INSTANTIATE_TEST_SUITE_P(Attributes, MonochromeLook, ::testing::ValuesIn(kAttributes));

// ---- Whole screens ----

struct ScreenCase {
  const char* name;
  std::vector<std::string> bursts;  // from the start of the program
  const char* text;                 // shown on it, in UTF-8
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

// The screen model after the bursts, at the wait that follows them.
std::vector<std::uint8_t> ScreenAfter(const std::vector<std::string>& bursts) {
  testing_support::FakeHost host;
  testing_support::FakePrinter printer;
  for (const std::string& burst : bursts) host.Type(burst);
  testing_support::RunProgram(host, printer);
  return {console::ScreenCells, console::ScreenCells + sizeof console::ScreenCells};
}

std::string FrameOf(const std::vector<std::uint8_t>& cells, const TerminalCaps& caps) {
  platform::ScreenWriter writer;
  writer.Configure(caps, console::kColumns, console::kRows);
  std::string out;
  writer.Frame(cells.data(), 1, 1, out);
  return out;
}

class MonochromeScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MonochromeScreens, SendNoColourAndStillShowTheTexts) {
  const std::vector<std::uint8_t> cells = ScreenAfter(GetParam().bursts);
  const std::string frame = FrameOf(cells, Monochrome());
  EXPECT_EQ(ColourSequences(frame), std::vector<std::string>{});
  EXPECT_NE(frame.find(GetParam().text), std::string::npos);
  EXPECT_NE(frame.find("\x1b[7m"), std::string::npos) << "the backdrop in reverse video";
  // The same screen in colour is unchanged by the monochrome rules.
  EXPECT_NE(ColourSequences(FrameOf(cells, TerminalCaps{})), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MonochromeScreens,
    ::testing::Values(
        ScreenCase{"Menu", {}, "Hlavni nabidka"},
        ScreenCase{"EntryForm", {"1"}, "Zadání"},
        ScreenCase{"Results", {"1", testing_support::EntryKeys("Jan Novák")}, "Jan Novák"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell whose foreground is its background is unseen in colour; without colour it shows blank
// rather than its character.
TEST(Monochrome, ACellInItsOwnBackgroundShowsBlank) {
  std::vector<std::uint8_t> cells(sizeof console::ScreenCells);
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = ' ';
    cells[i + 1] = 0x07;
  }
  cells[0] = 'N';
  cells[1] = 0x00;  // black on black
  cells[2] = 'a';
  cells[3] = 0x11;  // blue on blue
  cells[4] = 'V';
  cells[5] = 0x07;
  const std::string frame = FrameOf(cells, Monochrome());
  EXPECT_EQ(frame.find('N'), std::string::npos);
  EXPECT_EQ(frame.find('a'), std::string::npos);
  EXPECT_NE(frame.find('V'), std::string::npos);
  EXPECT_NE(FrameOf(cells, TerminalCaps{}).find('N'), std::string::npos);
}

}  // namespace
