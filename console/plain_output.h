// The console services without a terminal: the printout written as plain text lines on
// standard output, for a reading that is piped, saved or read aloud rather than shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/host.h"

namespace console {

// The bytes that stand for a code page 437 text in the output: UTF-8. `out` must hold three
// bytes for each of the text's; returns how many were stored.
std::size_t EncodeForOutput(const std::uint8_t* text, std::size_t length, char* out);

// Writes all the bytes on standard output, however many writes that takes; 0 when done, else
// the error number of the write that failed.
int WriteToStandardOutput(const char* bytes, std::size_t count);

// Writes each printed line to standard output, ended by a line feed alone as a text file's
// lines are, in the output's characters.
class StandardOutputPrinter final : public PrinterDevice {
 public:
  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override;
  // The error number of the first write that failed, 0 while none has.
  int Failure() const { return failure_; }

 private:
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
