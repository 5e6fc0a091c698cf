// SPDX-License-Identifier: MIT
// Standard output without a terminal: the printout written on it as plain text lines, for a
// reading that is piped, saved or read aloud rather than shown, and the command line's answers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/host.h"
#include "platform/charset.h"

namespace platform {

// Writes all the bytes on standard output, however many writes that takes; 0 when done, else
// the error number of the write that failed.
int WriteToStandardOutput(const char* bytes, std::size_t count);

// Writes each printed line to standard output, ended by a line feed alone as a text file's
// lines are, in the character set of the locale (UTF-8 in a UTF-8, the C or the POSIX locale).
class StandardOutputPrinter final : public console::PrinterDevice {
 public:
  StandardOutputPrinter();
  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  int Failure() const override { return failure_; }

 private:
  CharsetEncoder encoder_;  // open for a locale that is not UTF-8
  int failure_ = 0;
};

}  // namespace platform
