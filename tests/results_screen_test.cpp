// SPDX-License-Identifier: MIT
// The results window as whole screens: fixed parts from golden files, the free-text rows from
// the reckoning's texts.
#include <gtest/gtest.h>

#include <string>

#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/select_lines.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "text/cp437.h"

namespace {

using namespace testing_support;

struct ResultsCase {
  const char* golden;
  std::string typed;  // day, month, year and name lines
  int traitRows;      // non-empty trait lines shown from row 15
};

// The trait and task texts are not part of the goldens: each must stand at its place in the
// screen, and is then blanked out, so the golden holds blanks there.
::testing::AssertionResult TakeOutText(Grid& grid, int row, std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    GridCell& cell = grid.At(5 + static_cast<int>(i), row);
    const char32_t expected = text::kCp437ToUnicode[static_cast<std::uint8_t>(line[i])];
    if (cell.ch != expected) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << 5 + i << " does not hold the text's character";
    }
    cell.ch = U' ';
  }
  return ::testing::AssertionSuccess();
}

class ResultsScreen : public ::testing::TestWithParam<ResultsCase> {};

TEST_P(ResultsScreen, ShowsTheReadingRowForRowAndColourForColour) {
  const ResultsCase& c = GetParam();
  FakeHost host;
  FakePrinter printer;
  host.Type("1");
  host.Type(c.typed);
  RunProgram(host, printer);  // ends waiting for the key that leaves the results
  ScreenImage actual = CurrentScreen();

  int row = 15;
  for (std::string_view line : reckoning::SelectTraitLines(reckoning::record)) {
    if (line.empty()) continue;
    EXPECT_TRUE(TakeOutText(actual.grid, row++, line));
  }
  EXPECT_EQ(row, 15 + c.traitRows);
  for (std::string_view line : reckoning::SelectTaskLines(reckoning::record)) {
    EXPECT_TRUE(TakeOutText(actual.grid, ++row, line));
  }
  EXPECT_TRUE(MatchesGoldenScreen(actual, GoldenScreenPath(c.golden)));
  EXPECT_EQ(console::currentAttr, 0x1B) << "light cyan on blue is left";
  EXPECT_TRUE(printer.paper.empty()) << "the screen alone touches no printer";
  EXPECT_EQ(printer.linesOffered, 0);
}

// 17.11.1989: male, three trait lines. 31.12.1989: female, four. 2.5.1900: two trait lines and
// an empty third task line. 28.1.1901: an empty trait pair, a Monday.
INSTANTIATE_TEST_SUITE_P(
    Dates, ResultsScreen,
    ::testing::Values(ResultsCase{"results_17_11_1989.screen", EntryKeys("Jan Novák"), 3},
                      ResultsCase{"results_31_12_1989.screen", "31\r12\r1989\rEva\r", 4},
                      ResultsCase{"results_2_5_1900.screen",
                                  "2\r5\r1900\rJosef Veliký Nejdelší "
                                  "Jméno Jaké Kdy Kdo Viděl Na Světě\r",
                                  2},
                      ResultsCase{"results_28_1_1901.screen", "28\r1\r1901\r\r", 2}),
    [](const auto& info) {
      std::string name = info.param.golden;
      return name.substr(8, name.size() - 8 - 7);
    });

}  // namespace
