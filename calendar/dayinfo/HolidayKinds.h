// The kinds the official holidays are made of, beneath both the schedules (OfficialHolidays.h)
// and the tables they are compiled into (CompiledHolidays.h): whose schedule, what a day is,
// and a marked day as both keep it.
#pragma once

#include <cstdint>

namespace ChnCalendarUse::holidays {

// Whose days off a schedule gives.
enum class Region {
    Mainland,  // 中国大陆: the State Council's notices
    Taiwan,    // 台灣: 行政院人事行政總處's calendar of government offices
    HongKong,  // 香港: the gazetted general holidays
    Macau,     // 澳門: the government's public holidays
};
inline constexpr Region kRegions[] = {Region::Mainland, Region::Taiwan, Region::HongKong,
                                      Region::Macau};

enum class DayKind {
    None,       // an ordinary day
    Off,        // a day off of a holiday (休)
    Work,       // a weekend day made a working day for a holiday (班)
    Statutory,  // a statutory day off of a year whose arrangement is not published (法)
};

namespace detail {
// A marked day of a schedule, as Schedule keeps it and the compiled tables hold it.
struct MarkedDay {
    std::int64_t jdn = 0;
    DayKind kind = DayKind::None;
    std::uint32_t holiday = 0;  // index into the schedule's names
    int year = 0;               // the schedule year that gave the day
    int indexInRun = 0;
    int runLength = 0;
};
}  // namespace detail

}  // namespace ChnCalendarUse::holidays
