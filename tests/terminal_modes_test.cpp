// SPDX-License-Identifier: MIT
// The modes' way out undoes only what has gone out: after each byte of the enter sequence and
// of the frame behind it, the part of the leave sequence the restore would send leaves exactly
// the modes whose whole enter sequence went out, and clears the screen only once the frame began.
#include "platform/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::TerminalModes;

struct Mode {
  std::string_view enter, leave;
};

// A type with every mode, each with switches of its own.
platform::TerminalType EveryMode() {
  platform::TerminalType type;
  type.xtermMeta = true;
  type.enterAlternateScreen = "\x1b[?1049h";
  type.leaveAlternateScreen = "\x1b[?1049l";
  type.autowrapOff = "\x1b[?7l";
  type.autowrapOn = "\x1b[?7h";
  type.cursorVisible = "\x1b[?25h";
  return type;
}

constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[J";

TEST(TerminalModes, TheWayOutUndoesOnlyTheModesThatWentOut) {
  platform::LineDrawingStrings lineDrawing;
  lineDrawing.enable = "\x1b)0";
  lineDrawing.leave = "\x0f";
  const TerminalModes modes = platform::ModesFor(EveryMode(), lineDrawing);
  // In the order they are entered, each with what leaves it.
  const Mode kModes[] = {{"\x1b[?1049h", "\x1b[?1049l"},
                         {"\x1b[?25h", "\x1b[?25h"},
                         {"\x1b[?1036s\x1b[?1036h", "\x1b[?1036r"},
                         {"\x1b[?7l", "\x1b[?7h"},
                         {"\x1b)0", "\x0f"}};
  std::string enter;
  std::string leave;
  for (const Mode& mode : kModes) enter += mode.enter;
  for (int i = 4; i >= 0; --i) leave += kModes[i].leave;
  ASSERT_EQ(modes.enter, enter);
  ASSERT_EQ(modes.leave, std::string(kClear) + leave);

  for (std::size_t sent = 0; sent <= enter.size() + 1; ++sent) {
    SCOPED_TRACE("bytes sent: " + std::to_string(sent));
    std::string expected;
    std::size_t end = 0;
    for (const Mode& mode : kModes) {
      end += mode.enter.size();
      if (end <= sent) expected = std::string(mode.leave) + expected;
    }
    if (sent > enter.size()) expected = std::string(kClear) + expected;
    EXPECT_EQ(modes.leave.substr(platform::UndoOffset(modes, sent)), expected);
  }
}

TEST(TerminalModes, ATypeWithoutModesLeavesNothingButAFramesColours) {
  platform::TerminalType type;
  type.autowrapOff.clear();
  const TerminalModes modes = platform::ModesFor(type, {});
  EXPECT_EQ(modes.enter, "");
  EXPECT_EQ(modes.leave.substr(platform::UndoOffset(modes, 0)), "");
  EXPECT_EQ(modes.leave.substr(platform::UndoOffset(modes, 1)), kClear);
}

}  // namespace
