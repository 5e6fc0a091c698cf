// SPDX-License-Identifier: MIT
// The application shell: the main menu loop, the farewell and the shell's flags.
#pragma once

#include <string_view>

namespace app {

// Shell state, alive for the whole run.
extern bool dataEntered;  // a record has been entered: items "2" and "3" are offered
extern bool keyHandled;   // a key was acted upon: the pass ends
extern char menuKey;      // the last key read, upper-cased

// The program's entry: brings the services up, then menu passes until "0" ends the program.
[[noreturn]] void MainMenu();
void ShowFarewell(std::string_view text);

}  // namespace app
