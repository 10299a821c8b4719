// Sexagenary cycles (干支), the zodiac animal and the Western zodiac sign of a day.
//
// A cycle index is a place 0..59 in the cycle of sixty: 0 = 甲子, 1 = 乙丑 ... 59 = 癸亥; its stem
// is index mod 10 (0 = 甲) and its branch index mod 12 (0 = 子). The year's name turns on the
// day of 立春, the month's on the days of the 12 节 terms (立春, 惊蛰 ... 小寒); the animal
// belongs to the lunar year, which turns on 春节.
//
// The functions of a date answer for the civil dates of kFirstYear..kLastYear (1..2100) and
// give std::nullopt for anything else; the name functions give std::nullopt for an index
// outside its table; the forms ending in OrError say why (cncal/Result.h). Nothing throws
// except on running out of memory.
//
// Threads: every function may be called from any number of threads at once. None keeps state
// between calls; the few tables built on first use are built once, under the C++ runtime's
// guard for static objects.
#pragma once

#include <optional>
#include <string>

#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"
#include "cncal/Result.h"

CNCAL_BEGIN_NAMESPACE

// The sexagenary names of one civil day, as cycle indexes and as text.
struct Sexagenary {
    int year = 0;           // [0, 59], the year by 立春
    int month = 0;          // [0, 59], the month by the 节 terms
    int day = 0;            // [0, 59]; 2000-01-01 is 54 (戊午)
    int lunarYear = 0;      // [0, 59], the lunar year by 春节: the name that goes with the animal
    int animal = 0;         // [0, 11], the lunar year's animal, 0 = 鼠
    std::string yearName;   // "甲辰"
    std::string monthName;  // "丙寅"
    std::string dayName;    // "甲子"
    std::string lunarYearName;  // "甲辰"
    std::string animalName;     // "龙"
    friend bool operator==(const Sexagenary&, const Sexagenary&) = default;
};

// Civil date of the years 1..2100 -> its sexagenary year, month and day and the animal;
// nullopt for a date that does not exist or lies outside those years.
[[nodiscard]] std::optional<Sexagenary> SexagenaryOf(CivilDate date,
                                                     Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange.
[[nodiscard]] Result<Sexagenary> SexagenaryOfOrError(CivilDate date,
                                                     Reckoning reckoning = Reckoning::Ephemeris);

// Cycle index 0..59 -> its name ("甲子" ... "癸亥"); nullopt outside 0..59.
[[nodiscard]] std::optional<std::string> SexagenaryName(int index);
// The same, or InvalidIndex.
[[nodiscard]] Result<std::string> SexagenaryNameOrError(int index);

// Branch index 0..11 -> its zodiac animal ("鼠" ... "猪"); nullopt outside 0..11.
[[nodiscard]] std::optional<std::string> AnimalName(int index);
// The same, or InvalidIndex.
[[nodiscard]] Result<std::string> AnimalNameOrError(int index);

// Civil date of the years 1..2100 -> the Western zodiac sign 0..11 (0 = 白羊) by its fixed
// boundaries (宝瓶 from 20 January); nullopt for a date that does not exist or lies outside
// those years.
[[nodiscard]] std::optional<int> ConstellationIndex(CivilDate date);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange.
[[nodiscard]] Result<int> ConstellationIndexOrError(CivilDate date);

// Sign index 0..11 (0 = 白羊) -> its name ("白羊", "金牛" ... "双鱼"); nullopt outside 0..11.
[[nodiscard]] std::optional<std::string> ConstellationName(int index);
// The same, or InvalidIndex.
[[nodiscard]] Result<std::string> ConstellationNameOrError(int index);

CNCAL_END_NAMESPACE
