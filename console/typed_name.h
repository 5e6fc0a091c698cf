// SPDX-License-Identifier: MIT
// A name typed elsewhere than in the form (the command line's), kept as the form keeps a typed
// line.
#pragma once

#include "text/text.h"

namespace console {

// Reads the host's input to its end (reads that wait for nothing, until one brings nothing),
// decodes it into keys as GetKey does, keeps the keys a typed line keeps (IsLineCharacter) and
// cuts them to `maxLength`.
text::Text ReadTypedName(int maxLength);

}  // namespace console
