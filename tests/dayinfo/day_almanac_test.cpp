// TChnCal's almanac fields: filled only when asked, always for the last date given.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calendar/dayinfo/ChnCalendarUse.h"

namespace {

using ChnCalendarUse::TChnCal;
using platform::EncodeDate;

struct AlmanacTexts {
    std::string Nayin, DayOfficer, Mansion, ClashDay, ClashAnimal, Sha, Pengzu, FetalGod, XiShen,
        FuShen, CaiShen, Fu, Shujiu;
    friend bool operator==(const AlmanacTexts&, const AlmanacTexts&) = default;
};

AlmanacTexts AlmanacOf(const TChnCal& c) {
    return {c.Nayin,    c.DayOfficer, c.Mansion, c.ClashDay, c.ClashAnimal, c.Sha,   c.Pengzu,
            c.FetalGod, c.XiShen,     c.FuShen,  c.CaiShen,  c.Fu,          c.Shujiu};
}

std::ostream& operator<<(std::ostream& out, const AlmanacTexts& t) {
    return out << t.Nayin << '|' << t.DayOfficer << '|' << t.Mansion << '|' << t.ClashDay << '|'
               << t.ClashAnimal << '|' << t.Sha << '|' << t.Pengzu << '|' << t.FetalGod << '|'
               << t.XiShen << '|' << t.FuShen << '|' << t.CaiShen << '|' << t.Fu << '|' << t.Shujiu;
}

const AlmanacTexts kJuly25{"松柏木",
                           "危",
                           "角木蛟",
                           "甲申",
                           "猴",
                           "北",
                           "庚不经络织机虚张 寅不祭祀神鬼不尝",
                           "碓磨炉 外正北",
                           "西北",
                           "西南",
                           "正东",
                           "中伏第1天",
                           ""};

TEST(TChnCalAlmanac, CalculateLeavesTheAlmanacAlone) {
    TChnCal cal;
    cal.Calculate(EncodeDate(2024, 7, 25));
    EXPECT_EQ(AlmanacOf(cal), AlmanacTexts{});
    EXPECT_EQ(cal.GzDay, "庚寅");
    cal.CalculateAlmanac();
    EXPECT_EQ(AlmanacOf(cal), kJuly25);
    // The next Calculate keeps the almanac texts until they are asked for again.
    cal.Calculate(EncodeDate(2024, 12, 21));
    EXPECT_EQ(AlmanacOf(cal), kJuly25);
    cal.CalculateAlmanac();
    EXPECT_EQ(cal.Shujiu, "一九第1天");
    EXPECT_EQ(cal.Fu, "");
    EXPECT_EQ(cal.SolarTerm, "冬至");
}

TEST(TChnCalAlmanac, ADateWithoutDayEmptiesEveryField) {
    TChnCal cal;
    cal.Calculate(EncodeDate(2024, 7, 25) + 0.75);  // the time of day plays no part
    cal.CalculateAlmanac();
    ASSERT_EQ(AlmanacOf(cal), kJuly25);
    cal.Calculate(std::numeric_limits<double>::quiet_NaN());  // no day at all
    cal.CalculateAlmanac();
    EXPECT_EQ(AlmanacOf(cal), AlmanacTexts{});
    cal.Calculate(EncodeDate(2024, 7, 25));
    cal.CalculateAlmanac();
    ASSERT_EQ(AlmanacOf(cal), kJuly25);
    cal.Calculate(1.0e12);  // far beyond the year 9999
    cal.CalculateAlmanac();
    EXPECT_EQ(AlmanacOf(cal), AlmanacTexts{});
}

TEST(TChnCalAlmanac, DaysAroundTheEndOfTheNines) {
    const struct {
        int y, m, d;
        const char *officer, *shujiu;
    } cases[] = {{2025, 3, 11, "建", "九九第9天"}, {2025, 3, 12, "除", ""}};
    TChnCal cal;
    for (const auto& c : cases) {
        cal.Calculate(EncodeDate(c.y, c.m, c.d));
        cal.CalculateAlmanac();
        EXPECT_EQ(cal.Shujiu, c.shujiu) << c.m << '-' << c.d;
        EXPECT_EQ(cal.DayOfficer, c.officer) << c.m << '-' << c.d;
    }
}

}  // namespace
