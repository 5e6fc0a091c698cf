// SPDX-License-Identifier: MIT
#include "bench/pty_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "pty/pty_launch.h"

namespace bench {

// The slave side goes to the child and the master stays here for Send and ReadSome.
PtyChild::PtyChild(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment, int columns, int rows) {
  const testing_support::PseudoTerminal terminal =
      testing_support::OpenPseudoTerminal(columns, rows);
  master_ = terminal.master;
  // Everything the child needs is prepared before the clock starts.
  std::vector<std::string> arguments = argv;
  // StartOnTerminal is handed raw pointer arrays, so these copies and arrays must stay alive and
  // unchanged until it returns.
  std::vector<std::string> variables = environment;
  std::vector<char*> argp = testing_support::ExecArray(arguments);
  std::vector<char*> envp = testing_support::ExecArray(variables);
  testing_support::ChildStart start;
  start.argv = argp.data();
  start.envp = envp.data();

  started_ = Clock::now();
  pid_ = testing_support::StartOnTerminal(terminal, start);
  // With this copy still open, the master would never report that the program's side has closed.
  close(terminal.slave);
  // Without O_NONBLOCK a full or empty terminal would block; now it gives EAGAIN, which Send and
  // ReadSome both take as "try again".
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

// A reaped pid may already belong to another process, so it is not signalled. A program that
// outlasted WaitExit is killed here, and waitpid keeps it from staying a zombie.
PtyChild::~PtyChild() {
  if (!reaped_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

Clock::time_point PtyChild::Send(std::string_view bytes) {
  const Clock::time_point sent = Clock::now();
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    // A short write drops only what was taken; EINTR and EAGAIN loop round at once with the rest.
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno != EINTR && errno != EAGAIN) {
      throw std::runtime_error(std::string("write to terminal: ") + std::strerror(errno));
    }
  }
  return sent;
}

PtyChild::Read PtyChild::ReadSome(Burst& burst, int timeoutMs) {
  pollfd ready{master_, POLLIN, 0};
  const int count = poll(&ready, 1, timeoutMs);
  if (count == 0 || (count < 0 && errno == EINTR)) return Read::kNothing;
  // A hang-up with output still pending also sets POLLIN, so the last bytes are read before
  // kClosed is returned.
  if (count < 0 || !(ready.revents & POLLIN)) return Read::kClosed;
  char buffer[16384];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Read::kNothing;
  if (got <= 0) return Read::kClosed;  // EIO once the program's side is closed
  const Clock::time_point now = Clock::now();
  if (burst.bytes == 0) burst.first = now;
  burst.last = now;
  burst.bytes += static_cast<std::size_t>(got);
  burst.data.append(buffer, static_cast<std::size_t>(got));
  return Read::kData;
}

// The limit caps the whole call, even while output keeps coming. With quiet 150 ms and limit 5 s,
// a last byte at 20 ms ends the burst at 170 ms.
Burst PtyChild::Collect(milliseconds quiet, milliseconds limit) {
  Burst burst;
  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    const Clock::time_point now = Clock::now();
    Clock::time_point until = deadline;
    if (burst.bytes > 0 && burst.last + quiet < until) until = burst.last + quiet;
    if (now >= until) return burst;
    // Rounded up, since a remainder of 0.4 ms cut to 0 would make poll return at once and the loop
    // spin.
    const auto wait = std::chrono::ceil<milliseconds>(until - now).count();
    if (ReadSome(burst, static_cast<int>(wait)) == Read::kClosed) return burst;
  }
}

long PtyChild::PeakResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    long kib = 0;
    if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kib) == 1) return kib;
  }
  return 0;
}

// Output is drained between checks because a program blocked writing to a full terminal would
// never reach its end.
int PtyChild::WaitExit(milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  Burst drained;
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      return status;
    }
    // Once the terminal is closed poll returns at once, so the sleep takes the place of its 5 ms
    // wait.
    if (ReadSome(drained, 5) == Read::kClosed) std::this_thread::sleep_for(milliseconds(1));
  }
  return -1;
}

}  // namespace bench
