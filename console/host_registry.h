// SPDX-License-Identifier: MIT
// Which host and printer the console services use: the real terminal and printer, installed by
// StartServices, or the scripted ones a test or the no-screen run installs first.
#pragma once

#include "console/host.h"

namespace console {

void InstallHost(Host* host);
void InstallPrinter(PrinterDevice* printer);
// Null until installed.
Host* InstalledHost();
PrinterDevice* InstalledPrinter();
Host& CurrentHost();
PrinterDevice& CurrentPrinter();

}  // namespace console
