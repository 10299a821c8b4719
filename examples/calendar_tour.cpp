// A tour of the calendar library: both conversions, a solar term with its moment, the
// sexagenary names, festivals, a reign era, the almanac and the official holidays; a failure
// that says why, dates as text and std::chrono.
#include <cncal/cncal.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

std::string Text(cncal::CivilDate d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

}  // namespace

int main() {
    std::printf("cncal %s\n", cncal::LibraryVersion());

    // A civil date to its lunar date, and a lunar date (a leap month) to its civil date.
    const cncal::CivilDate newYear{2024, 2, 10};
    if (const std::optional<cncal::LunarDate> lunar = cncal::SolarToLunar(newYear)) {
        std::printf("%s is lunar %d %s\n", Text(newYear).c_str(), lunar->year,
                    cncal::LunarDateName(*lunar).value_or("?").c_str());
    }
    const cncal::LunarDate leap{2023, 2, 1, /*leap=*/true};
    if (const std::optional<cncal::CivilDate> civil = cncal::LunarToSolar(leap))
        std::printf("lunar 2023 %s is %s\n", cncal::LunarDateName(leap).value_or("?").c_str(),
                    Text(*civil).c_str());
    // Before the 1582 reform dates are Julian.
    if (const std::optional<cncal::LunarDate> lunar = cncal::SolarToLunar({1582, 10, 4}))
        std::printf("1582-10-04 is lunar %d %s\n", lunar->year,
                    cncal::LunarDateName(*lunar).value_or("?").c_str());

    // The solar terms of a year, with their moments in UTC+8.
    for (const cncal::SolarTerm& term : cncal::SolarTermsOfYear(2024)) {
        if (term.name == "立春" || term.name == "冬至")
            std::printf("%s %s %02d:%02d\n", term.name.c_str(), Text(term.date).c_str(), term.hour,
                        term.minute);
    }

    // Sexagenary names: the year turns at 立春, the animal with the lunar year at 春节.
    if (const std::optional<cncal::Sexagenary> gz = cncal::SexagenaryOf(newYear))
        std::printf("%s年 %s月 %s日, the year of the %s\n", gz->yearName.c_str(),
                    gz->monthName.c_str(), gz->dayName.c_str(), gz->animalName.c_str());

    // Festivals and the reign era.
    std::printf("festival: %s, %s\n", cncal::LunarFestival(newYear).value_or("none").c_str(),
                cncal::GregorianFestival({2024, 10, 1}).value_or("none").c_str());
    std::printf("era of 1900: %s\n", cncal::EraText(1900).value_or("none").c_str());

    // The almanac of a day.
    if (const std::optional<cncal::Almanac> almanac = cncal::AlmanacOf({2024, 7, 25}))
        std::printf("2024-07-25: 建除 %s, 冲%s, %s\n", almanac->dayOfficer.c_str(),
                    almanac->clashAnimal.c_str(), almanac->fu.value_or("").c_str());

    // The judgements after the 协纪辨方书: the 值神, the first 宜 with its reason, the 黄道 hours.
    if (const std::optional<cncal::AlmanacJudgement> day = cncal::JudgementOf(newYear)) {
        std::printf("2024-02-10: 值神 %s（%s）\n", day->zhishen.c_str(),
                    day->huangdao ? "黄道" : "黑道");
        if (!day->suitable.empty())
            std::printf("宜%s: %s\n", day->suitable.front().activity.c_str(),
                        day->suitable.front().rule.c_str());
    }
    if (const auto hours = cncal::HoursOf(newYear)) {
        std::string lucky;
        for (const cncal::AlmanacHour& hour : *hours)
            if (hour.huangdao) lucky += (lucky.empty() ? "" : " ") + hour.name;
        std::printf("黄道 hours: %s\n", lucky.c_str());
    }

    // The official days off and working days.
    const cncal::HolidaySchedule schedule = cncal::HolidaySchedule::BuiltIn();
    if (const std::optional<cncal::OfficialMark> mark = schedule.Lookup(newYear))
        std::printf("%s %s\n", mark->badge.c_str(), mark->description.c_str());
    if (const auto count = cncal::WorkdaysBetween(schedule, {2024, 1, 1}, {2024, 12, 31}))
        std::printf("working days in 2024: %lld\n", count->workdays);
    if (const auto next = cncal::NthWorkday(schedule, {2024, 9, 30}, 1))
        std::printf("the working day after 2024-09-30: %s\n", Text(next->date).c_str());

    // Why there is no answer: each function ending in OrError says it.
    const cncal::Result<cncal::CivilDate> none = cncal::LunarToSolarOrError({2024, 2, 1, true});
    if (!none)
        std::printf("lunar 2024 闰二月初一: %s\n",
                    std::string(cncal::ErrorText(none.error())).c_str());
    // Dates as text, read as the calendar's programs read them.
    if (const std::optional<cncal::LunarDate> read = cncal::ParseLunarDate("农历2023年闰二月初一"))
        std::printf("read as %s\n", cncal::FormatLunarDate(*read).value_or("?").c_str());
    // std::chrono writes the Julian 1582-10-04 as the Gregorian date of the same day.
    const std::chrono::year_month_day day = cncal::ToYearMonthDay({1582, 10, 4});
    std::printf("1582-10-04 is std::chrono's %d-%02u-%02u\n", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return 0;
}
