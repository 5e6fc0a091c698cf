// SPDX-License-Identifier: MIT
#include "platform/job_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

// Reads a pipe without blocking and remembers one line of it. Drain passes chunks to Take, which
// builds a line across reads and copies it to last_ at the newline. Open clears the lengths after
// Close, which drains the old pipe into the same buffers.
void JobErrors::Open(int fd) {
  Close();
  fd_ = fd;
  if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  lineLength_ = 0;
  lastLength_ = 0;
}

void JobErrors::Drain() {
  char chunk[1024];
  while (fd_ >= 0) {
    const ssize_t count = read(fd_, chunk, sizeof chunk);
    if (count > 0) {
      Take(chunk, static_cast<std::size_t>(count));
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      // EAGAIN means empty for now, so the pipe stays open; errno counts only when read failed.
      if (count == 0 || errno != EAGAIN) {
        close(fd_);
        fd_ = -1;
      }
      return;
    }
  }
}

void JobErrors::Close() {
  Drain();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void JobErrors::Take(const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const char byte = bytes[i];
    if (byte == '\n') {
      // A line ended by CR LF loses its CR with the LF.
      if (lineLength_ > 0 && line_[lineLength_ - 1] == '\r') --lineLength_;
      // A blank line leaves last_ alone: "error\n\n" still gives "error".
      if (lineLength_ > 0) {
        std::memcpy(last_, line_, lineLength_);
        lastLength_ = lineLength_;
      }
      lineLength_ = 0;
    } else if (lineLength_ < kKept) {
      line_[lineLength_++] = byte;
    }
  }
}

std::string_view JobErrors::LastLine() const {
  // A last line without its line end counts too.
  if (lineLength_ > 0 && !(lineLength_ == 1 && line_[0] == '\r')) {
    // The view points into line_, which a later Drain may overwrite.
    return {line_, lineLength_};
  }
  return {last_, lastLength_};
}

}  // namespace platform
