// SPDX-License-Identifier: MIT
// The program in English: its screens whole, laid out as the Czech ones, and its printout.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "reckoning/english_result_texts.h"
#include "reckoning/english_task_lines.h"
#include "reckoning/english_trait_lines.h"
#include "report/results.h"
#include "support/admitted_dates.h"
#include "support/code_page_mode.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/printout_lines.h"
#include "support/screen_cases.h"
#include "text/text_set.h"

namespace {

using namespace testing_support;

class EnglishSet : public TextSetInForce {
 public:
  EnglishSet() : TextSetInForce(text::TextSet::kEnglish) {}
};

// ---- Whole screens ----

bool IsFrameOrShade(char32_t ch) {
  return std::u32string_view(U"╔═╗║╚╝▒").find(ch) != std::u32string_view::npos;
}

// Every corner, side and shade cell of either screen stands in the other too, in the same
// colours; a top or bottom line's cell may hold a caption's letter instead, in the line's
// colours.
::testing::AssertionResult SameFrames(const Grid& czech, const Grid& english) {
  for (int row = 1; row <= kGridRows; ++row) {
    for (int column = 1; column <= kGridColumns; ++column) {
      const GridCell& a = czech.At(column, row);
      const GridCell& b = english.At(column, row);
      const bool same = a.ch == U'═' || b.ch == U'═' ? a.attr == b.attr : a == b;
      if ((IsFrameOrShade(a.ch) || IsFrameOrShade(b.ch)) && !same) {
        return ::testing::AssertionFailure()
               << "column " << column << " row " << row << " differs from the Czech screen's";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class EnglishScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EnglishScreens, ShowEveryTextInEnglishInTheCzechScreensFrames) {
  const ScreenCase& test = GetParam();
  const ScreenImage czech = ScreenAfter(test);
  EnglishSet english;
  const ScreenImage screen = ScreenAfter(test);
  EXPECT_TRUE(MatchesGoldenScreen(screen, GoldenScreenPath(test.golden)));
  EXPECT_TRUE(SameFrames(czech.grid, screen.grid));
  for (int row = 1; row <= kGridRows; ++row) {
    for (int column = 1; column <= kGridColumns; ++column) {
      const char32_t ch = screen.grid.At(column, row).ch;
      EXPECT_TRUE(ch < 0x80 || IsFrameOrShade(ch)) << "column " << column << " row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, EnglishScreens,
    ::testing::Values(
        ScreenCase{"english_menu.screen", {}, false},
        // Back at the menu after an entry: every item offered.
        ScreenCase{"english_menu_after_entry.screen", {"1", EntryKeys("Jan Novak"), " "}, false},
        ScreenCase{
            "english_entry_complete.screen", {"17\r", "11\r", "1989\r", "Jan Novak\r"}, true},
        ScreenCase{"english_farewell.screen", {"0"}, false},
        // A man's past life: three trait lines.
        ScreenCase{"english_results_17_11_1989.screen", {"1", EntryKeys("Jan Novak")}, false},
        // A woman's: four trait lines.
        ScreenCase{"english_results_31_12_1989.screen", {"1", "31\r12\r1989\rEva Novak\r"}, false},
        // A woman's occupation in a woman's words, and a task cell of two lines.
        ScreenCase{"english_results_3_2_1989.screen", {"1", "3\r2\r1989\rEva Novak\r"}, false}),
    [](const auto& info) {
      const std::string name = info.param.golden;
      return name.substr(8, name.size() - 8 - 7);
    });

// ---- The results of every date ----

// The results window of the current record, alone on a cleared screen.
Grid ResultsOf(FakeHost& host) {
  reckoning::ComputePastLife();
  console::SetForeground(7);
  console::SetBackground(0);
  console::ClearScreen();
  host.Type(" ");
  report::ShowResults(false);
  return CurrentScreen().grid;
}

// Where each row's text begins inside the results window (0: the row is empty), and its colour.
struct RowStart {
  int column = 0;
  std::uint8_t attr = 0;
  friend bool operator==(const RowStart&, const RowStart&) = default;
};

std::array<RowStart, kGridRows + 1> RowStarts(const Grid& grid) {
  std::array<RowStart, kGridRows + 1> starts{};
  for (int row = 3; row <= 23; ++row) {
    for (int column = 3; column <= 77; ++column) {
      const GridCell& cell = grid.At(column, row);
      if (cell.ch != U' ') {
        starts[row] = {column, cell.attr};
        break;
      }
    }
  }
  return starts;
}

// For every date the form takes, the English results stand in the Czech ones' rows and
// columns, in their colours, within the same frame, every text inside it.
TEST(EnglishResults, EveryDateIsLaidOutAsInCzech) {
  FakeHost host;
  FakePrinter printer;
  StartServicesOn(host, printer);
  reckoning::record.name = {};
  reckoning::record.name.Append("Jan Novak");
  int dates = 0;
  for (const AdmittedDate& date : AdmittedDates()) {
    SetRecordDate(date);
    const Grid czech = ResultsOf(host);
    Grid english;
    {
      EnglishSet set;
      english = ResultsOf(host);
    }
    const auto where = ::testing::Message() << date.day << "." << date.month << "." << date.year;
    ASSERT_TRUE(SameFrames(czech, english)) << where;
    ASSERT_EQ(RowStarts(czech), RowStarts(english)) << where;
    ++dates;
  }
  EXPECT_EQ(dates, 31 * 12 * 90);
}

// ---- The printout ----

std::string Line(std::string_view text) {
  return std::string(text) + "\r\n";
}

// 17.11.1989: a man's past life, place 44, occupation (2, 5), trait lines 45..47 (48 is empty),
// task lines 37..39.
std::string ManOn17November1989() {
  return "\r\n" + Line("         Name           : Jan Novak") +
         Line("         Date of birth  : Friday,  17.11.1989") + "\r\n" +
         Line("   In your past life you were a MAN!") +
         Line("   You were born around the year 1525") + Line("   You lived in these places: ") +
         Line("     " + std::string(reckoning::english::Places[44])) +
         Line("   Your work in your past life:") +
         Line("     " + std::string(reckoning::english::Occupations[2][5])) +
         Line("   Your nature in your past life:") +
         IndentedLines(reckoning::english::TraitLines, 45, 47) + Line("   Your task in this life:") +
         IndentedLines(reckoning::english::TaskLines, 37, 39) + "\r\n" + kPrintoutRule;
}

// 31.12.1989: a woman's, place 9, occupation (0, 1) in a woman's words, trait lines 1..4, task
// lines 43..45.
std::string WomanOn31December1989() {
  return "\r\n" + Line("         Name           : Eva Novak") +
         Line("         Date of birth  : Sunday,  31.12.1989") + "\r\n" +
         Line("   In your past life you were a WOMAN!") +
         Line("   You were born around the year 1850") + Line("   You lived in these places: ") +
         Line("     " + std::string(reckoning::english::Places[9])) +
         Line("   Your work in your past life:") +
         Line("     " + std::string(reckoning::english::WomansOccupations[0][1])) +
         Line("   Your nature in your past life:") +
         IndentedLines(reckoning::english::TraitLines, 1, 4) + Line("   Your task in this life:") +
         IndentedLines(reckoning::english::TaskLines, 43, 45) + "\r\n" + kPrintoutRule;
}

// 3.2.1989: a woman's, place 42, occupation (2, 5), which English words for a woman (written
// out here), trait lines 45..47 (48 is empty), task lines 16..17 (18 is empty).
std::string WomanOn3February1989() {
  return "\r\n" + Line("         Name           : Eva Novak") +
         Line("         Date of birth  : Friday,  3.2.1989") + "\r\n" +
         Line("   In your past life you were a WOMAN!") +
         Line("   You were born around the year 1400") + Line("   You lived in these places: ") +
         Line("     " + std::string(reckoning::english::Places[42])) +
         Line("   Your work in your past life:") +
         Line("     Sailor, shipbuilder, fisher, pirate") +
         Line("   Your nature in your past life:") +
         IndentedLines(reckoning::english::TraitLines, 45, 47) + Line("   Your task in this life:") +
         IndentedLines(reckoning::english::TaskLines, 16, 17) + "\r\n" + kPrintoutRule;
}

TEST(EnglishPrintout, AMansAndAWomansReading) {
  EnglishSet english;
  EXPECT_EQ(PrintedResults(EntryKeys("Jan Novak")), ManOn17November1989());
  EXPECT_EQ(PrintedResults("31\r12\r1989\rEva Novak\r"), WomanOn31December1989());
  EXPECT_EQ(PrintedResults("3\r2\r1989\rEva Novak\r"), WomanOn3February1989());
}

// The typed name keeps the letters code page 437 has, as in the default Czech.
TEST(EnglishPrintout, TheTypedNameIsKeptAsInCzech) {
  const std::string czech = PrintedResults(EntryKeys("Jan Novák Peña"));
  EnglishSet english;
  const std::string printed = PrintedResults(EntryKeys("Jan Novák Peña"));
  const std::string nameLine = "Name           : ";
  const std::size_t at = printed.find(nameLine);
  ASSERT_NE(at, std::string::npos);
  const std::size_t czechAt = czech.find(": ");
  EXPECT_EQ(printed.substr(at + nameLine.size(), printed.find('\r', at) - at - nameLine.size()),
            czech.substr(czechAt + 2, czech.find('\r', czechAt) - czechAt - 2));
}

}  // namespace
