// SPDX-License-Identifier: MIT
// The date's numbers in the form and on the command line: the form reads each field as a number
// with an optional sign, in decimal or after "$" in hex; --reading takes decimal digits alone,
// as the results write a date. The two differ on purpose, and here is how.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/reading.h"
#include "console/host_registry.h"
#include "entry/enter_birth_data.h"
#include "reckoning/birth_record.h"
#include "support/fake_host.h"

namespace {

using namespace testing_support;
using reckoning::record;

// The day, month and year the form takes from `typed` (a name follows them).
std::string FormDate(const std::string& typed) {
  FakeHost host;
  FakePrinter printer;
  StartServicesOn(host, printer);
  host.Type(typed + "Jan\r");
  entry::EnterBirthData();
  return std::to_string(record.day) + "." + std::to_string(record.month) + "." +
         std::to_string(record.year);
}

// The status --reading ends with for `date`, and what it wrote on standard error.
struct Refusal {
  int status;
  std::string message;
};

Refusal ReadingOf(const char* date) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const int savedError = dup(STDERR_FILENO);
  dup2(pipeEnds[1], STDERR_FILENO);
  close(pipeEnds[1]);
  Refusal refusal{app::WriteReading(date), ""};
  dup2(savedError, STDERR_FILENO);
  close(savedError);
  char buffer[512];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    refusal.message.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipeEnds[0]);
  return refusal;
}

struct GrammarCase {
  const char* reading;     // as given to --reading
  const char* typed;       // the same fields typed into the form
  const char* formDate;    // what the form takes
  const char* refusedAs;   // the field --reading names
};

TEST(DateGrammar, TheFormTakesASignAndHexWhereTheReadingWantsDigits) {
  const GrammarCase cases[] = {
      {"$11.11.1989", "$11\r11\r1989\r", "17.11.1989", "day"},
      {"+17.11.1989", "+17\r11\r1989\r", "17.11.1989", "day"},
      {"17.$b.1989", "17\r$b\r1989\r", "17.11.1989", "month"},
      {"17.11.$7C5", "17\r11\r$7C5\r", "17.11.1989", "year"},
      {"17.11.+1989", "17\r11\r+1989\r", "17.11.1989", "year"},
  };
  for (const GrammarCase& c : cases) {
    SCOPED_TRACE(c.reading);
    EXPECT_EQ(FormDate(c.typed), c.formDate);
    const Refusal refusal = ReadingOf(c.reading);
    EXPECT_EQ(refusal.status, 2);
    EXPECT_EQ(refusal.message, std::string("kalvimorena: invalid date '") + c.reading +
                                   "': the " + c.refusedAs + " is not a number\n");
  }
}

// Where both take the date, they take the same one.
TEST(DateGrammar, DigitsAreTheSameDateInBoth) {
  EXPECT_EQ(FormDate("017\r011\r01989\r"), "17.11.1989");
  FakeHost host;
  FakePrinter printer;
  console::InstallHost(&host);
  console::InstallPrinter(&printer);
  EXPECT_EQ(ReadingOf("017.011.01989").status, 0);
  EXPECT_EQ(int{record.day}, 17);
  EXPECT_EQ(int{record.month}, 11);
  EXPECT_EQ(int{record.year}, 1989);
}

}  // namespace
