// Between the library's public values and the engine's and the day information's own.
#pragma once

#include <optional>
#include <string>

#include "calendar/engine/CnCalendar.h"
#include "cncal/CivilDate.h"
#include "cncal/Lunar.h"
#include "cncal/Result.h"

// The library's own helpers stay outside the public namespace, and so inside the library.
namespace libcncal {

using cncal::CivilDate;
using cncal::Error;

constexpr CnCalendar::Reckoning ToEngine(cncal::Reckoning reckoning) noexcept {
    return reckoning == cncal::Reckoning::Formula ? CnCalendar::Reckoning::Formula
                                                  : CnCalendar::Reckoning::Ephemeris;
}

// True for an existing civil date of the years the library covers.
constexpr bool InRange(CivilDate date) noexcept {
    return date.year >= cncal::kFirstYear && date.year <= cncal::kLastYear &&
           cncal::IsCivilDate(date);
}

// Why a date is no existing date of firstYear..lastYear, in the order the date reader checks a
// typed date: year 0, the year's range, the month, the reform's gap, the day. Error{} for an
// existing date of those years.
constexpr Error DateError(CivilDate date, int firstYear = cncal::kFirstYear,
                          int lastYear = cncal::kLastYear) noexcept {
    if (date.year == 0) return Error::InvalidDate;
    if (date.year < firstYear || date.year > lastYear) return Error::YearOutOfRange;
    if (date.month < 1 || date.month > 12) return Error::InvalidDate;
    if (cncal::InReformGap(date)) return Error::ReformGap;
    if (!cncal::IsCivilDate(date)) return Error::InvalidDate;
    return Error{};
}

// The day information's empty text stands for "none".
inline std::optional<std::string> NonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// An optional answer as a result: the value, or `none` when there is none.
template <typename T>
cncal::Result<T> ResultOf(std::optional<T> answer, Error none) {
    if (answer) return std::move(*answer);
    return none;
}

// The answer of a query of a date: the value; or, when there is none, why the date has none,
// else `none` (NotFound for "nothing on that day").
template <typename T>
cncal::Result<T> DateResult(std::optional<T> answer, CivilDate date, Error none,
                            int firstYear = cncal::kFirstYear, int lastYear = cncal::kLastYear) {
    if (answer) return std::move(*answer);
    const Error error = DateError(date, firstYear, lastYear);
    return error != Error{} ? error : none;
}

}  // namespace libcncal
