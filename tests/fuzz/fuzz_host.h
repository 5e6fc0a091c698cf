// The terminal as the fuzz targets play it: key bytes arrive in bursts taken from the fuzz
// input, a pause after each, and every frame the program presents can be checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"

namespace fuzzing {

// In the fuzz inputs this byte marks where the terminal pauses (no byte for longer than the
// escape timeout). No terminal sends it: it is malformed in UTF-8, and the decoder treats it
// like 0xFE, so reserving it loses no path.
inline constexpr std::uint8_t kPause = 0xFF;

// The pieces of `bytes` between pause marks; empty pieces included.
std::vector<std::string_view> SplitAtPauses(std::string_view bytes);

// Thrown where the program ends.
struct ProgramEnded {
  int status;
  std::string report;
};
// Thrown when the program waits for a key and the bursts are used up.
struct KeysRanOut {};

class FuzzHost final : public console::Host {
 public:
  // Empty bursts are left out: two pauses in a row are one longer pause.
  void Type(std::string_view burst) {
    if (!burst.empty()) bursts_.emplace_back(burst);
  }
  const std::deque<std::string>& Bursts() const { return bursts_; }
  std::size_t BytesLeft() const;

  void Present() override;
  std::size_t ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
  void Sleep(unsigned milliseconds) override { lastSleepMs = milliseconds; }
  void Bell() override { ++bells; }
  [[noreturn]] void Exit(int status, std::string_view report) override {
    throw ProgramEnded{status, std::string(report)};
  }

  std::function<void()> onPresent;  // called at every frame, before it counts
  int presents = 0;
  std::size_t bytesRead = 0;
  int bells = 0;
  unsigned lastSleepMs = 0;

 private:
  std::deque<std::string> bursts_;
  bool pausePending_ = false;  // the last burst is used up and its pause not yet seen
};

// The key codes GetKey gives for these bursts: the decoder fed each burst, then, where it is
// left waiting for more, the pause after the burst.
std::vector<std::uint8_t> KeysOf(const std::deque<std::string>& bursts);

}  // namespace fuzzing
