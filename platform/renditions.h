// SPDX-License-Identifier: MIT
// The colours and attributes a frame may use on the terminal, from its type and the
// environment.
#pragma once

#include "platform/screen_writer.h"
#include "platform/terminfo.h"

namespace platform {

// The colours and attributes a frame may use on a terminal of `type`; COLORTERM tells of
// 24-bit colour.
void TakeRenditionCaps(const TerminalType& type, TerminalCaps& caps);

}  // namespace platform
