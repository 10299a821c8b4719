// The days an iCalendar file visits: no day whose facts give an event of the selected kinds is
// passed over, and a file of the official days alone visits exactly the marked days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/cncal/DayFacts.h"
#include "tools/cncal/IcsDays.h"
#include "tools/cncal/Render.h"

namespace {

using namespace cli;
namespace hol = ChnCalendarUse::holidays;

std::string Text(CivilDate d) {
    return FormatCivilDate(d);
}

// The selections --only can make, each kind alone and together.
std::vector<IcsSelection> Selections() {
    return {{true, false, false, false}, {false, true, false, false}, {false, false, true, false},
            {false, false, false, true}, {true, true, true, false},   {true, true, true, true},
            {true, false, false, true},  {false, true, false, true}};
}

// Whether the day's facts give any text to the file: its festival and term events, and the
// official events it would begin as the first day of a range or within one.
bool GivesEvents(const DayFacts& facts, const IcsSelection& only, const hol::Schedule& schedule) {
    std::string out;
    AppendIcsEvents(out, facts, only);
    if (only.officialDays) {
        AppendOfficialDayEvents(out, facts, true, schedule);
        AppendOfficialDayEvents(out, facts, false, schedule);
    }
    return !out.empty();
}

struct Span {
    CivilDate from, to;
};

// Years of the Julian calendar, of the reform, of the official schedules and the last ones.
const Span kSpans[] = {{{1, 1, 1}, {3, 12, 31}},
                       {{1581, 12, 1}, {1583, 1, 31}},
                       {{1899, 12, 1}, {1901, 1, 31}},
                       {{1999, 1, 1}, {2031, 12, 31}},
                       {{2098, 1, 1}, {2100, 12, 31}}};

TEST(IcsDays, NoDayWithAnEventIsPassedOver) {
    for (const CnCalendar::Reckoning reckoning :
         {CnCalendar::Reckoning::Ephemeris, CnCalendar::Reckoning::Formula}) {
        for (const hol::Region region : {hol::Region::Mainland, hol::Region::Taiwan}) {
            const hol::Schedule& schedule = hol::BuiltIn(region);
            DayCalculator calculator(schedule, reckoning);
            for (const IcsSelection& only : Selections()) {
                const IcsDays days(only, schedule, reckoning, false);
                int carrying = 0;
                for (const Span& span : kSpans)
                    for (CivilDate d = span.from; d <= span.to; d = NextDay(d)) {
                        const bool may = days.MayCarryEvents(d);
                        if (!may) {
                            ASSERT_FALSE(GivesEvents(calculator.Compute(d), only, schedule))
                                << Text(d) << " passed over";
                        }
                        carrying += may;
                    }
                EXPECT_GT(carrying, 0);
            }
        }
    }
}

// Most days carry nothing: a file of the solar terms tests the terms' days only.
TEST(IcsDays, TermsAloneCarryTwentyFourDaysAYear) {
    const hol::Schedule none;
    const IcsDays days({false, true, false, false}, none, CnCalendar::Reckoning::Ephemeris, false);
    int carrying = 0;
    for (CivilDate d{2024, 1, 1}; d.year == 2024; d = NextDay(d))
        carrying += days.MayCarryEvents(d);
    EXPECT_EQ(carrying, 24);
}

// The official days alone: the walk steps from marked day to marked day, every one of them and
// nothing else, in and only in the range.
TEST(IcsDays, OfficialDaysAloneVisitTheMarkedDays) {
    for (const hol::Region region : hol::kRegions) {
        const hol::Schedule& schedule = hol::BuiltIn(region);
        const IcsDays days({false, false, false, true}, schedule, CnCalendar::Reckoning::Ephemeris,
                           false);
        const CivilDate first{2001, 1, 1};
        const CivilDate last{2030, 12, 31};
        std::vector<CivilDate> visited;
        for (std::optional<CivilDate> d = days.NextVisit(first, last); d;
             d = days.NextVisit(NextDay(*d), last))
            visited.push_back(*d);
        std::vector<CivilDate> marked;
        for (CivilDate d = first; d <= last; d = NextDay(d))
            if (schedule.Lookup(d.year, d.month, d.day)) marked.push_back(d);
        EXPECT_EQ(visited, marked) << hol::RegionCode(region);
        EXPECT_FALSE(marked.empty());
    }
    // With anniversaries every day is visited.
    const IcsDays everyDay({false, false, false, true}, hol::BuiltIn(),
                           CnCalendar::Reckoning::Ephemeris, true);
    EXPECT_EQ(everyDay.NextVisit({2024, 3, 3}, {2024, 12, 31}), (CivilDate{2024, 3, 3}));
    EXPECT_EQ(everyDay.NextVisit({2025, 1, 1}, {2024, 12, 31}), std::nullopt);
}

}  // namespace
