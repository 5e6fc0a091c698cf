// SPDX-License-Identifier: MIT
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

WriteResult WriteAll(int fd, const void* bytes, std::size_t count, WaitPolicy& policy) {
  const char* at = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t written = write(fd, at, count);
    if (written > 0) {
      at += written;
      count -= static_cast<std::size_t>(written);
      policy.Took();
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing and names no error counts as an input/output error.
    const int error = written < 0 ? errno : EIO;
    if (error != EAGAIN) return {Written::kFailed, error};
    switch (policy.Wait(fd)) {
      case Waited::kRoom:
        break;
      case Waited::kTimedOut:
        return {Written::kTimedOut, EAGAIN};
      case Waited::kFailed:
        return {Written::kFailed, EAGAIN};
    }
  }
  return {Written::kWhole, 0};
}

}  // namespace platform
