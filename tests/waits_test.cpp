// SPDX-License-Identifier: MIT
// WaitReady and the clock of running time, with a policy of the test's own standing where the
// terminal's would: the signals a wait must act on, before it sleeps and while it sleeps.
#include "platform/waits.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/signals.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the policy took, signal by signal.
std::vector<int> taken;

void TakeEverySignal() {
  while (const int signal = TakePendingSignal()) taken.push_back(signal);
}

class WaitReadyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSignalHandlers();
    taken.clear();
    ASSERT_EQ(pipe(pipe_), 0);
  }
  void TearDown() override {
    SetSignalPolicy(nullptr);
    TakeEverySignal();
    close(pipe_[0]);
    close(pipe_[1]);
  }
  void MakeReadable() { ASSERT_EQ(write(pipe_[1], "x", 1), 1); }
  int pipe_[2] = {-1, -1};
};

TEST_F(WaitReadyTest, ReturnsTheDescriptorsReadinessOrNothingWhenTheTimeRunsOut) {
  SetSignalPolicy(&TakeEverySignal);
  const SteadyTime deadline = Clock::now() + 20ms;
  EXPECT_EQ(WaitReady(pipe_[0], POLLIN, deadline), 0);
  EXPECT_GE(Clock::now(), deadline);
  MakeReadable();
  EXPECT_EQ(WaitReady(pipe_[0], POLLIN, Clock::now() + 10s), POLLIN);
  EXPECT_TRUE(taken.empty());
}

// A signal left noted while its wake byte was already read (a wait that took only the ends)
// is acted on by the next wait, even when what that wait waits for is ready at once.
TEST_F(WaitReadyTest, ActsOnASignalLeftNotedBeforeItLooksAtTheDescriptor) {
  SetSignalPolicy(&TakeEverySignal);
  raise(SIGWINCH);
  EXPECT_EQ(TakePendingSignal(SignalsToTake::kEndsOnly), 0);
  ASSERT_TRUE(SignalPending());
  MakeReadable();
  EXPECT_EQ(WaitReady(pipe_[0], POLLIN), POLLIN);
  EXPECT_EQ(taken, std::vector<int>{SIGWINCH});
}

// A signal that comes while the wait sleeps wakes it to act, and the wait then goes on to its
// deadline.
TEST_F(WaitReadyTest, WakesForASignalInTheMiddleAndWaitsOn) {
  SetSignalPolicy(&TakeEverySignal);
  std::thread sender([] {
    std::this_thread::sleep_for(20ms);
    kill(getpid(), SIGWINCH);
  });
  const SteadyTime deadline = Clock::now() + 300ms;
  EXPECT_EQ(WaitReady(pipe_[0], POLLIN, deadline), 0);
  sender.join();
  EXPECT_GE(Clock::now(), deadline);
  EXPECT_EQ(taken, std::vector<int>{SIGWINCH});
}

// Before anyone owns the terminal there is no policy: the wait watches its descriptor alone
// and leaves the signal noted for the owner to come.
TEST_F(WaitReadyTest, WithoutAPolicyLeavesSignalsNoted) {
  raise(SIGWINCH);
  MakeReadable();
  EXPECT_EQ(WaitReady(pipe_[0], POLLIN), POLLIN);
  EXPECT_TRUE(taken.empty());
  EXPECT_TRUE(SignalPending());
}

// The two clocks' times do not mix: a moment of running time is never compared with, subtracted
// from or taken for a moment of the steady clock, and a wait takes only the steady one.
template <typename A, typename B>
concept Compared = requires(A a, B b) {
  a < b;
};
template <typename A, typename B>
concept Subtracted = requires(A a, B b) {
  a - b;
};
template <typename T>
concept WaitedFor = requires(T deadline) {
  WaitReady(0, short{0}, deadline);
};
static_assert(Compared<SteadyTime, SteadyTime> && Compared<RunningTime, RunningTime>);
static_assert(!Compared<RunningTime, SteadyTime> && !Compared<SteadyTime, RunningTime>);
static_assert(!Subtracted<RunningTime, SteadyTime> && !Subtracted<SteadyTime, RunningTime>);
static_assert(!std::is_convertible_v<RunningTime, SteadyTime>);
static_assert(!std::is_convertible_v<SteadyTime, RunningTime>);
static_assert(WaitedFor<SteadyTime> && !WaitedFor<RunningTime>);

TEST(RunningTime, ADeadlineMovesOnByTheTimeSpentStopped) {
  const RunningTime running = RunningNow() + 1h;
  const SteadyTime steadyBefore = SteadyFrom(running);
  CountTimeStopped(10min);
  EXPECT_EQ(SteadyFrom(running), steadyBefore + 10min);
  EXPECT_FALSE(Passed(running));
  EXPECT_TRUE(Passed(RunningNow() - 1ms));
}

}  // namespace
}  // namespace platform
