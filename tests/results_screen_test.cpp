// SPDX-License-Identifier: MIT
// The results window as whole screens: fixed parts from golden files, the free-text rows written
// out here for each date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/services.h"
#include "support/cp437_text.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "text/cp437.h"

namespace {

using namespace testing_support;

struct ResultsCase {
  const char* golden;
  std::string typed;                     // day, month, year and name lines
  std::vector<const char*> traitLines;  // the trait cell's lines that are not empty, from row 15
  std::vector<const char*> taskLines;   // the task cell's three, after the heading below them
};

void PrintTo(const ResultsCase& test, std::ostream* out) {
  *out << test.golden;
}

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
  for (const char* line : c.traitLines) EXPECT_TRUE(TakeOutText(actual.grid, row++, Cp437(line)));
  for (const char* line : c.taskLines) EXPECT_TRUE(TakeOutText(actual.grid, ++row, Cp437(line)));
  EXPECT_TRUE(MatchesGoldenScreen(actual, GoldenScreenPath(c.golden)));
  EXPECT_EQ(console::currentAttr, 0x1B) << "light cyan on blue is left";
  EXPECT_TRUE(printer.paper.empty()) << "the screen alone touches no printer";
  EXPECT_EQ(printer.linesOffered, 0);
}

// 17.11.1989: male, three trait lines (trait cell of lines 45..48, task 37..39). 31.12.1989:
// female, four (1..4, task 43..45). 2.5.1900: two trait lines and an empty third task line
// (49..52, task 10..12). 28.1.1901: an empty trait pair, a Monday (49..52, task 46..48).
INSTANTIATE_TEST_SUITE_P(
    Dates, ResultsScreen,
    ::testing::Values(
        ResultsCase{"results_17_11_1989.screen",
                    EntryKeys("Jan Novák"),
                    {"Byl jste clovekem mající od prírody talent jednat s lidmi.",
                     "Za vsech okolností jste zustával klidny a soustredeny",
                     "a vzdy jste naplno vyuzíval svych schopností."},
                    {"Existuje neviditelné spojení mezi svetem hmotnym a duchovním.",
                     "Hledejte je, a az je najdete, udelejte z nej",
                     "základ svého pohledu na zivot."}},
        ResultsCase{"results_31_12_1989.screen",
                    "31\r12\r1989\rEva\r",
                    {"Byl jste osobností s nesmírnou energií. Vzdy jste umel",
                     "prosadit své názory a vse rád plánoval a kontroloval.",
                     "Vsude se z vás stával vudce nebo ten, kdo nesl odpovednost,",
                     "i kdyby slo jen o zametání podlah."},
                    {"Jste na zemi proto, aby jste se naucil trpelivosti a porozumení",
                     "pro ostatní lidi a s optimismem celil vsem starostem a útrapám zivota.",
                     "Svym klidem dodávejte sílu i druhym."}},
        ResultsCase{"results_2_5_1900.screen",
                    "2\r5\r1900\rJosef Veliký Nejdelší Jméno Jaké Kdy Kdo Viděl Na Světě\r",
                    {"Byl jste ostychavym, nesmelym, zdrzenlivym, klidnym",
                     "a svobodomyslnym typem. Okolí vás nekdy melo za podivína."},
                    {"Vasím úkolem je rozvíjet optimismus, radost, lásku a nadsení",
                     "a sírit je vsude kolem sebe.", ""}},
        ResultsCase{"results_28_1_1901.screen",
                    "28\r1\r1901\r\r",
                    {"Byl jste ostychavym, nesmelym, zdrzenlivym, klidnym",
                     "a svobodomyslnym typem. Okolí vás nekdy melo za podivína."},
                    {"Vasím hlavním úkolem je rozvíjet velkorysost, slechetnost",
                     "a bratrské cítení ke vsem lidem.",
                     "Snazte se také méne lpet na penezích a hmotnych vecech."}}),
    [](const auto& info) {
      std::string name = info.param.golden;
      return name.substr(8, name.size() - 8 - 7);
    });

}  // namespace
