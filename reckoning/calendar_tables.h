// SPDX-License-Identifier: MIT
// The constant tables of the past-life reckoning: calendar letters of the years, the month
// keys, the week-and-place table and the past-life years.
//
// Months and key indices count from 1 as everywhere else in the reckoning, so each table keeps
// an unused entry 0 and is read with the record's fields as they stand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace reckoning {

// One of fourteen calendars for every year 1900..1989, letter k for year 1900 + k - 1, named by
// the weekday of 1 January: common years Sunday T, Monday Z, Tuesday Y and on down to Saturday
// U; leap years the same from M, S, R down to N. From 1901 on the letters repeat every 28
// years, since no century year falls between 1901 and 1989 (1900 itself is a common year).
inline constexpr std::string_view YearLetters =
    "ZYXWOTZYQV"   // 1900..1909
    "UTSXWVNZYX"   // 1910..1919
    "PUTZRWVUMY"   // 1920..1929
    "XWOTZYQVUT"   // 1930..1939
    "SXWVNZYXPU"   // 1940..1949
    "TZRWVUMYXW"   // 1950..1959
    "OTZYQVUTSX"   // 1960..1969
    "WVNZYXPUTZ"   // 1970..1979
    "RWVUMYXWOT";  // 1980..1989

// A key is a group letter (A..D, for the occupation texts) followed by the seven calendar
// letters of one sex, ordered by the weekday on which the month begins in their years: the
// weekdays of WeekPlaceTable's column 0, Friday, Sunday, Thursday, Monday, Wednesday,
// Tuesday, Saturday. Each month's two keys share out the fourteen letters between them.
// clang-format off
inline constexpr std::array<std::string_view, 13> MaleMonthKeys = {
    "",          // months count from 1
    "CVTWZXYU",  //  1
    "DRPSOMNQ",  //  2
    "BYWZVTUX",  //  3
    "AOMPSQRN",  //  4
    "DWUXTYZV",  //  5
    "CMRNQOPS",  //  6
    "AUZVYWXT",  //  7
    "BRPSOMNQ",  //  8
    "BTYUXVWZ",  //  9
    "APNQMRSO",  // 10
    "CYWZVTUX",  // 11
    "DNSORPQM",  // 12
};

inline constexpr std::array<std::string_view, 13> FemaleMonthKeys = {
    "",          // months count from 1
    "AOMPSQRN",  //  1
    "CYWZVTUX",  //  2
    "DSQMPNOR",  //  3
    "BUZVYWXT",  //  4
    "CQORNSMP",  //  5
    "AZXTWUVY",  //  6
    "BOMPSQRN",  //  7
    "DXVYUZTW",  //  8
    "DNSORPQM",  //  9
    "BVTWZXYU",  // 10
    "CSQMPNOR",  // 11
    "ATYUXVWZ",  // 12
};
// clang-format on

// Row keyIndex: column 0 is the weekday on which the month begins (0 = Sunday), then the
// male and the female place of each week 0..5 of the month, week w in columns 2w+1 and 2w+2.
// Only a month beginning on a Friday or a Saturday reaches week 5; the other rows keep 0
// there. Place 48 stands twice and 43 never: the place texts are numbered that way.
// clang-format off
inline constexpr std::array<std::array<std::uint8_t, 13>, 8> WeekPlaceTable = {{
    //   week 0   week 1   week 2   week 3   week 4   week 5
    //    m   f    m   f    m   f    m   f    m   f    m   f
    {},  // key indices count from 1
    {5,   5, 22,  46, 17,  37, 36,  48, 59,  65, 51,   6,  9},  // 1, Friday
    {0,  28, 40,  58,  2,  10, 64,  38, 56,  11, 35,   0,  0},  // 2, Sunday
    {4,  29, 19,  53, 67,  30, 13,  69, 32,   1, 31,   0,  0},  // 3, Thursday
    {1,  74, 15,   4, 49,  47, 12,  20, 39,  26, 33,   0,  0},  // 4, Monday
    {3,  23, 42,  21, 60,  44, 24,  16,  3,  48, 52,   0,  0},  // 5, Wednesday
    {2,  34, 18,  27, 25,  14, 57,  41, 45,  50, 62,   0,  0},  // 6, Tuesday
    {6,  73,  8,  63, 55,  66, 70,  54, 68,  61, 71,  72,  7},  // 7, Saturday
}};
// clang-format on

// Years of birth in the past life by month and calendar letter, the letters in the order
// M..Z. Only the cells of the letters in that month's key for that sex are ever read.
// clang-format off
inline constexpr std::array<std::array<std::uint16_t, 14>, 13> MalePastYears = {{
    //   M     N     O     P     Q     R     S     T     U     V     W     X     Y     Z
    {},  // months count from 1
    { 700, 1350, 1825,  550, 1525,  825, 1150,  975, 1675, 1325, 1450, 1200, 1825, 1125},  //  1
    {1400, 1825, 1375,  500, 1450, 1375,  625, 1400,  900,  750, 1675, 1575, 1250,  525},  //  2
    {1300, 1825, 1650,  725, 1225,  925, 1525, 1875,  725, 1600, 1025,  375, 1750,  650},  //  3
    {1800,  825, 1175, 1325, 1625,  700, 1300, 1600,  825, 1475, 1775, 1300,  800,  700},  //  4
    { 700, 1750, 1325,  850, 1700,  450,  925, 1750, 1375, 1150, 1700, 1550,  950, 1575},  //  5
    {1850,  925, 1725, 1450, 1000,  975, 1225, 1175,  900, 1225,  575, 1800, 1075,  975},  //  6
    {1100,  875, 1625, 1550, 1025,  725, 1125, 1850, 1500, 1200,  400, 1250,  875, 1050},  //  7
    {1475,  675,  800, 1700, 1100, 1350,  750, 1150, 1500, 1275, 1725, 1200, 1425, 1350},  //  8
    {1025, 1350,  700, 1000,  425, 1275, 1425, 1275, 1050, 1400,  475, 1575, 1650,  850},  //  9
    {1125,  425,  675, 1800,  950, 1200, 1250, 1625,  775, 1825,  775, 1425, 1000, 1175},  // 10
    {1175, 1525,  900, 1100, 1725,  925,  600, 1525, 1025,  950, 1775,  775, 1075, 1350},  // 11
    {1500,  800, 1775, 1650, 1350, 1375, 1475, 1850, 1075, 1675,  850, 1600, 1650, 1775},  // 12
}};

// The male rows with those of months 1 and 6, 3 and 10, 4 and 9 exchanged.
inline constexpr std::array<std::array<std::uint16_t, 14>, 13> FemalePastYears = {{
    //   M     N     O     P     Q     R     S     T     U     V     W     X     Y     Z
    {},  // months count from 1
    {1850,  925, 1725, 1450, 1000,  975, 1225, 1175,  900, 1225,  575, 1800, 1075,  975},  //  1
    {1400, 1825, 1375,  500, 1450, 1375,  625, 1400,  900,  750, 1675, 1575, 1250,  525},  //  2
    {1125,  425,  675, 1800,  950, 1200, 1250, 1625,  775, 1825,  775, 1425, 1000, 1175},  //  3
    {1025, 1350,  700, 1000,  425, 1275, 1425, 1275, 1050, 1400,  475, 1575, 1650,  850},  //  4
    { 700, 1750, 1325,  850, 1700,  450,  925, 1750, 1375, 1150, 1700, 1550,  950, 1575},  //  5
    { 700, 1350, 1825,  550, 1525,  825, 1150,  975, 1675, 1325, 1450, 1200, 1825, 1125},  //  6
    {1100,  875, 1625, 1550, 1025,  725, 1125, 1850, 1500, 1200,  400, 1250,  875, 1050},  //  7
    {1475,  675,  800, 1700, 1100, 1350,  750, 1150, 1500, 1275, 1725, 1200, 1425, 1350},  //  8
    {1800,  825, 1175, 1325, 1625,  700, 1300, 1600,  825, 1475, 1775, 1300,  800,  700},  //  9
    {1300, 1825, 1650,  725, 1225,  925, 1525, 1875,  725, 1600, 1025,  375, 1750,  650},  // 10
    {1175, 1525,  900, 1100, 1725,  925,  600, 1525, 1025,  950, 1775,  775, 1075, 1350},  // 11
    {1500,  800, 1775, 1650, 1350, 1375, 1475, 1850, 1075, 1675,  850, 1600, 1650, 1775},  // 12
}};
// clang-format on

// Column of a calendar letter in the past-year tables.
constexpr int PastYearColumn(char pismeno) {
  return pismeno - 'M';
}

}  // namespace reckoning
