#include "fuzz_host.h"

#include <cstring>

#include "console/key_decoder.h"

namespace fuzzing {

std::vector<std::string_view> SplitAtPauses(std::string_view bytes) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t mark = bytes.find(static_cast<char>(kPause));
    pieces.push_back(bytes.substr(0, mark));
    if (mark == std::string_view::npos) return pieces;
    bytes.remove_prefix(mark + 1);
  }
}

std::size_t FuzzHost::BytesLeft() const {
  std::size_t count = 0;
  for (const std::string& burst : bursts_) count += burst.size();
  return count;
}

void FuzzHost::Present() {
  if (onPresent) onPresent();
  ++presents;
}

std::size_t FuzzHost::ReadInput(std::uint8_t* buffer, std::size_t capacity, int timeoutMs) {
  if (pausePending_) {
    pausePending_ = false;
    if (timeoutMs >= 0) return 0;  // the pause after the burst: the time runs out
  }
  if (bursts_.empty()) {
    if (timeoutMs >= 0) return 0;
    throw KeysRanOut{};
  }
  std::string& burst = bursts_.front();
  const std::size_t count = burst.size() < capacity ? burst.size() : capacity;
  std::memcpy(buffer, burst.data(), count);
  burst.erase(0, count);
  bytesRead += count;
  if (burst.empty()) {
    bursts_.pop_front();
    pausePending_ = true;
  }
  return count;
}

std::vector<std::uint8_t> KeysOf(const std::deque<std::string>& bursts) {
  console::KeyDecoder decoder;
  std::vector<std::uint8_t> keys;
  const auto drain = [&] {
    for (std::uint8_t code = 0; decoder.Pop(code);) keys.push_back(code);
  };
  for (const std::string& burst : bursts) {
    // One byte at a time: the decoder's result must not depend on how a burst is read.
    for (char byte : burst) {
      const auto value = static_cast<std::uint8_t>(byte);
      decoder.Feed(&value, 1);
      drain();
    }
    if (decoder.AwaitingMore()) decoder.Flush();
    drain();
  }
  return keys;
}

}  // namespace fuzzing
