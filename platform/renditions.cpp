// SPDX-License-Identifier: MIT
#include "platform/renditions.h"

#include <cstdlib>
#include <cstring>

namespace platform {

// Copies the terminal type's colours and attributes into the caps, then lets the environment
// override only the colours, so bold, blink and reverse survive the early return.
void TakeRenditionCaps(const TerminalType& type, TerminalCaps& caps) {
  caps.colours = type.colours;
  caps.bold = type.bold;
  caps.blink = type.blink;
  caps.reverse = type.reverse;
  const char* noColour = std::getenv("NO_COLOR");
  if (type.colours < 8 || (noColour != nullptr && noColour[0] != '\0')) {
    caps.colours = 0;
    caps.trueColour = false;
    return;
  }
  // Where COLORTERM is unset, trueColour keeps the value the caller passed in; any other value
  // clears it.
  if (const char* colourTerm = std::getenv("COLORTERM")) {
    caps.trueColour =
        std::strcmp(colourTerm, "truecolor") == 0 || std::strcmp(colourTerm, "24bit") == 0;
  }
}

}  // namespace platform
