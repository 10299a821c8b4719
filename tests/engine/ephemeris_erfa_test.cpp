// Built only where ERFA is installed: the committed ephemeris table against a fresh run of the
// generator, the computed moments against published ones, and every month start of 1900..2100
// against the new moon computed for it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "EngineTestSupport.h"
#include "calendar/engine/Reckoned.h"
#include "calendar/engine/YearTable.h"
#include "tools/ephemeris/Ephemeris.h"

namespace {

using namespace CnCalendar;

TEST(EphemerisTable, CommittedTableEqualsAFreshGeneration) {
    std::ifstream file(CNCAL_EPHEMERIS_TABLE_FILE, std::ios::binary);
    ASSERT_TRUE(file) << CNCAL_EPHEMERIS_TABLE_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    const CnCalendar::yeartable::GeneratedTable fresh = ephemeris::GenerateEphemerisTable();
    ASSERT_EQ(fresh.error, "");
    EXPECT_TRUE(committed.str() == fresh.text)
        << "EphemerisTable.inc is stale; regenerate it (target regenerate_ephemeris_table)";
}

// Julian date in UTC+8 of a civil date and time.
double Beijing(int year, int month, int day, int hour, int minute) {
    return static_cast<double>(DayNumber(year, month, day)) - 0.5 + (hour * 60 + minute) / 1440.0;
}

// The computed new moon nearest a civil date.
double NewMoonNear(int year, int month, int day) {
    const double days = static_cast<double>(DayNumber(year, month, day) - DayNumber(1900, 1, 1));
    return ephemeris::NewMoonMoment(std::lround(days / 29.530589));
}

// Published moments, to the minute: equinoxes and solstices from the U.S. Naval Observatory's
// "Earth's Seasons" (UT + 8 h), the terms of the official calendar named in the cases, and new
// moons from the USNO's "Phases of the Moon" (UT + 8 h).
TEST(EphemerisMoments, WithinAMinuteOfPublishedValues) {
    const struct {
        const char* what;
        double moment;
        double published;
    } cases[] = {
        {"2000 春分", ephemeris::TermMoment(2000, 6), Beijing(2000, 3, 20, 15, 35)},
        {"2000 夏至", ephemeris::TermMoment(2000, 12), Beijing(2000, 6, 21, 9, 48)},
        {"2000 冬至", ephemeris::TermMoment(2000, 24), Beijing(2000, 12, 21, 21, 37)},
        {"2024 春分", ephemeris::TermMoment(2024, 6), Beijing(2024, 3, 20, 11, 6)},
        {"2024 夏至", ephemeris::TermMoment(2024, 12), Beijing(2024, 6, 21, 4, 51)},
        {"2024 秋分", ephemeris::TermMoment(2024, 18), Beijing(2024, 9, 22, 20, 44)},
        {"2016 小暑", ephemeris::TermMoment(2016, 13), Beijing(2016, 7, 7, 0, 3)},
        {"2020 大雪", ephemeris::TermMoment(2020, 23), Beijing(2020, 12, 7, 0, 9)},
        {"new moon 2009-07-22", NewMoonNear(2009, 7, 22), Beijing(2009, 7, 22, 10, 35)},
        {"new moon 2017-08-21", NewMoonNear(2017, 8, 22), Beijing(2017, 8, 22, 2, 30)},
        {"new moon 2023-01-21", NewMoonNear(2023, 1, 22), Beijing(2023, 1, 22, 4, 53)},
        {"new moon 2024-02-09", NewMoonNear(2024, 2, 10), Beijing(2024, 2, 10, 6, 59)},
    };
    for (const auto& c : cases)
        EXPECT_LE(std::fabs(c.moment - c.published) * 86400, 60.0) << c.what;
}

// Every first day of a lunar month in 1900..2100 is the civil day of the new moon computed for
// it (at Beijing's meridian before 1929, in UTC+8 from then on), or a published month start a
// day from it, within a minute of midnight. The published starts of 1914, 1916 and 1920 come
// from the meridian: their new moons fall in the 14 minutes between midnight at Beijing and
// midnight of UTC+8.
TEST(EphemerisMonths, EveryMonthStartsOnTheDayOfItsNewMoon) {
    long k = -1;  // lunation, 0 = the new moon of 1900-01-01
    int published = 0;
    for (SolarDate d{1900, 1, 1}; d.Year <= kLastEphemerisYear; d = enginetest::NextCivilDay(d)) {
        if (LunarDayOf(d.Year, d.Month, d.Day) != 1) continue;
        ++k;
        const long day = DayNumber(d.Year, d.Month, d.Day);
        const double moon = ephemeris::NewMoonMoment(k);
        const double sinceMidnight = (moon + 0.5 - static_cast<double>(day)) * 1440;
        bool isPublished = false;
        for (const SolarDate& p : yeartable::kPublishedMonthStarts)
            isPublished = isPublished || p == d;
        if (isPublished) {
            ++published;
            EXPECT_LT(std::fabs(sinceMidnight), 1.0) << d;  // within a minute of midnight
            continue;
        }
        // NewMoonDay takes the moment as the formulas count it, from fixed day 0.
        const double formulaMoment = moon - (static_cast<double>(kFixedDayZero) - 0.5);
        ASSERT_EQ(reckoned::NewMoonDay(formulaMoment), day) << d << " lunation " << k;
        if (d == SolarDate{1914, 11, 17} || d == SolarDate{1916, 2, 3} ||
            d == SolarDate{1920, 11, 10}) {
            EXPECT_GE(sinceMidnight, 1440) << d;
            EXPECT_LT(sinceMidnight, 1440 + 14 + 1.0 / 3) << d;
        }
    }
    EXPECT_EQ(published, static_cast<int>(yeartable::kPublishedMonthStarts.size()));
    EXPECT_GT(k, 2480);
}

}  // namespace
