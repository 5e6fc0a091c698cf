// SPDX-License-Identifier: MIT
#include "console/channels.h"

#include <cstdio>
#include <cstring>

#include "console/host_registry.h"
#include "console/messages.h"
#include "console/screen_model.h"

namespace console {

int ioStatus = 0;

namespace {

// A printed line is collected here and handed to the printer whole at its end.
constexpr std::size_t kPrinterLineCapacity = 512;
std::uint8_t printerLine[kPrinterLineCapacity];
std::size_t printerLineLength = 0;
// Lines have gone to the printer since the status was last taken: a printout is under way.
bool printoutOpen = false;

void HandPrinterLine() {
  // The printer may keep the program waiting: the screen is shown as it stands first.
  CurrentHost().Present(CurrentView());
  printoutOpen = true;
  if (!CurrentPrinter().WriteLine(printerLine, printerLineLength)) ioStatus = kDeviceWriteFault;
  printerLineLength = 0;
}

void PrinterByte(std::uint8_t byte) {
  // A line longer than the buffer goes out in pieces; the program's longest is 106 bytes.
  if (printerLineLength == kPrinterLineCapacity) HandPrinterLine();
  if (ioStatus == 0) printerLine[printerLineLength++] = byte;
}

void Put(Channel channel, std::uint8_t byte) {
  if (ioStatus != 0) return;
  switch (channel) {
    case ConsoleOut:
      PutGlyph(byte);
      break;
    case PrinterOut:
      PrinterByte(byte);
      break;
    case ConsoleIn:
      break;
  }
}

}  // namespace

void ResetChannels() {
  ioStatus = 0;
  printerLineLength = 0;
  printoutOpen = false;
}

void WriteText(Channel channel, std::string_view text) {
  for (char ch : text) Put(channel, static_cast<std::uint8_t>(ch));
}

void WriteChar(Channel channel, char ch) {
  Put(channel, static_cast<std::uint8_t>(ch));
}

void WriteNumber(Channel channel, std::int32_t value) {
  char digits[12];
  int count = 0;
  std::int64_t magnitude = value;
  if (magnitude < 0) magnitude = -magnitude;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) WriteChar(channel, '-');
  while (count > 0) WriteChar(channel, digits[--count]);
}

void EndLine(Channel channel) {
  if (ioStatus != 0) return;
  switch (channel) {
    case ConsoleOut:
      NewLine();
      break;
    case PrinterOut:
      PrinterByte('\r');
      PrinterByte('\n');
      if (ioStatus == 0) HandPrinterLine();
      break;
    case ConsoleIn:
      break;
  }
}

int TakeIoStatus() {
  // Taking the status ends a printout under way: the printer learns the job is complete, and a
  // failure to finish it is the printout's failure.
  if (printoutOpen) {
    printoutOpen = false;
    printerLineLength = 0;
    if (!CurrentPrinter().EndPrintout() && ioStatus == 0) ioStatus = kDeviceWriteFault;
    CurrentHost().Retake();
  }
  const int status = ioStatus;
  ioStatus = 0;
  return status;
}

void CheckIoStatus(const char* file, unsigned line) {
  if (ioStatus == 0) return;
  // Name the place by the file within the project, not the build machine's path.
  const char* shown = file;
  int slashes = 0;
  for (const char* p = file + std::strlen(file); p > file; --p) {
    if (p[-1] == '/' && ++slashes == 2) {
      shown = p;
      break;
    }
  }
  char report[256];
  std::snprintf(report, sizeof report, Translated("Runtime error %03d at %s:%u.\n"), ioStatus,
                shown, line);
  CurrentHost().Exit(CurrentView(), ioStatus, report);
}

}  // namespace console
