// SPDX-License-Identifier: MIT
// The console services without a terminal: the printout written as plain text lines on
// standard output, for a reading that is piped, saved or read aloud rather than shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/charset.h"
#include "console/host.h"

namespace console {

// The bytes that stand for a text of the cells' code page (437, or 852) in the output: in the set `encoder` writes
// where it is open, a character the set lacks as its letter without the diacritic or "?", and
// the set's initial state at the end; UTF-8 where it is closed. `out` must hold
// kMaxCharacterBytes for each byte of the text and for the end; returns how many were stored.
std::size_t EncodeForOutput(const std::uint8_t* text, std::size_t length, CharsetEncoder& encoder,
                            char* out);

// Writes all the bytes on standard output, however many writes that takes; 0 when done, else
// the error number of the write that failed.
int WriteToStandardOutput(const char* bytes, std::size_t count);

// Writes each printed line to standard output, ended by a line feed alone as a text file's
// lines are, in the character set of the locale (UTF-8 in a UTF-8, the C or the POSIX locale).
class StandardOutputPrinter final : public PrinterDevice {
 public:
  StandardOutputPrinter();
  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  // The error number of the first write that failed, 0 while none has.
  int Failure() const { return failure_; }

 private:
  CharsetEncoder encoder_;  // open for a locale that is not UTF-8
  int failure_ = 0;
};

// A host with nothing to show and no keys to read: the screen model is kept but never sent.
class NoScreenHost final : public Host {
 public:
  void Present() override {}
  // Never asked: a reading without a screen waits for no key.
  std::size_t ReadInput(std::uint8_t*, std::size_t, int) override { std::abort(); }
  void Sleep(unsigned) override {}
  void Bell() override {}
  [[noreturn]] void Exit(int status, std::string_view report) override;
};

}  // namespace console
