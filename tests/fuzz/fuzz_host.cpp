// SPDX-License-Identifier: MIT
#include "fuzz_host.h"

#include "keys/key_decoder.h"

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

std::vector<std::uint8_t> KeysOf(const std::deque<std::string>& bursts) {
  keys::KeyDecoder decoder;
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
    if (decoder.HoldTimeoutMs() >= 0) decoder.Flush();
    drain();
  }
  return keys;
}

}  // namespace fuzzing
