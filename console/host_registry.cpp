// SPDX-License-Identifier: MIT
#include "console/host_registry.h"

namespace console {

namespace {
HostChoice chosen;
// Null means not yet filled; nothing here deletes the host.
Host* host = nullptr;
PrinterDevice* printer = nullptr;
}  // namespace

void ChooseHost(const HostChoice& choice) {
  chosen = choice;
}

void InstallHost(Host* installed) {
  host = installed;
}
void InstallPrinter(PrinterDevice* installed) {
  printer = installed;
}
// Settings are read only when no printer is installed. ChooseHost must already have supplied a
// non-null function for each empty slot.
void InstallChosenWhereMissing() {
  if (printer == nullptr && chosen.readSettings != nullptr) chosen.readSettings();
  if (host == nullptr) host = chosen.startHost();
  if (printer == nullptr) printer = chosen.openPrinter();
}
// Dereferenced unchecked, so a host must be in place first.
Host& CurrentHost() {
  return *host;
}
PrinterDevice& CurrentPrinter() {
  return *printer;
}

}  // namespace console
