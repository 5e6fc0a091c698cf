// The actions behind menu keys "1", "2" and "3".
#include "app/shell.h"

namespace app {

void MenuAction(char) {}

}  // namespace app
