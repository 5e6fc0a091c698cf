// SPDX-License-Identifier: MIT
// The console services the program relies on: the 80x25 colour text screen, the keyboard,
// typed lines, a millisecond pause and the printer channel.
//
// Every routine of the program talks to the outside world through these operations only.
// The screen is the in-memory model `ScreenCells`; the terminal is brought up to date with it
// before anything blocks. Behind them stands a `Host` (host.h): the real terminal, or the
// scripted one the tests use.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/text.h"

namespace console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

enum Channel { ConsoleOut, ConsoleIn, PrinterOut };

// ---- Screen model (screen_cells.cpp) ----

// Cell (column, row) is the byte pair at offset (row-1)*160 + (column-1)*2: character, then
// attribute (foreground bits 0..3, background bits 4..6, blink bit 7).
extern std::uint8_t ScreenCells[kRows * kColumns * 2];
extern std::uint8_t currentAttr;
extern int cursorColumn;  // 1..80
extern int cursorRow;     // 1..25

void MoveCursor(int column, int row);
void SetForeground(int colour);
void SetBackground(int colour);
void ClearScreen();

// Cell access for the toolkit's direct writes.
inline std::uint8_t& CellChar(int column, int row) {
  return ScreenCells[(row - 1) * kColumns * 2 + (column - 1) * 2];
}
inline std::uint8_t& CellAttr(int column, int row) {
  return ScreenCells[(row - 1) * kColumns * 2 + (column - 1) * 2 + 1];
}

// ---- Channels (channels.cpp) ----

// 0, or the code of the last failed channel operation. While non-zero, every read and write on
// every channel does nothing.
extern int ioStatus;

inline constexpr int kInvalidNumericFormat = 106;
inline constexpr int kDeviceWriteFault = 160;

void WriteText(Channel channel, std::string_view text);
void WriteChar(Channel channel, char ch);
void WriteNumber(Channel channel, std::int32_t value);
void EndLine(Channel channel);

int TakeIoStatus();
// With a status pending: restores the terminal, reports "Runtime error NNN at <place>" and
// ends the program with the code as exit status. The place is the caller's, filled in by the
// compiler: these two built-ins are in g++ and clang alike, where std::source_location needs
// one that clang has only from version 15.
void CheckIoStatus(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE());

// ---- Keyboard and typed lines (keyboard.cpp, line_input.cpp) ----

// Waits for a key, no echo. A key without a character comes in two parts: 0, then its scan
// code at the next call.
std::uint8_t GetKey();
char ToUpperAscii(char ch);

std::int32_t ReadNumber(Channel channel);
text::Text ReadText(Channel channel, int maxLength);
void SkipLine(Channel channel);

// ---- Time, bell and end (lifecycle.cpp) ----

void PauseMs(unsigned milliseconds);
// The terminal's bell, once.
void Bell();
[[noreturn]] void ExitProgram(int code);

// Brings the services up in their order: input/output runtime, console, printer channel.
void StartServices();

}  // namespace console
