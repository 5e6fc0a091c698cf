// SPDX-License-Identifier: MIT
#include "console/lifecycle.h"

#include <cstdlib>

#include "console/channels.h"
#include "console/host_registry.h"
#include "console/keyboard.h"
#include "console/line_input.h"
#include "console/printer_charset.h"
#include "console/printer_device.h"
#include "console/screen_model.h"
#include "console/terminal.h"

namespace console {

namespace {
// Room for every part that starts something a signal's end must undo; today the printer alone.
constexpr int kMaxSignalEndUndos = 4;
void (*signalEndUndos[kMaxSignalEndUndos])() = {};
int signalEndUndoCount = 0;
}  // namespace

void AtSignalEnd(void (*undo)()) {
  for (int i = 0; i < signalEndUndoCount; ++i) {
    if (signalEndUndos[i] == undo) return;  // a second start registers nothing new
  }
  if (signalEndUndoCount < kMaxSignalEndUndos) signalEndUndos[signalEndUndoCount++] = undo;
}

void UndoForSignalEnd() {
  for (int i = signalEndUndoCount; i > 0; --i) signalEndUndos[i - 1]();
}

void StartServices() {
  // The input/output runtime: all channels idle, nothing pending.
  ResetChannels();
  ResetKeyboard();
  ResetLineInput();
  // A setting that refuses the start does so before the terminal is taken.
  if (InstalledPrinter() == nullptr) TakePrinterCharset();
  // The console.
  ResetScreenModel();
  if (InstalledHost() == nullptr) InstallHost(StartTerminal());
  // The printer channel.
  if (InstalledPrinter() == nullptr) InstallPrinter(OpenPrinterDevice());
  AtSignalEnd(AbandonPrintJob);
}

void PauseMs(unsigned milliseconds) {
  CurrentHost().Present();
  CurrentHost().Sleep(milliseconds);
}

void Bell() {
  CurrentHost().Bell();
}

void ExitProgram(int code) {
  CurrentHost().Exit(code, {});
  std::abort();  // a host's Exit does not return
}

}  // namespace console
