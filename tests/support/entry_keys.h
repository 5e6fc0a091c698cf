// SPDX-License-Identifier: MIT
// What the tests type into the entry form: the date of the worked example, 17 November 1989,
// each field ended by Enter, and then a name.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

inline constexpr const char* kExampleDateKeys = "17\r11\r1989\r";

// The example's date and `name`, each line ended by Enter.
inline std::string EntryKeys(std::string_view name) {
  return std::string(kExampleDateKeys).append(name).append("\r");
}

}  // namespace testing_support
