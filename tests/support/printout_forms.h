// SPDX-License-Identifier: MIT
// A printout, which the program holds in the cells' code page (437, or 852 in the
// full-diacritics mode), in the forms its printers take; written out here from the code page's
// table alone (and for the full texts in Latin-2, iconv), apart from the program's printer
// conversion.
#pragma once

#include <string>

namespace testing_support {

// Each character as its Unicode character in UTF-8, the line ends as they are: what a print
// command, a file and a FIFO take.
std::string Utf8Printout(const std::string& paper);

// Latin-2, for the letters the program's printouts and the tests' names have; any other byte
// above ASCII fails the test. In the full-diacritics mode, every letter in Latin-2.
std::string Latin2Printout(const std::string& cp437);

// A printout in full Czech as a printer of code page 437 takes it: the letters that code page
// lacks as the default texts write them (ň as ñ, the others without their diacritics).
std::string FoldedTo437Printout(const std::string& cp852);

}  // namespace testing_support
