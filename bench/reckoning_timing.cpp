// SPDX-License-Identifier: MIT
#include "bench/reckoning_timing.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "reckoning/select_lines.h"

namespace bench {

namespace {

// Folds every result into one number that the optimiser cannot see through.
volatile std::uint64_t sink = 0;

// Overwrites the date in the shared record for each input and leaves it at 31.12.1989. Impossible
// dates such as 31 February are included, which is what makes the count 31 * 12 * 90 = 33,480.
std::uint64_t OnePass() {
  using reckoning::record;
  std::uint64_t folded = 0;
  for (int year = 1900; year <= 1989; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        record.day = static_cast<std::uint8_t>(day);
        record.month = static_cast<std::uint8_t>(month);
        record.year = static_cast<std::uint16_t>(year);
        reckoning::ComputePastLife();
        // Multiplying by 31 makes the order of results count, and unsigned overflow simply wraps,
        // so equal passes give equal numbers.
        folded = folded * 31 + static_cast<std::uint64_t>(record.placeIndex) + record.pastYear +
                 static_cast<std::uint64_t>(record.pismeno);
        for (const auto line : reckoning::SelectTraitLines(record)) folded += line.size();
        for (const auto line : reckoning::SelectTaskLines(record)) folded += line.size();
      }
    }
  }
  return folded;
}

}  // namespace

std::vector<double> TimeReckoning(int passes) {
  std::vector<double> perInput;
  const std::uint64_t expected = OnePass();  // warms the caches; every pass must agree
  for (int pass = 0; pass < passes; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t folded = OnePass();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    sink = sink + folded;
    // A pass that disagrees is only reported; its time is still kept.
    if (folded != expected) std::fprintf(stderr, "reckoning: pass %d differs\n", pass);
    // A pass of 3.348 ms, for example, comes to 100 ns per input.
    perInput.push_back(std::chrono::duration<double, std::nano>(elapsed).count() / kAdmittedInputs);
  }
  return perInput;
}

}  // namespace bench
