// The printer behind PrinterOut: a device or file named by KALVIMORENA_PRINTER, else /dev/lp0.
#pragma once

#include "console/host.h"

namespace console {

// Opens the printer for the whole run. Never blocks and never fails the start: a printer that
// cannot be opened makes every printout fail, as a disconnected one does.
PrinterDevice* OpenPrinterDevice();

// A printer that takes nothing for this long counts as failed, like one off line.
inline constexpr int kPrinterStallMs = 10'000;

}  // namespace console
