// SPDX-License-Identifier: MIT
// A printout, which the program holds in code page 437, in the forms its printers take; written
// out here from the code page's table alone, apart from the program's printer conversion and
// iconv.
#pragma once

#include <string>

namespace testing_support {

// Each character as its Unicode character in UTF-8, the line ends as they are: what a print
// command, a file and a FIFO take.
std::string Utf8Printout(const std::string& cp437);

// Latin-2, for the letters the program's printouts and the tests' names have; any other byte
// above ASCII fails the test.
std::string Latin2Printout(const std::string& cp437);

}  // namespace testing_support
