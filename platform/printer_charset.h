// SPDX-License-Identifier: MIT
// The character set of printouts. The program's lines are in the cells' code page (437, or 852
// with every diacritic); where they go decides the set they are written in:
//   a character device (/dev/lp0, /dev/usb/lp0)  code page 437, as the PC character set of a
//                                                 printer on a port: byte for byte, or from
//                                                 code page 852 with the letters it lacks
//                                                 folded as the default texts write them;
//   a print command, a regular file or a FIFO    UTF-8, which spoolers' text filters, editors
//                                                 and terminals read;
// and KALVIMORENA_PRINTER_CHARSET names any set the C library's iconv knows instead (CP437 for
// a raw queue to a PC printer, ISO-8859-2 for a Latin-2 one). A character the set lacks is
// written as its letter without the diacritic, or "?". Line ends stay CR LF.
#pragma once

#include "console/host.h"

namespace platform {

// Opens the converter KALVIMORENA_PRINTER_CHARSET names, when it is set. A set iconv does not
// know ends the program at once: one line on standard error naming the variable and the
// value, status 2. Called at start before the terminal is taken; again, it follows the
// variable as it is then.
void TakePrinterCharset();

// `printer` with each line written in the set of its kind; `path` is the device or file it
// prints on, null for a print command. The kind is looked at as each printout begins, so a
// device that appears later is found as one. There is one such printer; each call sets it up.
console::PrinterDevice* InPrinterCharset(console::PrinterDevice& printer, const char* path);

}  // namespace platform
