// SPDX-License-Identifier: MIT
// The seam between the console services and the world outside the program.
//
// The program's main chooses the real ones, which the platform gives (the terminal and the
// printer of KALVIMORENA_PRINTER, or those of the run without a screen), in the registry
// (host_registry.h); tests install scripted ones that feed key bytes, capture frames and
// printed bytes, and turn the program's end into a value they can check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/screen_model.h"

namespace console {

class Host {
 public:
  virtual ~Host() = default;
  // Present, ReadInput, Sleep, Bell and Retake may wait for the terminal, and a signal acted
  // upon meanwhile (waits.h), or a terminal that is gone, may end or suspend the program.

  // Bring the display up to date with `screen` (the model as it stands, CurrentView()). A host
  // that draws it again later (after a resize or a stop) draws what it was last handed.
  virtual void Present(const ScreenView& screen) = 0;
  // Wait for input bytes: at most timeoutMs milliseconds, or until some arrive when timeoutMs
  // is negative. Returns how many were stored; 0 means the time ran out.
  virtual std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) = 0;
  virtual void Sleep(unsigned milliseconds) = 0;
  virtual void Bell() = 0;
  // Something else may have used the terminal (a print job that writes on it or changes its
  // settings): the program's settings and modes are set again and the screen drawn whole.
  virtual void Retake() {}
  // End the program with this status: `screen` presented, then the terminal restored; `report`
  // (when not empty) is written for the user after the restore.
  [[noreturn]] virtual void Exit(const ScreenView& screen, int status,
                                 std::string_view report) = 0;
};

// A printer may keep the program waiting in both calls, and the wait may end or suspend the
// program (a signal acted upon meanwhile, waits.h).
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // Hand over one whole line; false when the printer did not take all of it.
  virtual bool WriteLine(const std::uint8_t* bytes, std::size_t length) = 0;
  // The printout that the written lines belong to is complete. False when it failed.
  virtual bool EndPrintout() { return true; }
  // The error number of the first line it could not write, where the printer tells one; 0
  // while none failed.
  virtual int Failure() const { return 0; }
};

}  // namespace console
