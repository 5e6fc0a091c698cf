// SPDX-License-Identifier: MIT
// The printer behind PrinterOut, chosen at start from KALVIMORENA_PRINTER:
//   a path           a printer device, a file (printouts appended, made when missing) or a FIFO;
//   "|program args"  a print command, run once for each printout (print_command.h);
//   not set          /dev/lp0 when it opens, else the spooler's `lp` when it is on the PATH,
//                    else /dev/lp0 all the same, which fails every printout while it is absent;
// each in the character set of its kind (printer_charset.h).
#pragma once

#include "console/host.h"

namespace platform {

// Never blocks and never fails the start: a printer that cannot be reached makes printouts
// fail, as a disconnected one does.
console::PrinterDevice* OpenPrinterDevice();

}  // namespace platform
