// SPDX-License-Identifier: MIT
// Which host and printer the console services use. The program's main chooses how the real ones
// are had (the terminal and the printer of KALVIMORENA_PRINTER, or the run without a screen);
// StartServices has each that nobody installed before it, so a test installs scripted ones
// first and the program's own are never started.
#pragma once

#include "console/host.h"

namespace console {

struct HostChoice {
  // Settings that refuse the start when wrong, read before the terminal is taken; may be null.
  void (*readSettings)() = nullptr;
  Host* (*startHost)() = nullptr;
  PrinterDevice* (*openPrinter)() = nullptr;
};
void ChooseHost(const HostChoice& choice);
const HostChoice& ChosenHost();

void InstallHost(Host* host);
void InstallPrinter(PrinterDevice* printer);
// Null until installed.
Host* InstalledHost();
PrinterDevice* InstalledPrinter();
Host& CurrentHost();
PrinterDevice& CurrentPrinter();

}  // namespace console
