// SPDX-License-Identifier: MIT
#include "console/lifecycle.h"

#include <cstdlib>

#include "console/channels.h"
#include "console/host_registry.h"
#include "console/keyboard.h"
#include "console/line_input.h"
#include "console/screen_model.h"

namespace console {

void StartServices() {
  // The input/output runtime: all channels idle, nothing pending.
  ResetChannels();
  ResetKeyboard();
  ResetLineInput();
  ResetScreenModel();
  // The console and the printer channel; a setting that refuses the start does so before the
  // terminal is taken.
  InstallChosenWhereMissing();
}

void PauseMs(unsigned milliseconds) {
  CurrentHost().Present(CurrentView());
  CurrentHost().Sleep(milliseconds);
}

void Bell() {
  CurrentHost().Bell();
}

void ExitProgram(int code) {
  CurrentHost().Exit(CurrentView(), code, {});
  std::abort();  // a host's Exit does not return
}

}  // namespace console
