#include "tools/cncal/Anniversary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "tools/cncal/TextWidth.h"

namespace cncal {
namespace {

namespace cc = CnCalendar;

constexpr std::array<std::string_view, 7> kWeekdays{"日", "一", "二", "三", "四", "五", "六"};

// Lunar month 1..12 -> "正月" ... "腊月".
std::string MonthName(int month) {
    return std::string(ChnCalendarUse::LunarMonthNames[static_cast<std::size_t>(month)]) + "月";
}

// Years of one anniversary listed in a note before "...".
constexpr std::size_t kListedYears = 8;

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// True when the text is UTF-8 free of control characters, as an iCalendar text value needs.
bool IsPlainText(std::string_view text) {
    while (!text.empty()) {
        const DecodedChar c = DecodeUtf8(text);
        if ((c.cp == 0xFFFD && c.length == 1) || c.cp < 0x20 || (c.cp >= 0x7f && c.cp < 0xa0))
            return false;
        text.remove_prefix(c.length);
    }
    return true;
}

// 64-bit FNV-1a: a fixed hash, so that UIDs do not change between runs or builds.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

std::optional<Anniversary> ParseAnniversary(std::string_view text, std::string& error) {
    const std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos) {
        error = "invalid anniversary " + ShowArgument(text) + ": expected NAME=MM-DD";
        return std::nullopt;
    }
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    if (name.empty()) {
        error = "invalid anniversary " + ShowArgument(text) + ": the name is empty";
        return std::nullopt;
    }
    if (!IsPlainText(name)) {
        error = "invalid anniversary " + ShowArgument(text) +
                ": the name holds control characters or is not UTF-8";
        return std::nullopt;
    }
    const LunarDateText::ParsedLunarMonthDay day =
        LunarDateText::ParseLunarMonthDay(text.substr(equals + 1));
    if (!day.ok()) {
        error = "invalid anniversary " + ShowArgument(text) + ": " + day.message;
        return std::nullopt;
    }
    return Anniversary{std::string(name), day.value};
}

bool ParseAnniversaryFile(std::string_view text, std::string_view source,
                          std::vector<Anniversary>& out, std::string& error) {
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::string why;
        std::optional<Anniversary> anniversary = ParseAnniversary(line, why);
        if (!anniversary) {
            error = EscapeControls(source, 60) + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        }
        out.push_back(std::move(*anniversary));
    }
    return true;
}

std::string AnniversaryUid(const Anniversary& anniversary, int lunarYear) {
    const std::string key =
        anniversary.name + '\0' + LunarDateText::FormatLunarMonthDay(anniversary.day);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%d-anniversary-%016llx@cncal", lunarYear,
                  static_cast<unsigned long long>(Fnv1a(key)));
    return buf;
}

std::vector<AnniversaryEvent> AnniversaryEvents(const std::vector<Anniversary>& list, int fromYear,
                                                int toYear, std::vector<std::string>& unplaced) {
    std::vector<AnniversaryEvent> out;
    for (const Anniversary& a : list) {
        std::vector<int> missed;
        // Months 11 and 12 of a lunar year can fall in January of the next civil year.
        for (int lunarYear = fromYear - 1; lunarYear <= toYear; ++lunarYear) {
            const std::optional<LunarDateText::AnniversaryDate> placed =
                LunarDateText::LunarAnniversary(lunarYear, a.day);
            if (!placed) {
                // Lunar 2100 ends with the supported days on 2100-12-31: a later day is no miss.
                if (lunarYear >= fromYear && lunarYear < 2100) missed.push_back(lunarYear);
                continue;
            }
            const CivilDate date{placed->solar.Year, placed->solar.Month, placed->solar.Day};
            if (date.year < fromYear || date.year > toYear) continue;

            const cc::LunarMonthDay asked = a.day;
            const cc::LunarMonthDay used{placed->lunar.LunarMonth, placed->lunar.LunarDay,
                                         placed->lunar.IsLeap};
            std::string about = "农历 " + cc::SexagenaryName(cc::YearCycleIndex(lunarYear)) +
                                "年(" + std::to_string(lunarYear) + ") " +
                                LunarDateText::ChineseLunarMonthDay(used);
            if (placed->movedToOrdinaryMonth)
                about += "\n本年无闰" + MonthName(asked.LunarMonth) + "，按" +
                         MonthName(asked.LunarMonth);
            if (placed->movedToDay29) about += "\n本月只有二十九天，三十按廿九";
            about += "\n公历 " + FormatCivilDate(date) + " 星期" +
                     std::string(kWeekdays[static_cast<std::size_t>(CivilWeekday(date))]);
            about += "\n纪念日 " + LunarDateText::ChineseLunarMonthDay(asked) + " (" +
                     LunarDateText::FormatLunarMonthDay(asked) + ")";

            AnniversaryEvent event;
            event.date = date;
            event.event.date = ToGregorian(date);
            event.event.uid = AnniversaryUid(a, lunarYear);
            event.event.summary = a.name;
            event.event.description = about;
            event.event.category = "纪念日";
            out.push_back(std::move(event));
        }
        if (!missed.empty()) {
            std::string note = a.name + ": the calendar cannot place " +
                               LunarDateText::FormatLunarMonthDay(a.day) + " in the lunar year";
            note += missed.size() > 1 ? "s " : " ";
            for (std::size_t i = 0; i < missed.size() && i < kListedYears; ++i)
                note += (i ? ", " : "") + std::to_string(missed[i]);
            if (missed.size() > kListedYears)
                note += " and " + std::to_string(missed.size() - kListedYears) + " more";
            unplaced.push_back(std::move(note));
        }
    }
    std::stable_sort(
        out.begin(), out.end(),
        [](const AnniversaryEvent& x, const AnniversaryEvent& y) { return x.date < y.date; });
    return out;
}

}  // namespace cncal
