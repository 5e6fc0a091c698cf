// SPDX-License-Identifier: MIT
// The terminal as the fuzz targets play it: the scripted host of the tests (a pause after each
// burst, every frame checked through its onPresent), fed bursts cut from the fuzz input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_host.h"

namespace fuzzing {

// In the fuzz inputs this byte marks where the terminal pauses (no byte for longer than the
// escape timeout). No terminal sends it: it is malformed in UTF-8, and the decoder treats it
// like 0xFE, so reserving it loses no path.
inline constexpr std::uint8_t kPause = 0xFF;

// The pieces of `bytes` between pause marks; empty pieces included.
std::vector<std::string_view> SplitAtPauses(std::string_view bytes);

// The key codes GetKey gives for these bursts: the decoder fed each burst in GetKey's reads,
// then, where it is left waiting for more, the pause after the burst.
std::vector<std::uint8_t> KeysOf(const std::deque<std::string>& bursts);

}  // namespace fuzzing
