#include "calendar/dayinfo/LunarDateText.h"

#include <array>
#include <cstdio>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "cncal/CivilDate.h"

namespace LunarDateText {
namespace {

namespace cc = CnCalendar;

// Longest piece of the input a message quotes, in characters.
constexpr std::size_t kQuotedChars = 24;

// A piece of the input for a message: quoted, control characters and bytes that are not
// UTF-8 escaped as \xNN, cut to kQuotedChars characters with "..." after.
std::string Quote(std::string_view text) {
    std::string out = "'";
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        if (chars == kQuotedChars) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xe  ? 3
                             : (c >> 3) == 0x1e ? 4
                                                : 0;
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                length = 0;
        const bool c1 = c == 0xc2 && length == 2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
        if (length == 0 || c < 0x20 || c == 0x7f || c1) {
            char buf[8];
            for (std::size_t k = 0; k < (c1 ? 2 : 1); ++k) {
                std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i + k]));
                out += buf;
            }
            i += c1 ? 2 : 1;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out + "'";
}

// Reads the text left to right; every Take* moves past what it matched.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const noexcept { return rest_.empty(); }
    std::string_view Rest() const noexcept { return rest_; }

    bool Take(std::string_view word) noexcept {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    // Skips blanks (ASCII and the ideographic space) and the separators '-', '/', '.', ','
    // and the fullwidth comma.
    void SkipSeparators() noexcept {
        for (;;) {
            if (!rest_.empty() && (rest_[0] == ' ' || rest_[0] == '\t' || rest_[0] == '-' ||
                                   rest_[0] == '/' || rest_[0] == '.' || rest_[0] == ','))
                rest_.remove_prefix(1);
            else if (!Take("\u3000") && !Take("，"))
                break;
        }
    }

    // Skips ASCII blanks and ideographic spaces only.
    void SkipBlanks() noexcept {
        while (Take(" ") || Take("\t") || Take("\u3000")) {
        }
    }

    // ASCII digits, at most 9 of them taken as a number; nullopt if none.
    std::optional<int> TakeNumber() noexcept {
        std::size_t n = 0;
        int value = 0;
        while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') {
            if (n < 9) value = value * 10 + (rest_[n] - '0');
            ++n;
        }
        if (n == 0) return std::nullopt;
        rest_.remove_prefix(n);
        return n > 9 ? -1 : value;  // -1: too many digits for any field
    }

    // The piece up to the next separator, for a message.
    std::string_view Piece() const noexcept {
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] != ' ' && rest_[n] != '\t' && rest_[n] != '-' &&
               rest_[n] != '/')
            ++n;
        return rest_.substr(0, n);
    }

private:
    std::string_view rest_;
};

// Chinese digits of a year written digit by digit ("二〇二四").
constexpr std::array<std::string_view, 10> kYearDigits{"〇", "一", "二", "三", "四",
                                                       "五", "六", "七", "八", "九"};

std::optional<int> TakeChineseYear(Scanner& in) noexcept {
    int value = 0;
    int digits = 0;
    for (bool more = true; more;) {
        more = false;
        for (std::size_t d = 0; d < kYearDigits.size(); ++d) {
            if (in.Take(kYearDigits[d]) || (d == 0 && in.Take("零"))) {
                if (digits < 9) value = value * 10 + static_cast<int>(d);
                ++digits;
                more = true;
                break;
            }
        }
    }
    if (digits == 0) return std::nullopt;
    return digits > 9 ? -1 : value;
}

// One to ten as a Chinese numeral ("一" ... "十"); 0 if none.
int TakeDigitName(Scanner& in) noexcept {
    for (std::size_t d = 0; d < 10; ++d)
        if (in.Take(cc::NumeralNames[d])) return static_cast<int>(d) + 1;
    return 0;
}

// Month 1..12 by name; 0 if no month name starts here.
int TakeMonthName(Scanner& in) noexcept {
    if (in.Take("正") || in.Take("元")) return 1;
    if (in.Take("冬")) return 11;
    if (in.Take("腊") || in.Take("臘")) return 12;
    if (in.Take("十二")) return 12;
    if (in.Take("十一")) return 11;
    return TakeDigitName(in);  // 一 ... 十
}

// Day 1..30 by name; 0 if no day name starts here, -1 for a name that is no day ("初", "廿十").
int TakeDayName(Scanner& in) noexcept {
    int tens = -1;  // the tens read, -1 when the name has none
    if (in.Take("初"))
        tens = 0;
    else if (in.Take("廿") || in.Take("二十"))
        tens = 20;
    else if (in.Take("卅") || in.Take("三十"))
        return 30;
    else if (in.Take("十"))
        tens = 10;
    const int ones = TakeDigitName(in);                          // [0, 10]
    if (tens < 0) return ones == 10 ? 10 : (ones > 0 ? -1 : 0);  // a bare 十 is day ten
    if (tens == 0) return ones > 0 ? ones : -1;                  // 初一 ... 初十
    return ones == 10 ? -1 : tens + ones;                        // 十一 ... 廿九
}

// What the month and day parts read: values, or the failing part with its message.
struct MonthDayRead {
    cc::LunarMonthDay value;
    LunarTextError error = LunarTextError::None;
    std::string message;
};

MonthDayRead ReadMonthDay(Scanner& in) {
    MonthDayRead out;
    const auto fail = [&](LunarTextError error, std::string message) {
        out.error = error;
        out.message = std::move(message);
        return out;
    };
    in.SkipSeparators();
    if (in.AtEnd()) return fail(LunarTextError::Month, "the month and the day are missing");

    // Month: optional leap marker, then a number or a name, then an optional 月.
    const std::string_view monthPiece = in.Piece();
    bool leap = in.Take("闰") || in.Take("閏");
    const std::string_view rest = in.Rest();
    if (!leap && rest.size() > 1 && (rest[0] == 'L' || rest[0] == 'l') && rest[1] >= '0' &&
        rest[1] <= '9')
        leap = in.Take(rest.substr(0, 1));
    int month = 0;
    if (const std::optional<int> number = in.TakeNumber())
        month = *number;
    else
        month = TakeMonthName(in);
    Scanner probe = in;  // "十三月": a month name that goes on past twelve
    if (month < 1 || month > 12 || (TakeDigitName(probe) > 0 && probe.Take("月")))
        return fail(LunarTextError::Month,
                    "month " + Quote(monthPiece) + " is not a lunar month (1..12 or 正月..腊月)");
    in.Take("月");
    out.value.LunarMonth = month;

    // Day: a number or a name, then an optional 日 or 号.
    in.SkipSeparators();
    if (in.AtEnd()) return fail(LunarTextError::Day, "the day is missing");
    const std::string_view dayPiece = in.Piece();
    int day = 0;
    if (const std::optional<int> number = in.TakeNumber())
        day = *number;
    else
        day = TakeDayName(in);
    Scanner after = in;  // "卅一", "三十一": a day name that goes on past thirty
    if (day < 1 || day > 30 || TakeDigitName(after) > 0)
        return fail(LunarTextError::Day,
                    "day " + Quote(dayPiece) + " is not a lunar day (1..30 or 初一..三十)");
    if (!in.Take("日")) in.Take("号");
    out.value.LunarDay = day;

    // A trailing leap word marks the month as well.
    in.SkipSeparators();
    if (in.Take("leap") || in.Take("LEAP") || in.Take("Leap") || in.Take("闰月") || in.Take("闰"))
        leap = true;
    in.SkipSeparators();
    if (!in.AtEnd())
        return fail(LunarTextError::Form, "unexpected " + Quote(in.Rest()) + " after the day");
    out.value.IsLeap = leap;
    return out;
}

std::string YearText(int year) {
    return "lunar year " + std::to_string(year);
}

}  // namespace

ParsedLunarDate ParseLunarDate(std::string_view text, cc::Reckoning reckoning) {
    ParsedLunarDate out;
    const auto fail = [&](LunarTextError error, std::string message) {
        out.error = error;
        out.message = std::move(message);
        return out;
    };
    Scanner in(text);
    // Leading blanks only: a leading '-' is the sign of a year.
    in.SkipBlanks();
    if (in.Take("农历") || in.Take("農曆") || in.Take("阴历")) in.SkipBlanks();
    if (in.AtEnd())
        return fail(LunarTextError::Form,
                    "expected a lunar date such as '2024 8 15', '2023-L02-01' or '2024 八月 十五'");

    // Year.
    const bool negative = in.Take("-");
    const std::string_view yearPiece = in.Piece();
    std::optional<int> year = in.TakeNumber();
    if (!year) year = TakeChineseYear(in);
    if (!year)
        return fail(
            LunarTextError::Year,
            "year " + Quote(yearPiece.empty() ? in.Rest() : yearPiece) + " is not a number");
    in.Take("年");
    const int y = negative ? -*year : *year;
    const std::string range =
        std::to_string(cncal::kFirstYear) + ".." + std::to_string(cncal::kLastYear);
    if (*year < 0)
        return fail(LunarTextError::Year, "year " + Quote(yearPiece) + " has too many digits");
    if (y < cncal::kFirstYear || y > cncal::kLastYear)
        return fail(LunarTextError::Year,
                    "year " + std::to_string(y) + " lies outside the lunar years " + range);
    out.lunar.LunarYear = y;

    MonthDayRead md = ReadMonthDay(in);
    out.lunar.LunarMonth = md.value.LunarMonth;
    out.lunar.LunarDay = md.value.LunarDay;
    out.lunar.IsLeap = md.value.IsLeap;
    if (md.error != LunarTextError::None) return fail(md.error, std::move(md.message));

    const cc::LunarDate& d = out.lunar;
    const int leapMonth = cc::LeapMonthOf(y);  // [0, 12]
    if (d.IsLeap && leapMonth != d.LunarMonth) {
        if (leapMonth == 0)
            return fail(LunarTextError::LeapMonth, YearText(y) + " has no leap month");
        return fail(LunarTextError::LeapMonth,
                    YearText(y) + " has no leap month " + std::to_string(d.LunarMonth) +
                        " (its leap month is " + std::to_string(leapMonth) + ")");
    }
    if (const std::optional<cc::SolarDate> solar = cc::LunarToSolar(d, reckoning)) {
        out.solar = *solar;
        out.error = LunarTextError::None;
        out.message.clear();
        return out;
    }
    const std::string monthText =
        (d.IsLeap ? "leap month " : "month ") + std::to_string(d.LunarMonth);
    if (d.LunarDay == 30 && cc::LunarToSolar(y, d.LunarMonth, 29, d.IsLeap, reckoning))
        return fail(LunarTextError::Day,
                    monthText + " of " + YearText(y) + " has 29 days, no day 30");
    if (y == cncal::kLastYear)
        return fail(LunarTextError::Unplaced,
                    "lunar " + FormatLunarMonthDay({d.LunarMonth, d.LunarDay, d.IsLeap}) + " of " +
                        std::to_string(y) + " falls after 2100-12-31, the last supported day");
    return fail(LunarTextError::Unplaced, "the calendar cannot place " + monthText + ", day " +
                                              std::to_string(d.LunarDay) + " of " + YearText(y) +
                                              " on a civil date");
}

ParsedLunarMonthDay ParseLunarMonthDay(std::string_view text) {
    ParsedLunarMonthDay out;
    Scanner in(text);
    MonthDayRead md = ReadMonthDay(in);
    out.value = md.value;
    out.error = md.error;
    out.message = std::move(md.message);
    return out;
}

std::optional<AnniversaryDate> LunarAnniversary(int lunarYear, const cc::LunarMonthDay& day,
                                                cc::Reckoning reckoning) noexcept {
    if (day.LunarMonth < 1 || day.LunarMonth > 12 || day.LunarDay < 1 || day.LunarDay > 30)
        return std::nullopt;
    AnniversaryDate out;
    out.lunar = {lunarYear, day.LunarMonth, day.LunarDay, day.IsLeap};
    if (day.IsLeap && cc::LeapMonthOf(lunarYear) != day.LunarMonth) {
        out.lunar.IsLeap = false;
        out.movedToOrdinaryMonth = true;
    }
    std::optional<cc::SolarDate> solar = cc::LunarToSolar(out.lunar, reckoning);
    if (!solar && out.lunar.LunarDay == 30) {
        out.lunar.LunarDay = 29;
        solar = cc::LunarToSolar(out.lunar, reckoning);
        out.movedToDay29 = solar.has_value();
    }
    if (!solar) return std::nullopt;
    out.solar = *solar;
    return out;
}

std::string FormatLunarMonthDay(const cc::LunarMonthDay& day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d-%02d", day.IsLeap ? "L" : "", day.LunarMonth,
                  day.LunarDay);
    return buf;
}

std::string ChineseLunarMonth(int month, bool isLeap) {
    if (month < 1 || month > 12) return {};
    std::string out = isLeap ? "闰" : "";
    out += ChnCalendarUse::LunarMonthNames[static_cast<std::size_t>(month)];
    out += "月";
    return out;
}

std::string ChineseLunarMonthDay(const cc::LunarMonthDay& day) {
    if (day.LunarDay < 1 || day.LunarDay > 30) return {};
    const std::string month = ChineseLunarMonth(day.LunarMonth, day.IsLeap);
    return month.empty() ? month : month + cc::LunarDayName(day.LunarDay);
}

}  // namespace LunarDateText
