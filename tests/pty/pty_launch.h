// SPDX-License-Identifier: MIT
// Starting a program on a pseudo-terminal: the one launcher of the pseudo-terminal tests and
// the benchmark. The child leads a session of its own, with the terminal as its controlling
// terminal when asked, its standard streams where the caller puts them, every signal at its
// default and none blocked; then the caller's last step runs and the program is executed.
#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// Both ends of a new pseudo-terminal of the given size, close-on-exec; throws
// std::runtime_error when none can be had.
struct PseudoTerminal {
  int master = -1;
  int slave = -1;
};
PseudoTerminal OpenPseudoTerminal(int columns, int rows);

// A NULL-terminated array of pointers into `strings`, for execve.
std::vector<char*> ExecArray(std::vector<std::string>& strings);

struct ChildStart {
  char* const* argv = nullptr;  // argv[0] is the program's path
  char* const* envp = nullptr;  // exactly the program's environment
  // The child's standard input, output and error; -1 for the terminal itself.
  int streams[3] = {-1, -1, -1};
  bool controllingTerminal = true;
  // Run in the child just before the exec; only async-signal-safe calls. It may exec or end the
  // child itself.
  void (*lastStep)(void* context) = nullptr;
  void* context = nullptr;
};

// Forks and starts the program on `terminal`; the child's pid. A program that cannot be
// executed exits with status 127.
pid_t StartOnTerminal(const PseudoTerminal& terminal, const ChildStart& start);

}  // namespace testing_support
