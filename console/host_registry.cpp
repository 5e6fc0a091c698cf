// SPDX-License-Identifier: MIT
#include "console/host_registry.h"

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
Host* InstalledHost() {
  return host;
}
PrinterDevice* InstalledPrinter() {
  return printer;
}
Host& CurrentHost() {
  return *host;
}
PrinterDevice& CurrentPrinter() {
  return *printer;
}

}  // namespace console
