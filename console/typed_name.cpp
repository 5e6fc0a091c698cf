// SPDX-License-Identifier: MIT
#include "console/typed_name.h"

#include <cstdint>

#include "console/host_registry.h"
#include "console/line_input.h"
#include "keys/key_decoder.h"

namespace console {

text::Text ReadTypedName(int maxLength) {
  keys::KeyDecoder keys;
  text::Text typed;
  auto take = [&] {
    std::uint8_t code = 0;
    while (keys.Pop(code)) {
      if (code == 0) {
        keys.Pop(code);  // a key's second part
      } else if (IsLineCharacter(code) && typed.length < maxLength) {
        typed.Append(static_cast<char>(code));
      }
    }
  };
  // The decoder's queue is empty before each read, so one read's worth of keys always fits.
  std::uint8_t bytes[256];
  while (const std::size_t count = CurrentHost().ReadInput(bytes, sizeof bytes, 0)) {
    keys.Feed(bytes, count);
    take();
  }
  keys.Flush();
  take();
  return typed;
}

}  // namespace console
