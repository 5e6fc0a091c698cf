// SPDX-License-Identifier: MIT
// One cell, one column: in the locales whose sets count frame pieces, the shade and accented
// letters two columns wide (GBK, GB18030, EUC-JP, EUC-KR, BIG5-HKSCS), every glyph the screen
// sends is one column by the locale's wcwidth, a wide one replaced by its line-drawing piece,
// its ASCII stand-in or its letter without the diacritic; in UTF-8 every character of both code
// pages is one column as it is.
#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "platform/charset.h"
#include "platform/terminal_charset.h"
#include "support/code_page_mode.h"
#include "text/code_page.h"
#include "text/cp437.h"

namespace {

using text::operator""_cp437;

constexpr std::string_view kXtermPairs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

// LC_CTYPE of a test locale for the guard's life, the C locale again after it.
class CtypeLocale {
 public:
  explicit CtypeLocale(const char* name) {
    setenv("LOCPATH", KALVIMORENA_TEST_LOCALES, 1);
    set = setlocale(LC_CTYPE, name) != nullptr;
  }
  ~CtypeLocale() { setlocale(LC_CTYPE, "C"); }
  CtypeLocale(const CtypeLocale&) = delete;
  CtypeLocale& operator=(const CtypeLocale&) = delete;
  bool set = false;
};

// The columns of the bytes as the locale reads them, by wcswidth over the whole string.
int ColumnsInLocale(std::string_view bytes) {
  wchar_t wide[8] = {};
  const std::string text(bytes);
  const std::size_t count = std::mbstowcs(wide, text.c_str(), 8);
  if (count == static_cast<std::size_t>(-1)) return -1;
  return wcswidth(wide, count);
}

std::string Shown(const platform::Glyph& glyph) {
  return (glyph.lineDrawing ? "acs " : "") + std::string(glyph.View());
}

struct WideLocale {
  const char* name;
  const char* charset;
};

void PrintTo(const WideLocale& test, std::ostream* out) {
  *out << test.charset;
}

class GlyphsInWideLocale : public ::testing::TestWithParam<WideLocale> {};

TEST_P(GlyphsInWideLocale, AreEachOneColumnWide) {
  CtypeLocale locale(GetParam().name);
  ASSERT_TRUE(locale.set) << GetParam().name << " in " KALVIMORENA_TEST_LOCALES;
  ASSERT_STREQ(nl_langinfo(CODESET), GetParam().charset);
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "code page 852" : "code page 437");
    std::optional<testing_support::FullDiacriticsMode> mode;
    if (full) mode.emplace();
    for (const std::string_view acsc : {kXtermPairs, std::string_view()}) {
      platform::CharsetEncoder encoder;
      ASSERT_TRUE(encoder.Open(GetParam().charset));
      const platform::Glyph* glyphs =
          platform::TerminalGlyphs(encoder, acsc, &platform::LocaleColumns);
      int wideInTheSet = 0;
      for (int byte = 0; byte < 256; ++byte) {
        const platform::Glyph& glyph = glyphs[byte];
        if (glyph.lineDrawing) continue;  // one cell in the terminal's own line-drawing set
        EXPECT_EQ(ColumnsInLocale(glyph.View()), 1) << "byte " << byte << ": " << Shown(glyph);
        const char32_t code = text::CellCharacters()[byte];
        bool taken = false;
        const platform::EncodedCharacter own = encoder.Encode(code, &taken);
        encoder.Reset();
        if (taken && own.length > 0 && ColumnsInLocale(own.View()) == 2) ++wideInTheSet;
      }
      EXPECT_GT(wideInTheSet, 0) << "the set has wide glyphs to replace";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EastAsian, GlyphsInWideLocale,
                         ::testing::Values(WideLocale{"zh_CN.GBK", "GBK"},
                                           WideLocale{"zh_CN.GB18030", "GB18030"},
                                           WideLocale{"ja_JP.EUC-JP", "EUC-JP"},
                                           WideLocale{"ko_KR.EUC-KR", "EUC-KR"},
                                           WideLocale{"zh_HK.BIG5-HKSCS", "BIG5-HKSCS"}),
                         [](const auto& info) {
                           std::string name = info.param.charset;
                           std::erase(name, '-');
                           return name;
                         });

std::uint8_t Byte(std::string_view cp437) {
  return static_cast<std::uint8_t>(cp437[0]);
}

// GBK has the frame, the dark shade and á í é, each two columns wide, and lacks the light
// shade and ñ.
TEST(GlyphsInGbk, AreTheLineDrawingSetOrTheLetterWithoutItsDiacritic) {
  CtypeLocale locale("zh_CN.GBK");
  ASSERT_TRUE(locale.set);
  platform::CharsetEncoder gbk;
  ASSERT_TRUE(gbk.Open("GBK"));
  const platform::Glyph* glyphs = platform::TerminalGlyphs(gbk, kXtermPairs, &platform::LocaleColumns);
  EXPECT_EQ(Shown(glyphs[Byte("╔"_cp437)]), "acs l");
  EXPECT_EQ(Shown(glyphs[Byte("═"_cp437)]), "acs q");
  EXPECT_EQ(Shown(glyphs[0xB2]), "acs a");  // ▓
  EXPECT_EQ(Shown(glyphs[0xB0]), "acs a");  // ░
  EXPECT_EQ(Shown(glyphs[Byte("á"_cp437)]), "a");
  EXPECT_EQ(Shown(glyphs[Byte("í"_cp437)]), "i");
  EXPECT_EQ(Shown(glyphs[Byte("ñ"_cp437)]), "n");
  EXPECT_EQ(Shown(glyphs[0xE0]), "?");  // α
  EXPECT_EQ(Shown(glyphs['A']), "A");
  // Without a line-drawing set: the ASCII stand-ins.
  glyphs = platform::TerminalGlyphs(gbk, "", &platform::LocaleColumns);
  EXPECT_EQ(Shown(glyphs[Byte("╔"_cp437)]), "+");
  EXPECT_EQ(Shown(glyphs[Byte("═"_cp437)]), "=");
  EXPECT_EQ(Shown(glyphs[0xB1]), ":");  // ▒
}

// A set that holds each letter back for a combining mark after it gives the letter at the end
// of its text: each is one column, and its own glyph.
TEST(GlyphsInCp1258, ALetterHeldBackForAMarkIsItsOwnGlyph) {
  CtypeLocale locale("vi_VN.CP1258");
  ASSERT_TRUE(locale.set);
  platform::CharsetEncoder cp1258;
  ASSERT_TRUE(cp1258.Open("CP1258"));
  const platform::Glyph* glyphs =
      platform::TerminalGlyphs(cp1258, kXtermPairs, &platform::LocaleColumns);
  EXPECT_EQ(Shown(glyphs['K']), "K");
  EXPECT_EQ(Shown(glyphs[Byte("á"_cp437)]), "\xE1");
  EXPECT_EQ(Shown(glyphs[Byte("╔"_cp437)]), "acs l");
}

// The UTF-8 glyphs go unchecked: the C library counts each character of both code pages one
// column wide in UTF-8.
TEST(GlyphsInUtf8, EveryCharacterOfBothCodePagesIsOneColumn) {
  CtypeLocale locale("cs_CZ.UTF-8");
  ASSERT_TRUE(locale.set);
  for (const char32_t* characters : {text::kCp437ToUnicode, text::kCp852ToUnicode.data()}) {
    for (int byte = 0; byte < 256; ++byte) {
      EXPECT_EQ(wcwidth(static_cast<wchar_t>(characters[byte])), 1)
          << "byte " << byte << " U+" << std::hex << static_cast<unsigned>(characters[byte]);
    }
  }
}

}  // namespace
