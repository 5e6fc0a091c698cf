// SPDX-License-Identifier: MIT
// UTF-8 both ways, the program's (text/utf8.h) and so the tests' own, which golden screens,
// rows read back from the terminal and the check of what the program sends all lean on. The
// decoder is held to the C library's iconv, which is strict as RFC 3629 is.
#include "support/utf8.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace testing_support {
namespace {

TEST(Utf8, EachLengthEncodesAndDecodesAtItsBounds) {
  struct Case {
    char32_t code;
    std::string bytes;
  };
  const Case cases[] = {
      {U'\0', std::string(1, '\0')},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x2592, "▒"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned long>(c.code));
    EXPECT_EQ(Utf8(c.code), c.bytes);
    const std::optional<Utf8Character> decoded = DecodeUtf8At("x" + c.bytes + "y", 1);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->code, c.code);
    EXPECT_EQ(decoded->length, c.bytes.size());
  }
}

TEST(Utf8, NoWholeSequenceDecodesToNothing) {
  // Continuation bytes with no lead; sequences cut short at the end; leads followed by no
  // continuation byte; leads of five bytes and more.
  const std::string malformed[] = {
      "\x80",         "\xBF\x80", "\xC3",      "\xE2\x96",
      "\xF0\x9F\x98", "\xC3(",    "\xE2\x96(", "\xF8\x88\x80\x80\x80",
      "\xFF",
  };
  for (const std::string& bytes : malformed) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_FALSE(DecodeUtf8At(bytes, 0));
    EXPECT_FALSE(DecodeUtf8("a" + bytes));
  }
  EXPECT_FALSE(DecodeUtf8At("a", 1)) << "past the end";
}

TEST(Utf8, OverlongFormsSurrogatesAndCodePointsPastTheLastAreNoCharacters) {
  const std::string refused[] = {
      "\xC0\xAF",         "\xC1\xBF",         "\xE0\x80\xAF",     "\xE0\x9F\xBF",
      "\xF0\x80\x80\xAF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80",     "\xED\xBF\xBF",
      "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF7\xBF\xBF\xBF",
  };
  for (const std::string& bytes : refused) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_FALSE(DecodeUtf8At(bytes, 0));
  }
  // Their neighbours inside the bounds are characters.
  EXPECT_EQ(DecodeUtf8("\xED\x9F\xBF\xEE\x80\x80"), U"\uD7FF\uE000");
}

// The character iconv finds at the start of `bytes` and its length; none where no prefix of
// them is one whole character.
std::optional<Utf8Character> IconvCharacterAt(iconv_t converter, const std::string& bytes) {
  for (std::size_t length = 1; length <= bytes.size(); ++length) {
    char32_t code = 0;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = length;
    char* out = reinterpret_cast<char*>(&code);
    std::size_t outLeft = sizeof code;
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (result != static_cast<std::size_t>(-1) && inLeft == 0 && outLeft == 0) {
      return Utf8Character{code, length};
    }
  }
  return std::nullopt;
}

// Every lead byte with every second byte, where the bounds of the strict forms lie, and third
// and fourth bytes that continue or do not.
TEST(Utf8, DecodesAsIconvDoesForEveryLeadAndSecondByte) {
  const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  int differences = 0;
  for (int lead = 0; lead < 256; ++lead) {
    for (int second = 0; second < 256; ++second) {
      for (const int third : {0x7F, 0x80, 0xBF}) {
        for (const int fourth : {0x41, 0x80, 0xBF}) {
          const std::string bytes = {static_cast<char>(lead), static_cast<char>(second),
                                     static_cast<char>(third), static_cast<char>(fourth)};
          const std::optional<Utf8Character> expected = IconvCharacterAt(converter, bytes);
          const std::optional<Utf8Character> decoded = DecodeUtf8At(bytes, 0);
          const bool same = expected.has_value() == decoded.has_value() &&
                            (!expected || (expected->code == decoded->code &&
                                           expected->length == decoded->length));
          if (!same && ++differences <= 10) {
            ADD_FAILURE() << "differs from iconv on " << ::testing::PrintToString(bytes);
          }
        }
      }
    }
  }
  iconv_close(converter);
  EXPECT_EQ(differences, 0);
}

TEST(Utf8, WholeTexts) {
  EXPECT_EQ(DecodeUtf8("Jan Novák ▒"), U"Jan Novák ▒");
  EXPECT_EQ(DecodeUtf8(""), U"");
  EXPECT_EQ(DecodeUtf8Replacing("á\xFFx\xE2\x96"), U"á\uFFFDx\uFFFD\uFFFD");
}

}  // namespace
}  // namespace testing_support
