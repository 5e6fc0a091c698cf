// SPDX-License-Identifier: MIT
// A text that a message repeats: each byte a terminal could act on as its escape, the locale's
// printable characters as they are, and the whole cut where the message has no room for more,
// after a whole character or escape, never inside one.
#include "console/quoted_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {
namespace {

// ---- Escapes ----

struct QuotedCase {
  const char* locale;  // LC_ALL while the text is quoted
  std::string_view text;
  const char* quoted;
};

void PrintTo(const QuotedCase& test, std::ostream* out) {
  *out << test.locale << " \"" << test.quoted << "\"";
}

using namespace std::string_view_literals;

class QuotedEscapes : public ::testing::TestWithParam<QuotedCase> {
 protected:
  // The locale from the test's variables alone, the ones the tests compile (locales.cmake).
  void SetUp() override {
    for (const char* variable : {"LC_ALL", "LOCPATH"}) {
      const char* value = getenv(variable);
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("LOCPATH", KALVIMORENA_TEST_LOCALES, 1);
    setenv("LC_ALL", GetParam().locale, 1);
  }
  void TearDown() override {
    const char* variables[] = {"LC_ALL", "LOCPATH"};
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(variables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(variables[i]);
      }
    }
    std::setlocale(LC_CTYPE, "C");
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_P(QuotedEscapes, EachByteATerminalCouldActOnIsItsEscape) {
  const QuotedCase& test = GetParam();
  if (std::string_view(test.locale) != "C") {
    ASSERT_NE(std::setlocale(LC_CTYPE, test.locale), nullptr)
        << test.locale << " is not in " KALVIMORENA_TEST_LOCALES;
    std::setlocale(LC_CTYPE, "C");
  }
  EXPECT_EQ(Quoted(test.text).text, std::string(test.quoted));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedEscapes,
    ::testing::Values(
        // The C locale keeps UTF-8.
        QuotedCase{"C", "plain text, 100% (a-z)", "plain text, 100% (a-z)"},
        QuotedCase{"C", "a\rb", "a\\rb"},
        QuotedCase{"C", "\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        QuotedCase{"C", "\x1b[31m", "\\033[31m"},
        QuotedCase{"C", "a\0b"sv, "a\\000b"},
        QuotedCase{"C", "\x01\x06\x0e\x1f\x7f", "\\001\\006\\016\\037\\177"},
        QuotedCase{"C", "C:\\new\\033", "C:\\\\new\\\\033"},
        QuotedCase{"C", "Žluťoučký kůň 😀", "Žluťoučký kůň 😀"},
        QuotedCase{"C", "\xc2\x9b" "1m", "\\302\\2331m"},         // C1 CSI
        QuotedCase{"C", "\xff\xfe", "\\377\\376"},                 // no UTF-8
        QuotedCase{"C", "a\xc3", "a\\303"},                        // cut short
        QuotedCase{"C", "\xc3z", "\\303z"},
        QuotedCase{"C", "\xc0\xaf", "\\300\\257"},                 // overlong "/"
        QuotedCase{"C", "\xed\xa0\x80", "\\355\\240\\200"},        // a surrogate
        QuotedCase{"C", "\xf4\x90\x80\x80", "\\364\\220\\200\\200"},  // past U+10FFFF
        // A locale of another set: its printable characters as they are, the rest escaped.
        QuotedCase{"cs_CZ.ISO-8859-2", "\xe8\xe1\xf8", "\xe8\xe1\xf8"},  // čář
        QuotedCase{"cs_CZ.ISO-8859-2", "\x9b" "1m", "\\2331m"},         // C1 CSI
        QuotedCase{"cs_CZ.ISO-8859-2", "\r\\\x1b", "\\r\\\\\\033"},
        QuotedCase{"zh_HK.BIG5-HKSCS", "\xa4\x40", "\xa4\x40"},  // a whole character
        QuotedCase{"zh_HK.BIG5-HKSCS", "x\xa4", "x\\244"},       // cut short
        QuotedCase{"zh_HK.BIG5-HKSCS", "\xff", "\\377"},         // no byte of the set
        QuotedCase{"zh_HK.BIG5-HKSCS", "\x81\x40", "\\201@"}));  // no character begins so

// ---- The room ----

// The room holds 252 bytes and the mark that says the rest is left out, "…" in UTF-8 (the
// tests' C locale keeps UTF-8).
TEST(Quoted, ATextTooLongEndsAfterAWholeEscape) {
  std::string expected;
  for (int i = 0; i < 63; ++i) expected += "\\033";
  EXPECT_EQ(Quoted(std::string(600, '\x1b')).text, expected + "…");
  EXPECT_EQ(Quoted("a" + std::string(600, '\x1b')).text, "a" + expected.substr(0, 248) + "…");
}

// A character of several bytes is never cut: 126 of Ž fill 252 bytes.
TEST(Quoted, ATextTooLongEndsAfterAWholeCharacter) {
  std::string zs;
  for (int i = 0; i < 1000; ++i) zs += "Ž";
  EXPECT_EQ(Quoted(zs).text, zs.substr(0, 252) + "…");
  EXPECT_EQ(Quoted("a" + zs).text, "a" + zs.substr(0, 250) + "…");
}

TEST(Quoted, ATextThatFitsIsWhole) {
  const std::string text(console::kQuotedRoom - 4, 'a');
  EXPECT_EQ(Quoted(text).text, text);
  EXPECT_EQ(Quoted("").text, std::string());
}

// In a UTF-8 locale (the tests' C locale keeps UTF-8) a whole character stays as it is; the bytes
// of a form no strict decoder takes are escaped one by one.
TEST(Quoted, InUtf8OnlyStrictFormsStayCharacters) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"Ži\xC5\x99\xF0\x9F\x98\x80", "Ži\xC5\x99\xF0\x9F\x98\x80"},
      {"\xC0\xAF", "\\300\\257"},                               // overlong "/"
      {"\xE0\x80\xAF", "\\340\\200\\257"},                    // overlong "/"
      {"\xED\xA0\x80", "\\355\\240\\200"},                    // a surrogate
      {"\xF4\x90\x80\x80", "\\364\\220\\200\\200"},         // past U+10FFFF
      {"\xC2\x9B", "\\302\\233"},                               // a C1 control
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.text).text, c.quoted) << c.text;
}

}  // namespace
}  // namespace console
