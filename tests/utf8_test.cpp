// SPDX-License-Identifier: MIT
// The tests' own UTF-8 both ways, which golden screens, rows read back from the terminal and
// the check of what the program sends all lean on.
#include "support/utf8.h"

#include <gtest/gtest.h>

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

TEST(Utf8, WholeTexts) {
  EXPECT_EQ(DecodeUtf8("Jan Novák ▒"), U"Jan Novák ▒");
  EXPECT_EQ(DecodeUtf8(""), U"");
  EXPECT_EQ(DecodeUtf8Replacing("á\xFFx\xE2\x96"), U"á\uFFFDx\uFFFD\uFFFD");
}

}  // namespace
}  // namespace testing_support
