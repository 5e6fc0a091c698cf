// The reading without a screen: `kalvimorena --reading DATE [NAME]` writes on standard output
// exactly the lines the printer receives for the same entry, as text lines in UTF-8, and touches
// no terminal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/fake_host.h"
#include "support/readable_bytes.h"
#include "support/utf8.h"
#include "text/cp437.h"

namespace testing_support {
namespace {

// The printer's code page 437 lines as a UTF-8 text file: each glyph in UTF-8, each carriage
// return and line feed a line feed.
std::string AsTextFile(const std::string& paper) {
  std::string text;
  for (std::size_t i = 0; i < paper.size(); ++i) {
    if (paper.compare(i, 2, "\r\n") == 0) {
      text += '\n';
      ++i;
    } else {
      AppendUtf8(text, text::kCp437ToUnicode[static_cast<unsigned char>(paper[i])]);
    }
  }
  return text;
}

struct ReadingCase {
  const char* name;
  const char* date;                        // as given to --reading
  std::string typedEntry;                  // what the entry form is given for the same reading
  std::optional<std::string> readingName;  // the name operand
};

void PrintTo(const ReadingCase& test, std::ostream* out) {
  *out << test.name;
}

const std::string kLongName(100, 'x');

class ReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// Nothing is sent to the terminal, and nothing but the reading is written.
TEST_P(ReadingTest, WritesThePrintoutsLinesOnStandardOutput) {
  const ReadingCase& test = GetParam();
  PtyOptions options = ProgramOptions();
  options.arguments = {"--reading", test.date};
  if (test.readingName) {
    // After "--" a name may begin with a hyphen.
    options.arguments.push_back("--");
    options.arguments.push_back(*test.readingName);
  }
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(session.StdoutPipeText(), AsTextFile(PrintedResults(test.typedEntry)));
  EXPECT_EQ(session.StderrPipeText(), "");
  EXPECT_EQ(session.BytesReceived(), 0u) << ReadableBytes(session.Output());
  EXPECT_EQ(session.SettingsNow(), session.SettingsBefore());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ReadingTest,
    ::testing::Values(
        // Twenty lines, the fourth trait line empty.
        ReadingCase{"November1989", "17.11.1989", "17\r11\r1989\rJan Novák\r", "Jan Novák"},
        // Eighteen lines, no name.
        ReadingCase{"May1900NoName", "2.5.1900", "2\r5\r1900\r\r", std::nullopt},
        // Twenty-one lines, a female record.
        ReadingCase{"December1989", "31.12.1989", "31\r12\r1989\rMarie\r", "Marie"},
        // Leading zeros; letters the program's Czech lacks lose their diacritics as typed.
        ReadingCase{"LeadingZeros", "05.03.1900", "5\r3\r1900\rŘehoř Ňůžička\r", "Řehoř Ňůžička"},
        // A day past the month's end counts on; the name is cut to 80 as the form cuts it.
        ReadingCase{"LongNameLateDay", "31.2.1950", "31\r2\r1950\r" + kLongName + "\r", kLongName},
        ReadingCase{"HyphenName", "1.1.1900", "1\r1\r1900\r-Jan\r", "-Jan"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reading that cannot be written says why, and fails.
TEST(Reading, AFailedWriteIsReported) {
  PtyOptions options = ProgramOptions();
  options.arguments = {"--reading", "17.11.1989"};
  options.stdoutTarget = StreamTarget::kDevFull;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(1));
  EXPECT_EQ(session.StderrPipeText(), "kalvimorena: write error: No space left on device\n");
  EXPECT_EQ(session.BytesReceived(), 0u);
}

}  // namespace
}  // namespace testing_support
