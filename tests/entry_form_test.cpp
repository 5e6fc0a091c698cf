// SPDX-License-Identifier: MIT
// The birth-data entry form as whole screens after key scripts.
#include <gtest/gtest.h>

#include <string>

#include "console/services.h"
#include "entry/enter_birth_data.h"
#include "reckoning/birth_record.h"
#include "support/cp437_text.h"
#include "support/fake_host.h"

namespace {

using namespace testing_support;
using reckoning::record;

// Runs the form on a blank screen with the typed bursts; the screen as it stands when the form
// returns or the keys run out.
struct FormRun {
  bool returned = false;
  ScreenImage screen;
};

FormRun RunForm(std::initializer_list<std::string_view> bursts) {
  FakeHost host;
  FakePrinter printer;
  StartServicesOn(host, printer);
  for (std::string_view burst : bursts) host.Type(burst);
  FormRun run;
  try {
    entry::EnterBirthData();
    run.returned = true;
  } catch (const KeysRanOut&) {
  }
  run.screen = CurrentScreen();
  return run;
}

TEST(EntryForm, FirstPromptAsksForTheDayInColumn33) {
  const FormRun run = RunForm({});
  EXPECT_FALSE(run.returned);
  EXPECT_TRUE(MatchesGoldenScreen(run.screen, GoldenScreenPath("entry_first_prompt.screen")));
}

TEST(EntryForm, ACompletedFormShowsTheInputsAndTheDiagnosticLine) {
  const FormRun run = RunForm({"17\r", "11\r", "1989\r", "Jan Novák\r"});
  ASSERT_TRUE(run.returned);
  EXPECT_TRUE(MatchesGoldenScreen(run.screen, GoldenScreenPath("entry_complete.screen")));
  EXPECT_EQ(record.day, 17);
  EXPECT_EQ(record.month, 11);
  EXPECT_EQ(record.year, 1989);
  EXPECT_EQ(std::string(record.name.View()), Cp437("Jan Novák"));
  EXPECT_EQ(record.pismeno, 'T');
  EXPECT_EQ(record.placeIndex, 44) << "the form completed the record";
  EXPECT_EQ(console::currentAttr, 0x70) << "black on light grey";
}

// A rejected input writes the label again and asks in column 33 of the same row: the screen is
// the one the field was first asked on, whatever was typed (up to eleven characters).
TEST(EntryForm, RejectedInputsAskForTheSameFieldAgain) {
  struct Case {
    const char* before;  // what was accepted so far
    const char* typed;
  } cases[] = {
      {"", "0\r"},           {"", "32\r"},          {"", "-3\r"},          {"", "abc\r"},
      {"", "12abc\r"},       {"", "$\r"},           {"", "99999999999\r"}, {"", "$FFFFFFFF\r"},
      {"5\r", "13\r"},       {"5\r", "0\r"},        {"5\r3\r", "1899\r"},  {"5\r3\r", "1990\r"},
      {"5\r3\r", "-1989\r"}, {"5\r3\r", "19 89\r"},
  };
  for (const Case& c : cases) {
    const FormRun asked = RunForm({c.before});
    const FormRun again = RunForm({c.before, c.typed});
    EXPECT_FALSE(again.returned);
    EXPECT_TRUE(ScreensMatch(asked.screen, again.screen))
        << "after \"" << c.before << "\" typed \"" << c.typed << "\"";
  }
}

TEST(EntryForm, EmptyLinesBeforeANumberAreNoError) {
  const FormRun run = RunForm({"\r", "\r", "  7\r"});
  EXPECT_FALSE(run.returned);
  EXPECT_EQ(record.day, 7);
  EXPECT_EQ(CellText(9, 25, 31), "MESIC :");
  EXPECT_EQ(CellText(10, 3, 3), "7") << "the third line echoed in column 1 of row 10";
}

TEST(EntryForm, AWordLeftOnTheLineFeedsTheNextAttemptAtOnce) {
  const FormRun run = RunForm({"x 5\r", "11\r", "1989\r", "A\r"});
  ASSERT_TRUE(run.returned);
  EXPECT_EQ(record.day, 5);
  EXPECT_EQ(record.month, 11);
  // The label written again cleared the echo of "x 5"; the 5 was taken without a new line.
  EXPECT_EQ(CellText(8, 25, 43), "  DEN :            ");
}

TEST(EntryForm, TheRestOfALineAfterAGoodNumberIsDiscarded) {
  const FormRun run = RunForm({"12 7\r", "3\r", "1950\r", "\r"});
  ASSERT_TRUE(run.returned);
  EXPECT_EQ(record.day, 12);
  EXPECT_EQ(record.month, 3);
  EXPECT_EQ(record.year, 1950);
}

TEST(EntryForm, TheLabelClearsOnlyColumns32To43) {
  const FormRun run = RunForm({"123456789012345\r"});
  EXPECT_EQ(CellText(8, 25, 48), "  DEN :            2345 ");
  EXPECT_EQ(run.screen.cursor->column, 33);
  EXPECT_EQ(run.screen.cursor->row, 8);
}

TEST(EntryForm, TheYearsAtTheLimitsAndDay31OfAnyMonthAreAccepted) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
  } cases[] = {{"1\r", "1\r", "1900\r"},
               {"31\r", "12\r", "1989\r"},
               {"31\r", "4\r", "1950\r"},
               {"31\r", "2\r", "1901\r"}};
  for (const Case& c : cases) {
    const FormRun run = RunForm({c.day, c.month, c.year, "\r"});
    EXPECT_TRUE(run.returned) << c.day << c.month << c.year;
  }
  EXPECT_EQ(record.day, 31);
  EXPECT_EQ(record.month, 2);
}

TEST(EntryForm, NamesAreTakenAsTyped) {
  struct Case {
    std::string typed;
    std::string stored;
  } cases[] = {
      {"\r", ""},
      {std::string(90, 'N') + "\r", std::string(80, 'N')},
      {"Jiří Žďárský\r", Cp437("Jirí Zdársky")},  // ř Ž ď ý are not in code page 437
      {"Anna  (x) \r", "Anna  (x) "},
  };
  for (const Case& c : cases) {
    RunForm({"1\r", "1\r", "1900\r", c.typed});
    EXPECT_EQ(std::string(record.name.View()), c.stored);
  }
}

TEST(EntryForm, ADiagnosticLineFollowsANameThatRanOntoTheNextRow) {
  // 60 characters from column 33 end in column 12 of row 13.
  const FormRun run = RunForm({"1\r", "1\r", "1989\r", std::string(60, 'a') + "\r"});
  ASSERT_TRUE(run.returned);
  EXPECT_EQ(CellText(14, 1, 20), " Debug:  Pismeno = T");
  EXPECT_EQ(run.screen.cursor->column, 1);
  EXPECT_EQ(run.screen.cursor->row, 15);
}

TEST(EntryForm, EveryEntryOverwritesTheWholeRecord) {
  RunForm({"17\r", "11\r", "1989\r", "First\r"});
  RunForm({"2\r", "5\r", "1900\r", "\r"});
  EXPECT_EQ(record.day, 2);
  EXPECT_EQ(record.month, 5);
  EXPECT_EQ(record.year, 1900);
  EXPECT_EQ(record.name.length, 0);
  EXPECT_EQ(record.pismeno, 'Z');
}

}  // namespace
