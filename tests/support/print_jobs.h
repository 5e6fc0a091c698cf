// SPDX-License-Identifier: MIT
// Fake print commands: small shell scripts that record each job they are started for, and
// what the tests read back of those jobs and their processes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace testing_support {

// Writes an executable shell script: a "#!/bin/sh" line, then `body`.
void WriteShellScript(const std::filesystem::path& path, const std::string& body);

// The body of a print command that records each job in its own folder dir/job1, dir/job2 ...:
// its pid in "pid", its arguments one a line in "args", then what the shell lines `more` record
// (in "$dir/job$i"), and last its standard input in "input".
std::string RecordingScript(const std::filesystem::path& dir, const std::string& more = {});

std::filesystem::path JobFolder(const std::filesystem::path& dir, int n);
// How many jobs the recording script has started in `dir`.
int JobCount(const std::filesystem::path& dir);

// The whole file; empty when there is none.
std::string ReadFile(const std::filesystem::path& path);
// The pid a script noted in the file; 0 when it has noted none yet.
pid_t ReadPid(const std::filesystem::path& path);

// Everything a FIFO's (non-blocking) reader can take now, without waiting.
std::string ReadAvailable(int fd);

// Still there as a process that runs: not gone, and not ended and waiting only for a parent
// to reap it (a zombie no longer runs).
bool Running(pid_t pid);

// The job whose script notes its pid in the file has ended: the pid is noted (a job just
// started may not have written it yet) and that process no longer runs.
bool JobEnded(const std::filesystem::path& pidFile);

}  // namespace testing_support
