/*
 * Reads the dates and integers typed on the command line. ParseDateArgument leaves the form and
 * the calendar checks to DateReader, hands it the tool's year limits, and turns the error code it
 * returns into one English line. ParseInt reports failure by nullopt alone, with no message.
 */
#include "tools/cncal/CivilDate.h"

#include <cstdio>

#include "calendar/dayinfo/DateReader.h"
#include "tools/cncal/TextWidth.h"

namespace cli {
bool IsValidCivilDate(int year, int month, int day) noexcept {
    return year >= kMinYear && year <= kMaxYear && IsCivilDate(year, month, day);
}

std::optional<int> ParseInt(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Nine digits at most, leading zeros included: 999999999 fits a 32-bit int, so the loop below
    // cannot overflow. A lone "-" is empty by now and is refused here too.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

ParsedDate ParseDateArgument(std::string_view text) {
    using DateReader::DateError;
    ParsedDate out;
    const DateReader::DateReading read = DateReader::ReadCivilDate(text, kMinYear, kMaxYear);
    if (read.date) {
        out.date = read.date;
        return out;
    }
    const std::string start = "invalid date " + ShowArgument(text) + ": ";
    switch (read.error) {
        case DateError::YearZero:
            out.error = start + "there is no year 0 (1 BC is -1)";
            break;
        case DateError::YearRange:
            out.error = start + "year outside " + std::to_string(kMinYear) + ".." +
                        std::to_string(kMaxYear);
            break;
        case DateError::Month:
            out.error = start + "month " + std::to_string(read.month) + " does not exist (1..12)";
            break;
        case DateError::ReformGap:
            out.error = start +
                        "1582-10-05 to 1582-10-14 do not exist (1582-10-04 is followed by "
                        "1582-10-15)";
            break;
        // For 2023-02-30 the first of the month is formatted as 2023-02-01 and cut to 2023-02, so
        // the reason reads "no such day, 2023-02 has 28 days". A minus sign before the year
        // survives, as the cut is made at the end.
        case DateError::Day: {
            std::string yearMonth = FormatCivilDate({read.year, read.month, 1});
            yearMonth.resize(yearMonth.size() - 3);  // drop "-01"
            out.error = start + "no such day, " + yearMonth + " has " +
                        std::to_string(CivilLastDayOfMonth(read.year, read.month)) + " days";
            break;
        }
        default:
            out.error = start + "expected YYYY-MM-DD";
            break;
    }
    return out;
}

}  // namespace cli
