// SPDX-License-Identifier: MIT
// The terminal in the locale's character set: each character sent in that set where it has
// it, frame and shade glyphs it lacks in the terminal's line-drawing set or as ASCII, typed
// bytes of the set read as the same letters typed in UTF-8; UTF-8 in a UTF-8, the C and the
// POSIX locale. The emulator reads UTF-8 alone, so the program's bytes are converted from the
// locale's set before it takes them, and the raw bytes are checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwchar>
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
#include "support/readable_bytes.h"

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
// ---- One cell, one column ----

// The columns each glyph of `output` takes by wcwidth in the locale (LC_CTYPE set), and the
// furthest column a run of them reaches after an absolute cursor position; control sequences,
// the line-drawing set's switches and control bytes take none.
struct OutputColumns {
  int notOneColumn = 0;  // glyphs that take other than one column, or are no character
  int furthest = 0;
  std::string first;  // the first such glyph's bytes
};

OutputColumns ColumnsOf(std::string_view output) {
  OutputColumns columns;
  int column = 1;
  for (std::size_t at = 0; at < output.size();) {
    const auto byte = static_cast<unsigned char>(output[at]);
    if (byte == 0x1B && at + 1 < output.size() && output[at + 1] == '[') {
      std::size_t end = at + 2;
      while (end < output.size() && !(output[end] >= 0x40 && output[end] <= 0x7E)) ++end;
      const std::string_view sequence = output.substr(at + 2, end - at - 2);
      if (end < output.size() && output[end] == 'H') {
        const std::size_t semicolon = sequence.find(';');
        column = semicolon == std::string_view::npos
                     ? 1
                     : std::atoi(std::string(sequence.substr(semicolon + 1)).c_str());
      }
      at = end + 1;
    } else if (byte == 0x1B) {
      // ESC ( 0, ESC ( B, ESC 7 and the like.
      at += at + 1 < output.size() && (output[at + 1] == '(' || output[at + 1] == ')') ? 3 : 2;
    } else if (byte < 0x20 || byte == 0x7F) {
      ++at;
    } else {
      std::mbstate_t state{};
      wchar_t wide = 0;
      const std::size_t length = std::mbrtowc(&wide, output.data() + at, output.size() - at, &state);
      const bool whole = length > 0 && length <= output.size() - at;
      const int width = whole ? wcwidth(wide) : -1;
      if (width != 1 && columns.notOneColumn++ == 0) {
        columns.first = std::string(output.substr(at, whole ? length : 1));
      }
      column += width > 0 ? width : 1;
      columns.furthest = std::max(columns.furthest, column - 1);
      at += whole ? length : 1;
    }
  }
  return columns;
}

struct WideCase {
  const char* locale;
  const char* charset;
};

void PrintTo(const WideCase& test, std::ostream* out) {
  *out << test.charset;
}

class WideLocaleTest : public ::testing::TestWithParam<WideCase> {
 protected:
  PrinterFileCleanup cleanup_;
};

// In the sets of East Asian locales, whose wcwidth counts the frame, the shade and accented
// letters two columns wide, every glyph of the menu and the farewell takes one column, and no
// row goes past column 80.
TEST_P(WideLocaleTest, EveryGlyphTakesOneColumn) {
  const WideCase& test = GetParam();
  PtyOptions options = ProgramOptions({"LOCPATH=" KALVIMORENA_TEST_LOCALES, "LANG", "LC_CTYPE",
                                       std::string("LC_ALL=") + test.locale,
                                       "TERM=xterm-256color"});
  options.terminalCharset = test.charset;
  PtySession session(options);
  ASSERT_TRUE(session.WaitForText("KALVIMORENA v2.2", kPatience));
  session.Send("0");
  EXPECT_EQ(session.WaitExit(kPatience), ExitStatus::Exited(0));

  setenv("LOCPATH", KALVIMORENA_TEST_LOCALES, 1);
  ASSERT_NE(setlocale(LC_CTYPE, test.locale), nullptr);
  const OutputColumns columns = ColumnsOf(session.Output());
  setlocale(LC_CTYPE, "C");
  EXPECT_EQ(columns.notOneColumn, 0) << "the first: " << ReadableBytes(columns.first);
  EXPECT_EQ(columns.furthest, 80);
}

INSTANTIATE_TEST_SUITE_P(EastAsian, WideLocaleTest,
                         ::testing::Values(WideCase{"zh_CN.GBK", "GBK"},
                                           WideCase{"zh_CN.GB18030", "GB18030"},
                                           WideCase{"ja_JP.EUC-JP", "EUC-JP"},
                                           WideCase{"ko_KR.EUC-KR", "EUC-KR"}),
                         [](const auto& info) {
                           std::string name = info.param.charset;
                           std::erase(name, '-');
                           return name;
                         });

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
