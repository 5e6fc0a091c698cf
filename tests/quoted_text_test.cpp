// SPDX-License-Identifier: MIT
// A text that a message repeats, cut where the message has no room for more: after a whole
// character or escape, never inside one.
#include "console/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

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
