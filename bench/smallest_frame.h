// SPDX-License-Identifier: MIT
// The fewest bytes that could put a given screen on a terminal: the yardstick for our frames.
#pragma once

#include <string>

namespace bench {

// For a golden screen file (tests/screens/*.screen): cursor home, then every cell's UTF-8
// bytes in reading order with autowrap carrying the cursor on, a colour change only where the
// colours change (8 bytes when foreground and background both change, as at the start, 5 when
// one of them does), and the final cursor position. Throws std::runtime_error on a file it
// cannot read.
long SmallestFrameBytes(const std::string& goldenPath);

}  // namespace bench
