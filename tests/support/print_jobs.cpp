// SPDX-License-Identifier: MIT
#include "support/print_jobs.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

void WriteShellScript(const fs::path& path, const std::string& body) {
  {
    // The inner block closes the stream before the file is made executable and anyone starts it:
    // the text is then written out, and a script still open for writing may be refused as busy.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "#!/bin/sh\n" << body;
  }
  fs::permissions(path, fs::perms::owner_all);
}

std::string RecordingScript(const fs::path& dir, const std::string& more) {
  // mkdir fails on a folder that exists, so it both finds and claims the lowest free number, even
  // for two jobs started at once.
  return "dir='" + dir.string() +
         "'\n"
         "i=1\n"
         "while ! mkdir \"$dir/job$i\" 2>/dev/null; do i=$((i + 1)); done\n"
         "echo $$ > \"$dir/job$i/pid\"\n"
         "for word in \"$@\"; do printf '%s\\n' \"$word\"; done > \"$dir/job$i/args\"\n" +
         more + "cat > \"$dir/job$i/input\"\n";
}

fs::path JobFolder(const fs::path& dir, int n) {
  return dir / ("job" + std::to_string(n));
}

int JobCount(const fs::path& dir) {
  int n = 0;
  while (fs::exists(JobFolder(dir, n + 1))) ++n;
  return n;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

pid_t ReadPid(const fs::path& path) {
  return static_cast<pid_t>(std::atoi(ReadFile(path).c_str()));
}

bool Running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The state letter follows the command name, which may itself hold spaces or ')', hence the last
  // ')'. In "12 (sh) Z 1" it is at 6, and close + 2 is the Z of a zombie.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || line.substr(close + 2, 1) != "Z";
}

bool JobEnded(const fs::path& pidFile) {
  const pid_t pid = ReadPid(pidFile);
  return pid > 0 && !Running(pid);
}

std::string ReadAvailable(int fd) {
  std::string taken;
  char buffer[4096];
  // Ends on 0 (no writer left) as well as on -1 (nothing to take now); a blocking descriptor would
  // wait here instead.
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) {
    taken.append(buffer, static_cast<std::size_t>(count));
  }
  return taken;
}

}  // namespace testing_support
