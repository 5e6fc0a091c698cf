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
// How the program's own host and printer are had, should nobody install others.
void ChooseHost(const HostChoice& choice);

// A host or printer put in place ahead of the chosen one (the tests' scripted ones).
void InstallHost(Host* host);
void InstallPrinter(PrinterDevice* printer);

// Has the chosen ones wherever nobody installed a host or printer: the settings read (they may
// refuse the start) before the host is started, then the printer opened.
void InstallChosenWhereMissing();

// The host and printer in use, once installed.
Host& CurrentHost();
PrinterDevice& CurrentPrinter();

}  // namespace console
