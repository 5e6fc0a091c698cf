// SPDX-License-Identifier: MIT
#include "console/keyboard.h"

#include "console/host_registry.h"
#include "console/screen_model.h"
#include "keys/key_decoder.h"

namespace console {

namespace {
keys::KeyDecoder decoder;
}

void ResetKeyboard() {
  decoder.Reset();
}

std::uint8_t GetKey() {
  CurrentHost().Present(CurrentView());
  std::uint8_t code = 0;
  while (!decoder.Pop(code)) {
    // The decoder's queue is empty here, so one read's worth of keys always fits in it.
    std::uint8_t bytes[256];
    const int timeout = decoder.HoldTimeoutMs();
    const std::size_t count = CurrentHost().ReadInput(bytes, sizeof bytes, timeout);
    if (count > 0) {
      decoder.Feed(bytes, count);
    } else if (timeout >= 0) {
      decoder.Flush();
    }
  }
  return code;
}

}  // namespace console
