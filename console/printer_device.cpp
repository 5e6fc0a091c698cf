#include "console/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/terminal.h"

namespace console {

namespace {

class DevicePrinter final : public PrinterDevice {
 public:
  explicit DevicePrinter(int fd) : fd_(fd) {}

  bool WriteLine(const std::uint8_t* bytes, std::size_t length) override {
    if (fd_ < 0) return false;
    auto deadline = Later();
    while (length > 0) {
      const ssize_t written = write(fd_, bytes, length);
      if (written > 0) {
        bytes += written;
        length -= static_cast<std::size_t>(written);
        deadline = Later();  // progress: the printer is alive
      } else if (written < 0 && errno == EINTR) {
        continue;
      } else if (written < 0 && errno == EAGAIN) {
        const short ready = WaitReady(fd_, POLLOUT, deadline);
        if (ready == 0 || (ready & (POLLERR | POLLNVAL))) return false;
      } else {
        return false;  // off line, out of paper, no reader any more, disk full ...
      }
    }
    return true;
  }

 private:
  static Deadline Later() {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(kPrinterStallMs);
  }
  int fd_;
};

DevicePrinter* device = nullptr;

}  // namespace

PrinterDevice* OpenPrinterDevice() {
  // Non-blocking, so that opening a FIFO with no reader (or a device that waits) never holds up
  // the start; the same flag lets a stalled write be timed.
  int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const char* path = std::getenv("KALVIMORENA_PRINTER");
  if (path != nullptr && *path != '\0') {
    flags |= O_CREAT | O_APPEND;  // a file there takes the printouts one after another
  } else {
    path = "/dev/lp0";
  }
  static DevicePrinter printer(open(path, flags, 0666));
  device = &printer;
  return device;
}

}  // namespace console
