// SPDX-License-Identifier: MIT
#include "fuzz_host.h"

#include "keys/key_decoder.h"

namespace fuzzing {

namespace {
// The most bytes GetKey reads at once.
constexpr std::size_t kGetKeyReadSize = 256;
}  // namespace

std::vector<std::string_view> SplitAtPauses(std::string_view bytes) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t mark = bytes.find(static_cast<char>(kPause));
    pieces.push_back(bytes.substr(0, mark));
    if (mark == std::string_view::npos) return pieces;
    bytes.remove_prefix(mark + 1);
  }
}

std::vector<std::uint8_t> KeysOf(const std::deque<std::string>& bursts) {
  keys::KeyDecoder decoder;
  std::vector<std::uint8_t> keys;
  const auto drain = [&] {
    for (std::uint8_t code = 0; decoder.Pop(code);) keys.push_back(code);
  };
  for (const std::string& burst : bursts) {
    // In reads of GetKey's size: where a read ends matters to a letter read alone.
    for (std::size_t at = 0; at < burst.size(); at += kGetKeyReadSize) {
      const std::string_view read = std::string_view(burst).substr(at, kGetKeyReadSize);
      decoder.Feed(reinterpret_cast<const std::uint8_t*>(read.data()), read.size());
      drain();
    }
    if (decoder.HoldTimeoutMs() >= 0) decoder.Flush();
    drain();
  }
  return keys;
}

}  // namespace fuzzing
