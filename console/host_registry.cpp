// SPDX-License-Identifier: MIT
#include "console/host_registry.h"

namespace console {

namespace {
HostChoice chosen;
// Not owned: installing another replaces the pointer and deletes nothing.
Host* host = nullptr;
PrinterDevice* printer = nullptr;
}  // namespace

// Only stores a copy of the function pointers; none is called here, so choosing starts nothing.
void ChooseHost(const HostChoice& choice) {
  chosen = choice;
}
const HostChoice& ChosenHost() {
  return chosen;
}

void InstallHost(Host* installed) {
  host = installed;
}
void InstallPrinter(PrinterDevice* installed) {
  printer = installed;
}
Host* InstalledHost() {
  return host;
}
PrinterDevice* InstalledPrinter() {
  return printer;
}
// Precondition: a non-null host is installed. Where there may be none yet, test InstalledHost
// instead.
Host& CurrentHost() {
  return *host;
}
PrinterDevice& CurrentPrinter() {
  return *printer;
}

}  // namespace console
