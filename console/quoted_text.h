// SPDX-License-Identifier: MIT
// A text that a message repeats from outside the program (an argument, a variable's value),
// made safe to show: a terminal takes no byte of it for a control, as GNU tools quote theirs.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// Room for a quoted text, its mark of a cut and the NUL: a quoted text is bounded so that the
// message around it always fits the line (console/messages.cpp) and its reason is never lost,
// however long the text given.
inline constexpr std::size_t kQuotedRoom = 256;

struct QuotedText {
  char text[kQuotedRoom];  // NUL-terminated
};

// The text with every byte a terminal could act on written as a C escape: \a \b \t \n \v \f \r
// by their letters, the other control characters, DEL, the C1 controls and the bytes that
// begin no character of the locale's set in octal (\033, \302\233); the backslash itself as
// \\, so that an escape is never ambiguous. The locale's printable characters stay as they are,
// in its set (UTF-8 in a UTF-8, the C and the POSIX locale). A text too long for the room is
// cut after a whole character or escape and ends in "…" in UTF-8, "..." in another set.
QuotedText Quoted(std::string_view text);

}  // namespace console
