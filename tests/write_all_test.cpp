// SPDX-License-Identifier: MIT
// The one write-all routine: every byte goes out however many writes it takes, and whatever
// happens while the descriptor takes nothing is its waiting policy's answer.
#include "platform/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A policy of the test's own: what it was asked, and the answer it gives.
class ScriptedWait final : public WaitPolicy {
 public:
  explicit ScriptedWait(Waited answer, int drainFd = -1) : answer_(answer), drainFd_(drainFd) {}
  void Took() override { ++took; }
  Waited Wait(int) override {
    ++waits;
    // Room made by reading the pipe empty, as a slow reader would in the end.
    char buffer[65536];
    if (drainFd_ >= 0) {
      while (read(drainFd_, buffer, sizeof buffer) > 0) drained += sizeof buffer;
    }
    return answer_;
  }
  int took = 0;
  int waits = 0;
  std::size_t drained = 0;

 private:
  Waited answer_;
  int drainFd_;
};

class WriteAllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousPipeAction_ = signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(pipe2(ends_, O_NONBLOCK), 0);
  }
  void TearDown() override {
    for (int fd : ends_) {
      if (fd >= 0) close(fd);
    }
    signal(SIGPIPE, previousPipeAction_);
  }
  int ends_[2] = {-1, -1};
  sighandler_t previousPipeAction_ = SIG_DFL;
};

// More than a pipe holds: the writes that fit, a wait, the rest.
const std::string kMoreThanAPipe(256 * 1024, 'p');

TEST_F(WriteAllTest, WaitsThroughItsPolicyUntilAllIsWritten) {
  ScriptedWait wait(Waited::kRoom, ends_[0]);
  const WriteResult result = WriteAll(ends_[1], kMoreThanAPipe.data(), kMoreThanAPipe.size(), wait);
  EXPECT_EQ(result.how, Written::kWhole);
  EXPECT_EQ(result.error, 0);
  EXPECT_GT(wait.waits, 0);
  EXPECT_GT(wait.took, wait.waits) << "every write that took something was told";
}

TEST_F(WriteAllTest, APolicyWhoseTimeRanOutEndsIt) {
  ScriptedWait wait(Waited::kTimedOut);
  const WriteResult result = WriteAll(ends_[1], kMoreThanAPipe.data(), kMoreThanAPipe.size(), wait);
  EXPECT_EQ(result.how, Written::kTimedOut);
  EXPECT_EQ(wait.waits, 1);
}

TEST_F(WriteAllTest, APolicyThatGivesUpFailsItWithTheRefusedWritesError) {
  ScriptedWait wait(Waited::kFailed);
  const WriteResult result = WriteAll(ends_[1], kMoreThanAPipe.data(), kMoreThanAPipe.size(), wait);
  EXPECT_EQ(result.how, Written::kFailed);
  EXPECT_EQ(result.error, EAGAIN);
}

TEST_F(WriteAllTest, AnErrorIsNotWaitedFor) {
  close(ends_[0]);
  ends_[0] = -1;
  ScriptedWait wait(Waited::kRoom);
  const WriteResult result = WriteAll(ends_[1], "x", 1, wait);
  EXPECT_EQ(result.how, Written::kFailed);
  EXPECT_EQ(result.error, EPIPE);
  EXPECT_EQ(wait.waits, 0);
}

}  // namespace
}  // namespace platform
