// SPDX-License-Identifier: MIT
// What the program takes from a terminal type's terminfo entry: a mode is set only where the
// entry also lists how to undo it (the cursor hidden only where it can be shown again), autowrap
// is switched off the ANSI way where a type wraps at once and lists no switch, and a type without
// cursor addressing is known as one.
#include "platform/terminfo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/terminal_types.h"

namespace {

using testing_support::TerminalTypes;

// Each type lists some halves of the pairs; none says more than its test needs.
constexpr std::string_view kTypes = R"(kvt-paired|every mode with its undoing,
	am, xenl,
	colors#256,
	bold=\E[1m, blink=\E[5m, rev=\E[7m, cnorm=\E[?25h, civis=\E[?25l,
	cup=\E[%i%p1%d;%p2%dH,
	smcup=\E[?1049h, rmcup=\E[?1049l,
	rmam=\E[?7;1l, smam=\E[?7;1h,
	smm=\E[?1034h, rmm=\E[?1034l,
kvt-halves|each mode without its undoing,
	am, xenl,
	colors#2,
	smcup=\E[?1049h, rmam=\E[?7l, smm=\E[?1034h, civis=\E[?25l,
kvt-half-wraps|wraps at once, and lists autowrap off without on,
	am,
	rmam=\E[?7;1l,
kvt-wraps|wraps at once and lists no switch,
	am,
kvt-wraps-late|wraps only at the next character and lists no switch,
	am, xenl,
kvt-no-wrap|never wraps and lists no switch,
	colors#8,
)";

struct TypeCase {
  const char* name;
  std::string enterAlternateScreen, leaveAlternateScreen;
  std::string autowrapOff, autowrapOn;
  bool xtermMeta;
  int colours;  // as the type lists them: 0 where it lists none
  bool bold, blink, reverse;
  std::string cursorVisible;
  std::string cursorHidden;
  bool cursorAddressing;
};

void PrintTo(const TypeCase& c, std::ostream* out) {
  *out << c.name;
}

class TerminfoPairs : public ::testing::TestWithParam<TypeCase> {
 protected:
  static void SetUpTestSuite() { types_ = new TerminalTypes(kTypes); }
  static void TearDownTestSuite() {
    delete types_;
    types_ = nullptr;
  }
  static TerminalTypes* types_;
};
TerminalTypes* TerminfoPairs::types_ = nullptr;

TEST_P(TerminfoPairs, TakeAModeOnlyWithItsUndoing) {
  ASSERT_TRUE(types_->Compiled()) << "tic did not take the test's types";
  const TypeCase& c = GetParam();
  const platform::TerminalType type = types_->LookUp(c.name);
  EXPECT_EQ(type.enterAlternateScreen, c.enterAlternateScreen);
  EXPECT_EQ(type.leaveAlternateScreen, c.leaveAlternateScreen);
  EXPECT_EQ(type.autowrapOff, c.autowrapOff);
  EXPECT_EQ(type.autowrapOn, c.autowrapOn);
  EXPECT_EQ(type.xtermMeta, c.xtermMeta);
  EXPECT_EQ(type.colours, c.colours);
  EXPECT_EQ(type.bold, c.bold);
  EXPECT_EQ(type.blink, c.blink);
  EXPECT_EQ(type.reverse, c.reverse);
  EXPECT_EQ(type.cursorVisible, c.cursorVisible);
  EXPECT_EQ(type.cursorHidden, c.cursorHidden);
  EXPECT_EQ(type.cursorAddressing, c.cursorAddressing);
}

const std::string kAnsiOff = "\x1b[?7l";
const std::string kAnsiOn = "\x1b[?7h";

INSTANTIATE_TEST_SUITE_P(
    Types, TerminfoPairs,
    ::testing::Values(
        TypeCase{"kvt-paired", "\x1b[?1049h", "\x1b[?1049l", "\x1b[?7;1l", "\x1b[?7;1h", true, 256,
                 true, true, true, "\x1b[?25h", "\x1b[?25l", true},
        // Half a pair is dropped; this type moves on only at the next character, so it keeps
        // autowrap as it is.
        TypeCase{"kvt-halves", "", "", "", "", false, 2, false, false, false, "", "", false},
        TypeCase{"kvt-half-wraps", "", "", kAnsiOff, kAnsiOn, false, 0, false, false, false, "", "",
                 false},
        TypeCase{"kvt-wraps", "", "", kAnsiOff, kAnsiOn, false, 0, false, false, false, "", "",
                 false},
        TypeCase{"kvt-wraps-late", "", "", "", "", false, 0, false, false, false, "", "", false},
        TypeCase{"kvt-no-wrap", "", "", "", "", false, 8, false, false, false, "", "", false},
        // Not in any database: plain ANSI, a PC's eight colours with bold, blink and reverse.
        TypeCase{"kvt-unknown", "", "", kAnsiOff, kAnsiOn, false, 8, true, true, true,
                 "\x1b[?25h", "\x1b[?25l", true}),
    [](const ::testing::TestParamInfo<TypeCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

}  // namespace
