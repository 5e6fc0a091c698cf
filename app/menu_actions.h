// SPDX-License-Identifier: MIT
// The menu actions: the entry form and the results behind the main menu's keys.
#pragma once

namespace app {

// The action of menu key "1", "2" or "3"; sets keyHandled when it acts.
void MenuAction(char key);

}  // namespace app
