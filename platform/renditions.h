// SPDX-License-Identifier: MIT
// The colours and attributes a frame may use on the terminal, from its type and the
// environment.
#pragma once

#include "platform/screen_writer.h"
#include "platform/terminfo.h"

namespace platform {

// The colours and attributes a frame may use on a terminal of `type`. A type of fewer than 8
// colours, or NO_COLOR set and not empty, gets none at all: the frames are in reverse video,
// bold and blink alone (see TerminalCaps). Elsewhere COLORTERM tells of 24-bit colour.
void TakeRenditionCaps(const TerminalType& type, TerminalCaps& caps);

}  // namespace platform
