#include "tools/cncal/CivilDate.h"

#include <cstdio>

#include "tools/cncal/TextWidth.h"

namespace cncal {
bool IsValidCivilDate(int year, int month, int day) noexcept {
    return year >= kMinYear && year <= kMaxYear && IsCivilDate(year, month, day);
}

std::string FormatCivilDate(CivilDate date) {
    char buf[32];
    const int year = date.year < 0 ? -date.year : date.year;
    std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", date.year < 0 ? "-" : "", year, date.month,
                  date.day);
    return buf;
}

std::optional<int> ParseInt(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

ParsedDate ParseCivilDate(std::string_view text) {
    ParsedDate out;
    const std::string shown = ShowArgument(text);
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t dash1 = text.find('-', start);
    const std::size_t dash2 = dash1 == std::string_view::npos ? dash1 : text.find('-', dash1 + 1);
    const auto malformed = [&] {
        out.error = "invalid date " + shown + ": expected YYYY-MM-DD";
        return out;
    };
    if (dash2 == std::string_view::npos) return malformed();
    const std::string_view yearText = text.substr(0, dash1);
    const std::string_view monthText = text.substr(dash1 + 1, dash2 - dash1 - 1);
    const std::string_view dayText = text.substr(dash2 + 1);
    if (monthText.empty() || monthText.size() > 2 || dayText.empty() || dayText.size() > 2 ||
        monthText.front() == '-' || dayText.front() == '-')
        return malformed();
    const std::optional<int> year = ParseInt(yearText);
    const std::optional<int> month = ParseInt(monthText);
    const std::optional<int> day = ParseInt(dayText);
    if (!year || !month || !day) return malformed();
    if (*year == 0) {
        out.error = "invalid date " + shown + ": there is no year 0 (1 BC is -1)";
        return out;
    }
    if (*year < kMinYear || *year > kMaxYear) {
        out.error = "invalid date " + shown + ": year outside -9999..9999";
        return out;
    }
    if (*month < 1 || *month > 12) {
        out.error = "invalid date " + shown + ": month " + std::to_string(*month) +
                    " does not exist (1..12)";
        return out;
    }
    if (InReformGap(*year, *month, *day)) {
        out.error =
            "invalid date " + shown +
            ": 1582-10-05 to 1582-10-14 do not exist (1582-10-04 is followed by 1582-10-15)";
        return out;
    }
    if (!IsValidCivilDate(*year, *month, *day)) {
        std::string yearMonth = FormatCivilDate({*year, *month, 1});
        yearMonth.resize(yearMonth.size() - 3);  // drop "-01"
        out.error = "invalid date " + shown + ": no such day, " + yearMonth + " has " +
                    std::to_string(CivilLastDayOfMonth(*year, *month)) + " days";
        return out;
    }
    out.date = CivilDate{*year, *month, *day};
    return out;
}

}  // namespace cncal
