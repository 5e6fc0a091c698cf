// SPDX-License-Identifier: MIT
// A text that a message repeats, cut where the message has no room for more: after a whole
// character or escape, never inside one.
#include "console/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// The room holds 1020 characters and the "..." that says the rest is left out.
TEST(Quoted, ATextTooLongEndsAfterAWholeEscape) {
  std::string expected;
  for (int i = 0; i < 255; ++i) expected += "\\033";
  EXPECT_EQ(Quoted(std::string(600, '\x1b')).text, expected + "...");
  EXPECT_EQ(Quoted("a" + std::string(600, '\x1b')).text, "a" + expected.substr(0, 1016) + "...");
}

TEST(Quoted, ATextThatFitsIsWhole) {
  const std::string text(1020, 'a');
  EXPECT_EQ(Quoted(text).text, text);
  EXPECT_EQ(Quoted("").text, std::string());
}

}  // namespace
}  // namespace console
