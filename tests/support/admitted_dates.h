// SPDX-License-Identifier: MIT
// Every date the entry form admits, for the tests that read every reading: each field as its
// range allows, 1..31 in every month whatever the month's length. Header alone, so that the
// reckoning's tests, the spelling dumps and the unit tests can each take it.
#pragma once

#include <cstdint>
#include <vector>

#include "reckoning/birth_record.h"

namespace testing_support {

struct AdmittedDate {
  int day, month, year;
};

// Year by year, month by month, day by day.
inline const std::vector<AdmittedDate>& AdmittedDates() {
  static const std::vector<AdmittedDate> dates = [] {
    std::vector<AdmittedDate> all;
    for (int year = reckoning::kYearRange.min; year <= reckoning::kYearRange.max; ++year) {
      for (int month = reckoning::kMonthRange.min; month <= reckoning::kMonthRange.max; ++month) {
        for (int day = reckoning::kDayRange.min; day <= reckoning::kDayRange.max; ++day)
          all.push_back({day, month, year});
      }
    }
    return all;
  }();
  return dates;
}

// The date as the entry form stores it in the birth record.
inline void SetRecordDate(const AdmittedDate& date) {
  reckoning::record.day = static_cast<std::uint8_t>(date.day);
  reckoning::record.month = static_cast<std::uint8_t>(date.month);
  reckoning::record.year = static_cast<std::uint16_t>(date.year);
}

}  // namespace testing_support
