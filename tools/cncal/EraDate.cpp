/*
 * Puts the result of reading a reign-era date into words. EraDateText serves a reading that
 * succeeded with a single era, and EnglishEraRefusal one that failed. The error code decides
 * whether a refusal lists the candidate eras, through EnglishEraChoice, or explains the month, day
 * or year through DateWhy. The helpers for that explanation read the era without testing it, so
 * EnglishEraRefusal first turns away readings that have none.
 */
#include "tools/cncal/EraDate.h"

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/TextWidth.h"

namespace cli {
namespace {

using DateReader::DateCalendar;
using DateReader::DateError;
using DateReader::DateReading;
using DateReader::EraChoice;

// The sign alone is replaced, as 1 BC is numbered -1: -206 becomes "206 BC".
std::string YearText(int year) {
    return year < 0 ? std::to_string(-year) + " BC" : std::to_string(year);
}

// The era and its year as a message names them: "光绪10年 (lunar year 1884)".
std::string EraYearName(const DateReading& reading) {
    // The reading must hold an era; dereferencing an empty optional is undefined.
    const DateReader::EraReading& era = *reading.era;
    std::string text = era.name + (era.year == 1 ? "元" : std::to_string(era.year)) + "年";
    // A lunar year of 0 counts as not known and is left out of the message.
    if (reading.calendar == DateCalendar::Lunar && reading.lunar.LunarYear != 0)
        text += " (lunar year " + std::to_string(reading.lunar.LunarYear) + ")";
    return text;
}

// Why a reading that found its era gives no date, in English.
std::string DateWhy(const DateReading& reading) {
    const CnCalendar::LunarDate& lunar = reading.lunar;
    switch (reading.error) {
        case DateError::YearRange:
            return EraYearName(reading) + " lies outside the years " + std::to_string(kFirstYear) +
                   ".." + std::to_string(kLastYear);
        case DateError::LunarMonth:
            return "no lunar month after the year (1..12 or 正月..腊月, 闰 before a leap month)";
        case DateError::LunarLeapMonth: {
            // LeapMonthOf gives 0 for a year without a leap month. Asked for leap month 5 in a
            // year whose leap month is 4, the text ends "has no leap month 5 (its leap month is
            // 4)".
            const int leap = CnCalendar::LeapMonthOf(lunar.LunarYear);
            return EraYearName(reading) + " has no leap month " + std::to_string(lunar.LunarMonth) +
                   (leap == 0 ? std::string(" (no leap month at all)")
                              : " (its leap month is " + std::to_string(leap) + ")");
        }
        case DateError::LunarDay:
            // A lunar month has 29 or 30 days, so day 30 is the one number that can be right in
            // one month and wrong in another. Any other value gets the general hint about how a
            // day is written.
            if (lunar.LunarDay == 30)
                return std::string(lunar.IsLeap ? "leap month " : "month ") +
                       std::to_string(lunar.LunarMonth) + " of " + EraYearName(reading) +
                       " has 29 days, no day 30";
            return "no lunar day (1..30 or 初一..三十)";
        case DateError::LunarUnplaced:
            return "the calendar cannot place this lunar date of " + EraYearName(reading) +
                   " on a civil date";
        case DateError::Month:
            return "民国 dates in numerals are civil dates: month " + reading.monthDigits +
                   " is not 1..12 (write a lunar date with 正月 ... 腊月, 初一 ...)";
        case DateError::Day:
            // The year shown is the civil one, not the era's count, and the month is padded by
            // hand: 民国元年2月30日 is answered with "1912-02 has no day 30".
            return "民国 dates in numerals are civil dates: " + std::to_string(reading.year) + "-" +
                   (reading.month < 10 ? "0" : "") + std::to_string(reading.month) +
                   " has no day " + reading.dayDigits;
        default:
            return "no month and day after the year that the calendar knows";
    }
}

}  // namespace

std::string EraDateText(const DateReading& reading) {
    // Several eras in the list mean the typed text did not settle on one, so there is no single
    // era text to show.
    if (!reading.date || !reading.era || reading.era->eras.size() != 1) return {};
    const std::string& era = reading.era->eras.front().text;
    // The era text already ends with the year, so only month and day are appended: numerals for a
    // civil date, Chinese month and day names for a lunar one.
    if (reading.calendar == DateCalendar::Western)
        return era + std::to_string(reading.month) + "月" + std::to_string(reading.day) + "日";
    return era + LunarDateText::ChineseLunarMonthDay(
                     {reading.lunar.LunarMonth, reading.lunar.LunarDay, reading.lunar.IsLeap});
}

std::string EnglishEraChoice(const EraChoice& era, bool withDate) {
    std::string text;
    // A period (民国's "近、现代") names no dynasty, nor 中华民国 a ruler.
    if (!ChnCalendarUse::DynastyNames(era.dynasty).empty()) {
        text += era.dynasty + " ";
        // Where the era goes by the ruler's own name, as with 西汉 高祖, the name is written once.
        if (!era.ruler.empty() && era.ruler != era.name) text += era.ruler + " ";
    }
    text += era.name + " (";
    // Three forms: "from 1912" for an era still counted on, a single year when first and last are
    // equal, otherwise a range such as "25-56".
    text += era.lastYear == ChnCalendarUse::kCountedOn
                ? "from " + YearText(era.firstYear)
                : YearText(era.firstYear) +
                      (era.lastYear == era.firstYear ? "" : "-" + YearText(era.lastYear));
    text += ")";
    if (!withDate) return text;
    if (era.date) return text + ": " + FormatCivilDate(*era.date);
    if (era.error == DateError::YearRange)
        return text + ": outside the years " + std::to_string(kFirstYear) + ".." +
               std::to_string(kLastYear);
    // Any error other than the year range is summed up as a missing day, since each choice has
    // just one line.
    return text + ": no such day";
}

std::vector<std::string> EnglishEraRefusal(const DateReading& reading, std::string_view typed) {
    const std::string head = "invalid date " + ShowArgument(typed) + ": ";
    if (!reading.era) return {head + "not a date written with a reign era"};
    const DateReader::EraReading& era = *reading.era;
    std::vector<std::string> lines;
    // Appends one indented line per candidate era. It writes straight into lines, so the headline
    // has to be pushed before it is called.
    const auto list = [&](bool withDate) {
        for (const EraChoice& choice : era.eras)
            lines.push_back("  " + EnglishEraChoice(choice, withDate));
    };
    const std::string year =
        era.year >= DateReader::kHugeField ? "so many" : std::to_string(era.year);
    switch (reading.error) {
        case DateError::EraYear:
            lines.push_back(head + "the era " + era.name + " needs its year, such as " + era.name +
                            "元年 or " + era.name + "10年");
            break;
        case DateError::EraQualifier:
            lines.push_back(head + era.qualifier + " had no era " + era.name + "; " + era.name +
                            " is an era of:");
            list(false);
            break;
        case DateError::EraAmbiguous:
            lines.push_back("ambiguous date " + ShowArgument(typed) + ": " +
                            std::to_string(era.eras.size()) + " eras called " + era.name +
                            " have a year " + year +
                            "; write the dynasty or the ruler before the era, one of:");
            // Here each era is listed with the date it would give, so that the user can compare
            // the results and pick the dynasty or ruler to add.
            list(true);
            break;
        case DateError::EraPastEnd:
            // A single candidate is named inside the sentence with its years, which makes a list
            // needless.
            if (era.eras.size() == 1) {
                lines.push_back(head + EnglishEraChoice(era.eras.front(), false) + " has no year " +
                                year);
            } else {
                lines.push_back(head + "no era called " + era.name + " has a year " + year + ":");
                list(false);
            }
            break;
        default:
            // Errors about the month, the day or the year range arrive here with the era known, as
            // DateWhy requires.
            lines.push_back(head + DateWhy(reading));
            break;
    }
    return lines;
}

}  // namespace cli
