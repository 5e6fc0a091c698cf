// SPDX-License-Identifier: MIT
// The reading without a screen: `kalvimorena --reading DATE [NAME]` writes on standard output
// exactly the lines the printer receives for the same entry, as text lines in UTF-8, and touches
// no terminal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "support/charset_text.h"
#include "support/code_page_mode.h"
#include "support/entry_keys.h"
#include "support/fake_host.h"
#include "support/printout_forms.h"
#include "support/readable_bytes.h"

namespace testing_support {
namespace {

// The printer's code page 437 lines as a UTF-8 text file: the printout in UTF-8, each carriage
// return and line feed a line feed.
std::string AsTextFile(const std::string& paper) {
  std::string text = Utf8Printout(paper);
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       end = text.find("\r\n", end)) {
    text.replace(end, 2, "\n");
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
        ReadingCase{"November1989", "17.11.1989", EntryKeys("Jan Novák"), "Jan Novák"},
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

// ---- In the locale's character set ----

struct LocaleCase {
  const char* name;
  const char* locale;
  const char* charset;
  const char* folded;       // the printout's letters the set lacks, each written without its accent
  const char* readingName;  // UTF-8; given in the locale's set
};

void PrintTo(const LocaleCase& test, std::ostream* out) {
  *out << test.name;
}

// The text with each of `folded`'s letters written without its accent.
std::string Folded(std::string text, std::string_view folded) {
  constexpr std::pair<const char*, char> kPlain[] = {{"é", 'e'}, {"á", 'a'}, {"í", 'i'},
                                                     {"ó", 'o'}, {"ú", 'u'}, {"ñ", 'n'}};
  for (const auto& [letter, plain] : kPlain) {
    if (folded.find(letter) == std::string_view::npos) continue;
    for (std::size_t at; (at = text.find(letter)) != std::string::npos;) {
      text.replace(at, std::string_view(letter).size(), 1, plain);
    }
  }
  return text;
}

class ReadingInLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

// The lines are those of the printout in the locale's set, each letter the set lacks without
// its accent; the name given in that set is taken as the same letters typed into the form.
TEST_P(ReadingInLocaleTest, WritesTheLinesInTheLocalesCharacterSet) {
  const LocaleCase& test = GetParam();
  PtyOptions options =
      ProgramOptions({std::string("LC_ALL=") + test.locale, "LOCPATH=" KALVIMORENA_TEST_LOCALES});
  options.arguments = {"--reading", "17.11.1989", InCharset(test.charset, test.readingName)};
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  const std::string printed = AsTextFile(PrintedResults(EntryKeys(test.readingName)));
  EXPECT_EQ(session.StdoutPipeText(), InCharset(test.charset, Folded(printed, test.folded)));
  EXPECT_EQ(session.StderrPipeText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReadingInLocaleTest,
    ::testing::Values(LocaleCase{"Latin2", "cs_CZ.ISO-8859-2", "ISO-8859-2", "ñ", "Jan Nováček"},
                      // Russian has none of the printout's accented letters, and the name's
                      // Cyrillic is no character of the form's.
                      LocaleCase{"Koi8r", "ru_RU.KOI8-R", "KOI8-R", "éáíóúñ", "Иван Jan"},
                      // A set that holds each letter back for a combining mark after it: the
                      // name's last letter is no less a letter.
                      LocaleCase{"Cp1258", "vi_VN.CP1258", "CP1258", "", "Nam"},
                      // A set that holds ê back for a macron or caron after it, writing it
                      // with the next character: once, and not as a letter it lacks.
                      LocaleCase{"Big5Hkscs", "zh_HK.BIG5-HKSCS", "BIG5-HKSCS", "", "Jan ê"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- In full Czech ----

struct SwitchCase {
  const char* name;
  std::vector<std::string> arguments;    // with --reading 17.11.1989 and the name among them
  std::vector<std::string> environment;  // KALVIMORENA_DIACRITICS set or removed
  bool full;                             // the reading is in full Czech
};

void PrintTo(const SwitchCase& test, std::ostream* out) {
  *out << test.name;
}

const char* const kCzechName = "Jiří Čermák";

// The printout of 17.11.1989 for kCzechName, as a UTF-8 text file, in the default or in full.
std::string ReadingOf17November1989(bool full) {
  const std::string entry = EntryKeys(kCzechName);
  if (!full) return AsTextFile(PrintedResults(entry));
  FullDiacriticsMode mode;
  return AsTextFile(PrintedResults(entry));
}

class DiacriticsSwitch : public ::testing::TestWithParam<SwitchCase> {};

// The option and the environment each turn full Czech on; "0", empty and unset leave the
// default. In full Czech the reading is the full printout in UTF-8, the name's every letter kept.
TEST_P(DiacriticsSwitch, TurnsFullCzechOnForTheReading) {
  const SwitchCase& test = GetParam();
  PtyOptions options = ProgramOptions(test.environment);
  options.arguments = test.arguments;
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(session.StdoutPipeText(), ReadingOf17November1989(test.full));
  EXPECT_EQ(session.StderrPipeText(), "");
  EXPECT_EQ(session.BytesReceived(), 0u);
  if (test.full) {
    EXPECT_NE(session.StdoutPipeText().find("V minulém životě jste byl MUŽ!"), std::string::npos);
    EXPECT_NE(session.StdoutPipeText().find(kCzechName), std::string::npos);
  }
}

const std::vector<std::string> kReading = {"--reading", "17.11.1989", kCzechName};
std::vector<std::string> WithOption(std::vector<std::string> arguments, std::size_t at) {
  arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(at), "--diacritics");
  return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DiacriticsSwitch,
    ::testing::Values(
        SwitchCase{"Option", WithOption(kReading, 0), {"KALVIMORENA_DIACRITICS"}, true},
        SwitchCase{"OptionAfterTheDate", WithOption(kReading, 2), {"KALVIMORENA_DIACRITICS"}, true},
        SwitchCase{"EnvironmentOne", kReading, {"KALVIMORENA_DIACRITICS=1"}, true},
        SwitchCase{"EnvironmentZeroAndOption",
                   WithOption(kReading, 0),
                   {"KALVIMORENA_DIACRITICS=0"},
                   true},
        SwitchCase{"EnvironmentZero", kReading, {"KALVIMORENA_DIACRITICS=0"}, false},
        SwitchCase{"EnvironmentEmpty", kReading, {"KALVIMORENA_DIACRITICS="}, false},
        SwitchCase{"Unset", kReading, {"KALVIMORENA_DIACRITICS"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A Latin-2 locale gets the full reading in Latin-2, which has every Czech letter; the name
// given in Latin-2 keeps its letters.
TEST(FullReading, InALatin2LocaleIsInLatin2) {
  PtyOptions options = ProgramOptions(
      {"LC_ALL=cs_CZ.ISO-8859-2", "LOCPATH=" KALVIMORENA_TEST_LOCALES, "KALVIMORENA_DIACRITICS=1"});
  options.arguments = {"--reading", "17.11.1989", InCharset("ISO-8859-2", kCzechName)};
  options.stdoutTarget = StreamTarget::kPipe;
  options.stderrTarget = StreamTarget::kPipe;
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_EQ(session.StdoutPipeText(), InCharset("ISO-8859-2", ReadingOf17November1989(true)));
  EXPECT_EQ(session.StderrPipeText(), "");
}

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
