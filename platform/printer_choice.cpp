// SPDX-License-Identifier: MIT
#include "platform/printer_choice.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/print_command.h"
#include "platform/printer_charset.h"
#include "platform/printer_device.h"

namespace platform {

namespace {

// Whether `name` is an executable in one of the PATH's folders, as posix_spawnp would find it.
bool OnPath(const char* name) {
  const char* folders = std::getenv("PATH");
  if (folders == nullptr) folders = "/bin:/usr/bin";
  for (;;) {
    const char* end = std::strchr(folders, ':');
    const int length = static_cast<int>(end != nullptr ? end - folders : std::strlen(folders));
    char candidate[4096];
    // An empty entry is the current folder.
    const int written = std::snprintf(candidate, sizeof candidate, "%.*s%s%s", length, folders,
                                      length > 0 ? "/" : "", name);
    if (written > 0 && static_cast<std::size_t>(written) < sizeof candidate &&
        access(candidate, X_OK) == 0) {
      return true;
    }
    if (end == nullptr) return false;
    folders = end + 1;
  }
}

}  // namespace

console::PrinterDevice* OpenPrinterDevice() {
  // Each kind of printer gets the printouts in its character set (printer_charset.h).
  const char* setting = std::getenv("KALVIMORENA_PRINTER");
  if (setting != nullptr && setting[0] == '|') {
    static PrintCommand command(setting + 1);
    return InPrinterCharset(command, nullptr);
  }
  if (setting != nullptr && setting[0] != '\0') {
    static DevicePrinter named(setting, true);
    return InPrinterCharset(named, setting);
  }
  static DevicePrinter parallelPort("/dev/lp0", false);
  if (!parallelPort.TryOpen() && OnPath("lp")) {
    static PrintCommand spooler("lp");
    return InPrinterCharset(spooler, nullptr);
  }
  return InPrinterCharset(parallelPort, "/dev/lp0");
}

}  // namespace platform
