// SPDX-License-Identifier: MIT
// Bringing the services up, the pause, and the program's end.
#include <cstdlib>

#include "console/host.h"
#include "console/printer_charset.h"
#include "console/printer_device.h"
#include "console/service_state.h"
#include "console/services.h"
#include "console/terminal.h"

namespace console {

namespace {
Host* host = nullptr;
PrinterDevice* printer = nullptr;
}  // namespace

void InstallHost(Host* installed) {
  host = installed;
}
void InstallPrinter(PrinterDevice* installed) {
  printer = installed;
}
Host& CurrentHost() {
  return *host;
}
PrinterDevice& CurrentPrinter() {
  return *printer;
}

void StartServices() {
  // The input/output runtime: all channels idle, nothing pending.
  ResetChannels();
  ResetKeyboard();
  ResetLineInput();
  // A setting that refuses the start does so before the terminal is taken.
  if (printer == nullptr) TakePrinterCharset();
  // The console.
  ResetScreenModel();
  if (host == nullptr) host = StartTerminal();
  // The printer channel.
  if (printer == nullptr) printer = OpenPrinterDevice();
}

void PauseMs(unsigned milliseconds) {
  host->Present();
  host->Sleep(milliseconds);
}

void Bell() {
  host->Bell();
}

void ExitProgram(int code) {
  host->Exit(code, {});
  std::abort();  // a host's Exit does not return
}

}  // namespace console
