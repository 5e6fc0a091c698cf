// SPDX-License-Identifier: MIT
// The actions behind menu keys "1", "2" and "3".
#include "app/main_menu.h"
#include "app/menu_actions.h"
#include "entry/enter_birth_data.h"
#include "report/results.h"

namespace app {

void MenuAction(char key) {
  switch (key) {
    case '1':
      entry::EnterBirthData();
      report::ShowResults(false);
      keyHandled = true;
      dataEntered = true;
      break;
    case '2':
    case '3':
      // Before the first entry there is no record to show.
      if (!dataEntered) break;
      report::ShowResults(key == '3');
      keyHandled = true;
      break;
  }
}

}  // namespace app
