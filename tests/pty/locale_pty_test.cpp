// SPDX-License-Identifier: MIT
// The terminal in the locale's character set: each character sent in that set where it has
// it, frame and shade glyphs it lacks in the terminal's line-drawing set or as ASCII, typed
// bytes of the set read as the same letters typed in UTF-8; UTF-8 in a UTF-8, the C and the
// POSIX locale. The emulator reads UTF-8 alone, so the program's bytes are converted from the
// locale's set before it takes them, and the raw bytes are checked too.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pty/program_steps.h"
#include "pty/pty_session.h"
#include "pty/terminal_output.h"
#include "support/charset_text.h"
#include "support/code_page_mode.h"
#include "support/entry_keys.h"

namespace testing_support {
namespace {

struct LocaleCase {
  const char* name;
  std::vector<std::string> environment;  // the locale and TERM
  std::string charset;                   // what the terminal reads and is typed in; "" UTF-8
  std::string typedName;                 // UTF-8, sent in the charset
  std::string shownName;                 // as the program shows it, UTF-8
  // The characters the screen shows in place of the program's: from[i] as to[i].
  std::u32string from;
  std::u32string to;
  bool full = false;  // in full Czech (--diacritics)
};

void PrintTo(const LocaleCase& test, std::ostream* out) {
  *out << test.name;
}

ScreenImage Substituted(ScreenImage image, const LocaleCase& test) {
  for (auto& row : image.grid.cells) {
    for (GridCell& cell : row) {
      if (const std::size_t at = test.from.find(cell.ch); at != std::u32string::npos) {
        cell.ch = test.to[at];
      }
    }
  }
  return image;
}

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {
 protected:
  PrinterFileCleanup cleanup_;
};

TEST_P(LocaleTest, ScreensInTheLocalesSetAndTypedLettersAsInUtf8) {
  const LocaleCase& test = GetParam();
  const std::string locales = KALVIMORENA_TEST_LOCALES;
  ASSERT_TRUE(std::filesystem::exists(locales + "/cs_CZ.ISO-8859-2"))
      << "no test locales in " << locales << ": the ctest fixture 'locales' compiles them";
  std::vector<std::string> environment = {"LOCPATH=" + locales, "LANG", "LC_ALL", "LC_CTYPE"};
  environment.insert(environment.end(), test.environment.begin(), test.environment.end());
  PtyOptions options = ProgramOptions(environment);
  options.terminalCharset = test.charset;
  if (test.full) options.arguments = {"--diacritics"};
  std::optional<FullDiacriticsMode> full;  // for the screens the model shows
  if (test.full) full.emplace();
  PtySession session(options);
  const auto typed = [&](const std::string& utf8) {
    return test.charset.empty() ? utf8 : InCharset(test.charset, utf8);
  };

  const std::string entry = EntryKeys(test.typedName);
  EXPECT_TRUE(WaitForScreen(session, Substituted(ModelScreen({}), test)));
  session.Send("1");
  EXPECT_TRUE(WaitForScreen(session, Substituted(ModelScreen({"1"}), test)));
  session.Send(typed(entry));
  EXPECT_TRUE(WaitForScreen(session, Substituted(ModelScreen({"1", entry}), test)));
  session.Send(" 0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
  EXPECT_TRUE(TerminalRestored(session));

  // The bytes themselves: the name in the locale's set, and nothing but what the type lists.
  const std::string& output = session.Output();
  EXPECT_NE(output.find(typed(test.shownName)), std::string::npos);
  const std::string term = test.environment.back().substr(5);
  if (const TypeFacts facts = FactsOf(term); facts.known) {
    const std::vector<std::string> unlisted = UnlistedOutput(
        test.charset.empty() ? output : FromCharset(test.charset, output), facts, false);
    EXPECT_TRUE(unlisted.empty()) << DescribeUnlisted(unlisted);
  }
}

const std::u32string kFrame = U"╔═╗║╚╝ñ";

// A letter typed alone is on the screen before the next key comes, also in a set that holds
// each letter back for a combining mark after it.
TEST(LocaleEcho, ALetterTypedAloneIsEchoedAtOnce) {
  PrinterFileCleanup cleanup;
  PtyOptions options = ProgramOptions({"LOCPATH=" KALVIMORENA_TEST_LOCALES, "LANG", "LC_CTYPE",
                                       "LC_ALL=vi_VN.CP1258", "TERM=xterm-256color"});
  options.terminalCharset = "CP1258";
  PtySession session(options);
  LocaleCase frame{"", {}, "", "", "", kFrame, U"┌─┐│└┘ñ"};
  const std::vector<std::string> keys = {"1", kExampleDateKeys, "N", "a"};
  std::vector<std::string> sent;
  for (const std::string& key : keys) {
    session.Send(key);
    sent.push_back(key);
    EXPECT_TRUE(WaitForScreen(session, Substituted(ModelScreen(sent), frame))) << "after " << key;
  }
  session.Send("m\r 0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));
}
const std::string kCzech = "čařbžcád";
const std::string kCzechShown = "carbzcád";
const std::string kCzechName = "Jiří Čermák Ťuňková Ůžasná";

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTest,
    ::testing::Values(
        // The frame in xterm's line-drawing set, designated as the character set in use.
        LocaleCase{"Latin2Xterm",
                   {"LC_ALL=cs_CZ.ISO-8859-2", "TERM=xterm-256color"},
                   "ISO-8859-2",
                   kCzech,
                   kCzechShown,
                   kFrame,
                   U"┌─┐│└┘n"},
        // ... in screen's, shifted in and out.
        LocaleCase{"Latin2ScreenFromLang",
                   {"LANG=cs_CZ.ISO-8859-2", "TERM=screen"},
                   "ISO-8859-2",
                   kCzech,
                   kCzechShown,
                   kFrame,
                   U"┌─┐│└┘n"},
        // A type terminfo does not know: ASCII stand-ins.
        LocaleCase{"Latin2UnknownType",
                   {"LC_CTYPE=cs_CZ.ISO-8859-2", "TERM=kalvimorena-unknown"},
                   "ISO-8859-2",
                   kCzech,
                   kCzechShown,
                   kFrame + U"▒",
                   U"+=+|++n:"},
        // KOI8-R has the frame and the shade; the accented Latin letters go without their
        // diacritics, and Cyrillic typed is dropped as in UTF-8.
        LocaleCase{"Koi8Xterm",
                   {"LC_ALL=ru_RU.KOI8-R", "TERM=xterm-256color"},
                   "KOI8-R",
                   "Иван Novak",
                   " Novak",
                   U"éáíóúñ",
                   U"eaioun"},
        // A set that joins a letter with a combining mark after it, holding each letter back
        // for one.
        LocaleCase{"Cp1258Xterm",
                   {"LC_ALL=vi_VN.CP1258", "TERM=xterm-256color"},
                   "CP1258",
                   "Nam",
                   "Nam",
                   kFrame,
                   U"┌─┐│└┘ñ"},
        // UTF-8 in a UTF-8, the C and the POSIX locale, whatever a lower variable says.
        LocaleCase{"Utf8Czech",
                   {"LC_ALL=cs_CZ.UTF-8", "TERM=xterm-256color"},
                   "",
                   kCzech,
                   kCzechShown,
                   U"",
                   U""},
        LocaleCase{"CLocale",
                   {"LC_ALL=C", "LANG=cs_CZ.ISO-8859-2", "TERM=xterm-256color"},
                   "",
                   kCzech,
                   kCzechShown,
                   U"",
                   U""},
        // Full Czech: every letter in UTF-8, and in Latin-2, which has them all; the frame as
        // in the default.
        LocaleCase{"FullUtf8",
                   {"LC_ALL=cs_CZ.UTF-8", "TERM=xterm-256color"},
                   "",
                   kCzechName,
                   kCzechName,
                   U"",
                   U"",
                   true},
        LocaleCase{"FullLatin2Xterm",
                   {"LC_ALL=cs_CZ.ISO-8859-2", "TERM=xterm-256color"},
                   "ISO-8859-2",
                   kCzechName,
                   kCzechName,
                   kFrame,
                   U"┌─┐│└┘n",
                   true},
        // KOI8-R has none of the Czech letters: each goes without its diacritic.
        LocaleCase{"FullKoi8Xterm",
                   {"LC_ALL=ru_RU.KOI8-R", "TERM=xterm-256color"},
                   "KOI8-R",
                   "Иван Novak",
                   " Novak",
                   U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ",
                   U"acdeeinorstuuyzACDEEINORSTUUYZ",
                   true},
        LocaleCase{"PosixLocale",
                   {"LC_CTYPE=POSIX", "TERM=xterm-256color"},
                   "",
                   kCzech,
                   kCzechShown,
                   U"",
                   U""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
