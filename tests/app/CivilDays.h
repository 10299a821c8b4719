// Civil days for the window tests: a date as the calendar's day count, and back as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/DateTime.h"

// Year, month, day of the civil calendar -> its day count; a date that does not exist fails the
// test that asked for it.
inline platform::TDateTime Day(int year, int month, int day) {
    const std::optional<platform::TDateTime> date = platform::TryEncodeCivilDate(year, month, day);
    EXPECT_TRUE(date.has_value()) << year << "-" << month << "-" << day;
    return date.value_or(0);
}

// Day count -> "YYYY-MM-DD", or "none" outside the civil calendar.
inline std::string Civil(platform::TDateTime value) {
    const std::optional<platform::DateParts> date = platform::TryDecodeCivilDate(value);
    if (!date) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year, date->month, date->day);
    return text;
}
