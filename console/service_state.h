// SPDX-License-Identifier: MIT
// Inside the console: each service's state back to its start, for StartServices.
#pragma once

namespace console {

void ResetScreenModel();
void ResetChannels();
void ResetKeyboard();
void ResetLineInput();

}  // namespace console
