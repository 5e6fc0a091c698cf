// SPDX-License-Identifier: MIT
// Writing on the screen and printer channels, and the input/output status that every channel
// operation respects.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

enum Channel { ConsoleOut, ConsoleIn, PrinterOut };

// 0, or the code of the last failed channel operation. While non-zero, every read and write on
// every channel does nothing.
extern int ioStatus;

inline constexpr int kInvalidNumericFormat = 106;
inline constexpr int kDeviceWriteFault = 160;

// On PrinterOut a line's end hands the line to the printer, which may keep the program waiting
// and so end or suspend it (a signal acted upon meanwhile, see waits.h).
void WriteText(Channel channel, std::string_view text);
void WriteChar(Channel channel, char ch);
void WriteNumber(Channel channel, std::int32_t value);
void EndLine(Channel channel);

// Ends a printout under way (which may wait for the printer, as above) and gives the status.
// After a printout the terminal is taken again and the screen repainted whole, since a print
// job may have changed the terminal's settings or written on it.
int TakeIoStatus();
// With a status pending: restores the terminal, reports "Runtime error NNN at <place>" and
// ends the program with the code as exit status. The place is the caller's, filled in by the
// compiler: these two built-ins are in g++ and clang alike, where std::source_location needs
// one that clang has only from version 15.
void CheckIoStatus(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE());

// All channels idle, nothing pending; for StartServices.
void ResetChannels();

}  // namespace console
