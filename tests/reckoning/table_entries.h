// SPDX-License-Identifier: MIT
// The reckoning's tables of texts as lists, for the tests that read a table's texts in turn or
// hold two sets' tables side by side.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace testing_support {

// A table's texts by its own index.
template <std::size_t N>
std::vector<std::string_view> Entries(const std::array<std::string_view, N>& table) {
  return {table.begin(), table.end()};
}

// Occupations by 8 x group + keyIndex.
template <typename Groups>
std::vector<std::string_view> Flat(const Groups& groups) {
  std::vector<std::string_view> all;
  for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace testing_support
