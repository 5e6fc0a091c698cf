// SPDX-License-Identifier: MIT
#include "support/terminal_types.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

// Last: term.h defines macros named like everyday words (columns, lines, bell).
#include <term.h>

namespace testing_support {

namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = getenv(name);
  if (value == nullptr) return std::nullopt;
  return value;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

TerminalTypes::TerminalTypes(std::string_view source) {
  char pattern[] = "/tmp/kalvimorena_terminfo_XXXXXX";
  if (mkdtemp(pattern) == nullptr) return;
  dir_ = pattern;
  const std::filesystem::path file = dir_ / "types.src";
  std::ofstream(file) << source;
  const std::string command = "tic -o '" + (dir_ / "db").string() + "' '" + file.string() + "'";
  compiled_ = system(command.c_str()) == 0;
}

TerminalTypes::~TerminalTypes() {
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

platform::TerminalType TerminalTypes::LookUp(const char* name) const {
  const std::optional<std::string> term = Variable("TERM");
  const std::optional<std::string> terminfo = Variable("TERMINFO");
  setenv("TERM", name, 1);
  setenv("TERMINFO", (dir_ / "db").c_str(), 1);
  const int fd = open("/dev/null", O_WRONLY);
  const platform::TerminalType type = platform::LookUpTerminalType(fd);
  close(fd);
  // Each lookup sets up a terminal of its own; the program's one lookup keeps it for the run.
  if (cur_term != nullptr) del_curterm(cur_term);
  Restore("TERM", term);
  Restore("TERMINFO", terminfo);
  return type;
}

}  // namespace testing_support
