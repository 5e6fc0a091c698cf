// SPDX-License-Identifier: MIT
// The reckoning of every admitted date against its golden (every_admitted_date.txt): a slip in
// any of the numeric tables, in the cells' selection or in the arithmetic changes some line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "reckoning/birth_record.h"
#include "reckoning/full_task_lines.h"
#include "reckoning/full_trait_lines.h"
#include "reckoning/select_lines.h"
#include "support/admitted_dates.h"
#include "support/code_page_mode.h"
#include "support/reckoning_golden.h"

namespace {

using testing_support::GoldenLine;

std::vector<GoldenLine> ReadGolden() {
  std::ifstream in(KALVIMORENA_RECKONING_GOLDEN);
  std::vector<GoldenLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text[0] == '#') continue;
    GoldenLine line;
    if (!testing_support::ParseGoldenLine(text, line)) {
      ADD_FAILURE() << "line " << number << " is no golden line: " << text;
      return {};
    }
    lines.push_back(line);
  }
  return lines;
}

const std::vector<GoldenLine>& Golden() {
  static const std::vector<GoldenLine> golden = ReadGolden();
  return golden;
}

// The inputs the form admits, in the golden's order; each field as its range allows.
TEST(ReckoningGolden, HoldsEveryAdmittedInputOnceInOrder) {
  const auto& golden = Golden();
  std::size_t i = 0;
  for (const testing_support::AdmittedDate& date : testing_support::AdmittedDates()) {
    ASSERT_LT(i, golden.size()) << "the golden ends before " << date.day << "." << date.month
                                << "." << date.year;
    ASSERT_EQ(golden[i].day, date.day) << "line of " << i;
    ASSERT_EQ(golden[i].month, date.month) << "line of " << i;
    ASSERT_EQ(golden[i].year, date.year) << "line of " << i;
    ++i;
  }
  EXPECT_EQ(golden.size(), i);
  EXPECT_EQ(i, 90u * 12u * 31u);
}

TEST(ReckoningGolden, EveryAdmittedInputReckonsAsItsLine) {
  int wrong = 0;
  for (const GoldenLine& expected : Golden()) {
    const GoldenLine now = testing_support::Derive(expected.day, expected.month, expected.year);
    if (now == expected) continue;
    // The first few in full; a table's slip changes hundreds of lines.
    if (++wrong <= 10) {
      ADD_FAILURE() << "reckoned " << testing_support::FormatGoldenLine(now) << "\n  golden "
                    << testing_support::FormatGoldenLine(expected);
    }
  }
  EXPECT_EQ(wrong, 0) << "lines that differ from the golden";
}

// In full Czech the cells stand at the same lines of the full tables, a woman's past life
// taking the woman's trait lines.
TEST(ReckoningGolden, FullCzechTakesTheSameCellsOfItsOwnTables) {
  testing_support::FullDiacriticsMode full;
  int wrong = 0;
  for (const GoldenLine& g : Golden()) {
    testing_support::Derive(g.day, g.month, g.year);
    const auto traits = reckoning::SelectTraitLines(reckoning::record);
    const auto tasks = reckoning::SelectTaskLines(reckoning::record);
    const auto& traitTable =
        g.isMale ? reckoning::full::TraitLines : reckoning::full::WomansTraitLines;
    bool same = true;
    for (std::size_t s = 0; s < traits.size(); ++s) {
      same = same && traits[s].data() == traitTable[g.traitLine + s].data();
    }
    for (std::size_t s = 0; s < tasks.size(); ++s) {
      same = same && tasks[s].data() == reckoning::full::TaskLines[g.taskLine + s].data();
    }
    if (!same && ++wrong <= 10) {
      ADD_FAILURE() << testing_support::FormatGoldenLine(g) << ": other cells in full Czech";
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
