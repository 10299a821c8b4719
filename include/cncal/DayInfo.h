// What the calendar says of a day besides its dates: festivals, the reign-era year and the
// almanac (黄历).
//
// The functions of a date answer for the civil dates of kFirstYear..kLastYear (1..2100) and
// give std::nullopt for a date that does not exist or lies outside those years, as well as for
// "no such value" (a day without a festival, a year without a reign era); the forms ending in
// OrError tell the two apart and say why (cncal/Result.h). Texts are UTF-8 in simplified
// characters. Nothing throws except on running out of memory.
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

// Civil date -> its festival of the Western calendar, such as "元旦节", "母亲节" (the second
// Sunday of May) or "圣诞节"; nullopt for a day without one.
[[nodiscard]] std::optional<std::string> GregorianFestival(CivilDate date);
// The same, or why not: InvalidDate, ReformGap, YearOutOfRange, or NotFound for a day without.
[[nodiscard]] Result<std::string> GregorianFestivalOrError(CivilDate date);

// Civil date -> its festival of the lunar calendar, such as "春节", "中秋节" or "除夕" (the
// last day of the lunar year, 29th or 30th); nullopt for a day without one. Days of a leap
// month have none, except 除夕 on the last day of a leap twelfth month.
[[nodiscard]] std::optional<std::string> LunarFestival(CivilDate date,
                                                       Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap, YearOutOfRange, or NotFound for a day without.
[[nodiscard]] Result<std::string> LunarFestivalOrError(CivilDate date,
                                                       Reckoning reckoning = Reckoning::Ephemeris);

// Civil year 1..1948 -> the dynasty, ruler and reign-era year, such as
// "[清]德宗 爱新觉罗载湉 光绪26年" ("元年" for an era's first year); nullopt from 1949 on and
// outside 1..2100.
[[nodiscard]] std::optional<std::string> EraText(int year);
// The same, or why not: YearOutOfRange, or NotFound from 1949 on.
[[nodiscard]] Result<std::string> EraTextOrError(int year);

// The almanac of one day. Every text is set; fu and shujiu only on the days of 三伏 and 数九.
struct Almanac {
    std::string nayin;        // 纳音 of the day, such as "松柏木"
    std::string dayOfficer;   // 建除 officer, such as "危"
    std::string mansion;      // lunar mansion (星宿) with planet and animal, such as "角木蛟"
    std::string clashDay;     // sexagenary name of the day it clashes with, such as "甲申"
    std::string clashAnimal;  // that day's animal, such as "猴"
    std::string sha;          // direction of the 煞, such as "北"
    std::string pengzu;       // the two taboos of 彭祖, one blank between
    std::string fetalGod;     // place and direction of the fetal god, such as "碓磨炉 外正北"
    std::string xiShen;       // direction of the god of joy (喜神), such as "西北"
    std::string fuShen;       // direction of the god of fortune (福神)
    std::string caiShen;      // direction of the god of wealth (财神)
    std::optional<std::string> fu;      // place in 三伏, such as "中伏第1天"
    std::optional<std::string> shujiu;  // place in 数九, such as "一九第1天"
    friend bool operator==(const Almanac&, const Almanac&) = default;
};

// Civil date -> its almanac; nullopt for a date that does not exist or lies outside 1..2100.
[[nodiscard]] std::optional<Almanac> AlmanacOf(CivilDate date,
                                               Reckoning reckoning = Reckoning::Ephemeris);
// The same, or why not: InvalidDate, ReformGap or YearOutOfRange.
[[nodiscard]] Result<Almanac> AlmanacOfOrError(CivilDate date,
                                               Reckoning reckoning = Reckoning::Ephemeris);

CNCAL_END_NAMESPACE
