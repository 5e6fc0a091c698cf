// SPDX-License-Identifier: MIT
// Bytes meant for a terminal, shown readably in failure messages: ESC as \e, other control
// bytes and every byte from 0x7F up as \xHH.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

std::string ReadableBytes(std::string_view bytes);

}  // namespace testing_support
