// SPDX-License-Identifier: MIT
#include "platform/waits.h"

#include <poll.h>

#include <cerrno>

#include "platform/signals.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Total time spent stopped, the sole offset between the two clocks: with 30 s counted, steady 100
// s is running 70 s, and SteadyFrom turns running 75 s back into steady 105 s.
Clock::duration timeStopped{};
Clock::time_point latestContinue{};
SignalPolicy signalPolicy = nullptr;

}  // namespace

RunningClock::time_point RunningClock::now() {
  return time_point(Clock::now().time_since_epoch() - timeStopped);
}

RunningTime RunningNow() {
  return RunningClock::now();
}

SteadyTime SteadyFrom(RunningTime running) {
  return SteadyTime(running.time_since_epoch() + timeStopped);
}

bool Passed(RunningTime running) {
  return RunningNow() >= running;
}

void CountTimeStopped(Clock::duration stopped) {
  timeStopped += stopped;
}

void CountContinue() {
  latestContinue = Clock::now();
}

SteadyTime LatestContinue() {
  return latestContinue;
}

void SetSignalPolicy(SignalPolicy takeSignals) {
  signalPolicy = takeSignals;
}

short WaitReady(int fd, short events, SteadyTime deadline, int also, short& alsoReady) {
  alsoReady = 0;
  for (;;) {
    // Signals left noted while a frame went out are acted upon at the next wait.
    if (signalPolicy != nullptr && SignalPending()) signalPolicy();
    // Read after the policy, which may have suspended the program, and anew on each pass, so that
    // a wait cut short goes on with only the time left.
    const auto now = Clock::now();
    int timeout = -1;
    if (deadline != SteadyTime::max()) {
      // A deadline already past returns without polling, even if `fd` is ready.
      if (now >= deadline) return 0;
      // Round up, so a wait never ends a moment early and spins.
      timeout =
          static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
    }
    // poll passes over a negative descriptor.
    pollfd waits[3] = {{signalPolicy != nullptr ? SignalWakeFd() : -1, POLLIN, 0},
                       {fd, events, 0},
                       {also, POLLIN, 0}};
    const int count = poll(waits, 3, timeout);
    // After EINTR the revents are still 0, so the loop comes round and takes the signal at its
    // top.
    if (count < 0 && errno != EINTR) return POLLERR;
    // Without a policy this slot holds -1 and reports nothing, so a null policy is never called.
    if (waits[0].revents & POLLIN) signalPolicy();
    alsoReady = also >= 0 ? waits[2].revents : 0;
    // Checked before `also`; when both are ready the caller gets both results.
    if (fd >= 0 && waits[1].revents != 0) return waits[1].revents;
    if (alsoReady != 0) return 0;
  }
}

short WaitReady(int fd, short events, SteadyTime deadline) {
  short unused = 0;
  return WaitReady(fd, events, deadline, -1, unused);
}

short WaitReady(int fd, short events) {
  return WaitReady(fd, events, SteadyTime::max());
}

}  // namespace platform
