// The month model: the cells of a shown month, the texts of its days and title, and the rule
// that picks the line under a day number; with the day information over civil dates it uses.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/dayinfo/MonthModel.h"
#include "calendar/engine/Almanac.h"

namespace {

using ChnCalendarUse::LunarLineKind;
using ChnCalendarUse::MonthDay;
using ChnCalendarUse::MonthModel;
using ChnCalendarUse::TChnCal;
using cncal::CivilDate;

std::string Iso(CivilDate d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// The record of `day` in a model of its month; fails the test when there is none.
const MonthDay& DayOf(const MonthModel& model, int day) {
    for (const MonthDay& record : model.Days())
        if (record.date.day == day) return record;
    ADD_FAILURE() << "no day " << day;
    static const MonthDay none;
    return none;
}

// ---------------------------------------------------------------------------------------------
// The rule
// ---------------------------------------------------------------------------------------------

TEST(PickLunarLine, FestivalThenTermThenHolidayThenMonthNameThenDay) {
    const struct {
        std::string_view cnHoliday, solarTerm, holiday;
        int lunarDay;
        std::string_view text;
        LunarLineKind kind;
    } cases[] = {
        {"除夕", "立春", "", 30, "除夕", LunarLineKind::CnHoliday},
        {"中秋节", "", "国庆节", 15, "中秋节", LunarLineKind::CnHoliday},
        {"", "夏至", "父亲节", 20, "夏至", LunarLineKind::SolarTerm},
        {"", "冬至", "", 1, "冬至", LunarLineKind::SolarTerm},
        {"", "", "老人节", 1, "老人节", LunarLineKind::Holiday},
        {"", "", "", 1, "冬月", LunarLineKind::LunarMonth},
        {"", "", "", 2, "初二", LunarLineKind::LunarDay},
        // Without a lunar date only the festivals and the term remain.
        {"", "立夏", "", 0, "立夏", LunarLineKind::SolarTerm},
        {"", "", "元旦节", 0, "元旦节", LunarLineKind::Holiday},
        {"", "", "", 0, "", LunarLineKind::None},
    };
    for (const auto& c : cases) {
        const ChnCalendarUse::LunarLine line =
            ChnCalendarUse::PickLunarLine({c.cnHoliday, c.solarTerm, c.holiday, "冬月",
                                           c.lunarDay == 1 ? "初一" : "初二", c.lunarDay});
        EXPECT_EQ(line.text, c.text) << c.cnHoliday << c.solarTerm << c.holiday << c.lunarDay;
        EXPECT_EQ(line.kind, c.kind) << c.text;
    }
}

// Real days on which two candidates meet: the model's line is the preferred one.
TEST(MonthModel, DaysWithTwoCandidatesShowThePreferredOne) {
    const struct {
        CivilDate date;
        std::string_view line;
        LunarLineKind kind;
    } cases[] = {
        {{2019, 2, 4}, "除夕", LunarLineKind::CnHoliday},     // and 立春
        {{2001, 10, 1}, "中秋节", LunarLineKind::CnHoliday},  // and 国庆节
        {{2014, 12, 22}, "冬至", LunarLineKind::SolarTerm},   // and 冬月初一
        {{2009, 6, 21}, "夏至", LunarLineKind::SolarTerm},    // and 父亲节
        {{2002, 10, 6}, "老人节", LunarLineKind::Holiday},    // and 九月初一
        {{2022, 1, 3}, "腊月", LunarLineKind::LunarMonth},    // 腊月初一 alone
    };
    MonthModel model;
    for (const auto& c : cases) {
        ASSERT_TRUE(model.Show(c.date));
        const MonthDay& day = DayOf(model, c.date.day);
        EXPECT_EQ(day.line, c.line) << Iso(c.date);
        EXPECT_EQ(day.lineKind, c.kind) << Iso(c.date);
    }
}

// ---------------------------------------------------------------------------------------------
// The month
// ---------------------------------------------------------------------------------------------

// March 2023 holds the first day of 闰二月: the leap month's name is the line of that day only.
TEST(MonthModel, MonthWithALeapMonth) {
    MonthModel model;
    ASSERT_TRUE(model.Show({2023, 3, 22}));
    ASSERT_EQ(model.Days().size(), 31u);
    EXPECT_EQ(DayOf(model, 1).cell, 4);  // a Wednesday

    const MonthDay& springEquinox = DayOf(model, 21);
    EXPECT_EQ(springEquinox.lunarMonth, "二月");
    EXPECT_EQ(springEquinox.lunarDay, "三十");
    EXPECT_EQ(springEquinox.line, "春分");
    const MonthDay& leapFirst = DayOf(model, 22);
    EXPECT_EQ(leapFirst.lunarMonth, "闰二");
    EXPECT_EQ(leapFirst.lunarDay, "初一");
    EXPECT_EQ(leapFirst.line, "闰二");
    EXPECT_EQ(leapFirst.lineKind, LunarLineKind::LunarMonth);
    EXPECT_EQ(DayOf(model, 23).line, "初二");
    EXPECT_EQ(DayOf(model, 23).lunarMonth, "闰二");

    ASSERT_NE(model.SelectedDay(), nullptr);
    EXPECT_EQ(model.SelectedDay()->date, (CivilDate{2023, 3, 22}));
    EXPECT_EQ(model.Title().constellation, "白羊");
    EXPECT_EQ(model.Title().yearName, "癸卯");
    EXPECT_EQ(model.Title().animalYear, "兔年");
    EXPECT_EQ(model.Title().eraText, "");
}

// Between 立春 and 春节 the title keeps the lunar year's name beside its animal.
TEST(MonthModel, TitleNamesTheLunarYear) {
    MonthModel model;
    ASSERT_TRUE(model.Show({2024, 2, 5}));
    EXPECT_EQ(model.Title().yearName, "癸卯");
    EXPECT_EQ(model.Title().animalYear, "兔年");
    ASSERT_TRUE(model.Show({2024, 2, 10}));
    EXPECT_EQ(model.Title().yearName, "甲辰");
    EXPECT_EQ(model.Title().animalYear, "龙年");
    ASSERT_TRUE(model.Show({1900, 7, 1}));
    EXPECT_EQ(model.Title().eraText, "[清]德宗 爱新觉罗载湉 光绪26年");
}

// October 1582 runs from its 4th straight to its 15th, in neighbouring cells and one ISO week.
TEST(MonthModel, October1582) {
    MonthModel model;
    ASSERT_TRUE(model.Show({1582, 10, 15}));
    ASSERT_EQ(model.Days().size(), 21u);
    const MonthDay& thursday = DayOf(model, 4);
    const MonthDay& friday = DayOf(model, 15);
    EXPECT_EQ(DayOf(model, 1).cell, 2);  // a Monday
    EXPECT_EQ(thursday.cell, 5);
    EXPECT_EQ(friday.cell, 6);
    EXPECT_EQ(DayOf(model, 31).cell, 22);
    EXPECT_EQ(thursday.isoWeek, friday.isoWeek);
    EXPECT_EQ(thursday.lunarDay, "十八");
    EXPECT_EQ(friday.lunarDay, "十九");
    EXPECT_EQ(model.Title().eraText, "[明]神宗 朱翊钧 万历10年");

    // A lost day is no date to show.
    EXPECT_FALSE(model.Show({1582, 10, 10}));
    EXPECT_TRUE(model.Days().empty());
    EXPECT_EQ(model.SelectedDay(), nullptr);
}

// Cell and date are two views of one layout: every cell of a month's days gives back its date
// and the date its cell; the cells around the days, outside the grid or of an empty model have
// no date, and the dates of other months no cell.
TEST(MonthModel, DateForCellAndCellForDateAreInverse) {
    using ChnCalendarUse::MonthCell;
    const struct {
        CivilDate selected;
        int firstCell;
        CivilDate firstDay, lastDay;
    } cases[] = {
        {{2022, 1, 15}, 7, {2022, 1, 1}, {2022, 1, 31}},     // Saturday start, sixth row
        {{2015, 2, 28}, 1, {2015, 2, 1}, {2015, 2, 28}},     // four full rows
        {{1582, 10, 15}, 2, {1582, 10, 1}, {1582, 10, 31}},  // the reform's 21 days
        {{-100, 2, 8}, 0, {-100, 2, 1}, {-100, 2, cncal::CivilLastDayOfMonth(-100, 2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Iso(c.selected));
        MonthModel model;
        ASSERT_TRUE(model.Show(c.selected));
        const int first = model.Days().front().cell;
        if (c.firstCell != 0) {
            EXPECT_EQ(first, c.firstCell);
        }
        const int last = model.Days().back().cell;
        EXPECT_EQ(model.DateForCell(MonthCell::OfIndex(first)), c.firstDay);
        EXPECT_EQ(model.DateForCell(MonthCell::OfIndex(last)), c.lastDay);
        for (int index = 1; index <= 42; ++index) {
            const MonthCell cell = MonthCell::OfIndex(index);
            ASSERT_EQ(cell.Index(), index);
            const std::optional<CivilDate> date = model.DateForCell(cell);
            EXPECT_EQ(date.has_value(), index >= first && index <= last) << index;
            if (!date) continue;
            EXPECT_EQ(model.CellForDate(*date), cell) << index;
            EXPECT_EQ(model.DayAt(cell)->date, *date) << index;
        }
        EXPECT_EQ(model.CellForDate(c.selected), MonthCell::OfIndex(model.SelectedDay()->cell));
        EXPECT_EQ(model.CellForDate(cncal::PreviousDay(c.firstDay)), std::nullopt);
        EXPECT_EQ(model.CellForDate(cncal::NextDay(c.lastDay)), std::nullopt);
        for (const MonthCell outside :
             {MonthCell{0, 3}, MonthCell{3, 0}, MonthCell{3, 8}, MonthCell{7, 1}})
            EXPECT_EQ(model.DateForCell(outside), std::nullopt)
                << outside.row << "," << outside.column;
    }
    MonthModel empty;
    EXPECT_EQ(empty.DateForCell({1, 1}), std::nullopt);
    EXPECT_FALSE(empty.Show({1582, 10, 10}));
    EXPECT_EQ(empty.CellForDate({1582, 10, 1}), std::nullopt);
}

// The first day sits in the column of its weekday, from the first cell to the last.
TEST(MonthModel, CellsStartOnSundayOrOnSaturday) {
    const struct {
        int year, month;
        int firstCell, lastCell, lastRow, lastColumn;
        int firstWeek;  // ISO week of the 1st
    } cases[] = {
        {2023, 1, 1, 31, 5, 3, 52},  // a Sunday, in the last week of 2022
        {2022, 1, 7, 37, 6, 2, 52},  // a Saturday: the month fills the sixth row
        {2015, 2, 1, 28, 4, 7, 5},   // four full rows
    };
    MonthModel model;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        ASSERT_TRUE(model.Show({c.year, c.month, 1}));
        const MonthDay& first = model.Days().front();
        const MonthDay& last = model.Days().back();
        EXPECT_EQ(first.cell, c.firstCell);
        EXPECT_EQ(first.Row(), 1);
        EXPECT_EQ(last.cell, c.lastCell);
        EXPECT_EQ(last.Row(), c.lastRow);
        EXPECT_EQ(last.Column(), c.lastColumn);
        EXPECT_EQ(first.isoWeek, c.firstWeek);
        for (std::size_t k = 1; k < model.Days().size(); ++k) {
            const MonthDay& day = model.Days()[k];
            EXPECT_EQ(day.cell, model.Days()[k - 1].cell + 1) << day.date.day;
            EXPECT_EQ(day.Column(), cncal::CivilWeekday(day.date) + 1) << day.date.day;
            // ISO weeks begin on Mondays (column 2).
            EXPECT_EQ(day.isoWeek != model.Days()[k - 1].isoWeek, day.Column() == 2)
                << day.date.day;
        }
    }
}

// Before AD 1 the festivals take the civil weekdays and the civil next day, with no stand-in
// year or date.
TEST(MonthModel, FestivalsAndNewYearsEveBeforeAD1) {
    MonthModel model;
    // 100 BC: the lunar year begins on 8 February, the day of its new moon.
    ASSERT_TRUE(model.Show({-100, 2, 1}));
    EXPECT_EQ(DayOf(model, 7).line, "除夕");
    EXPECT_EQ(DayOf(model, 7).lineKind, LunarLineKind::CnHoliday);
    EXPECT_EQ(DayOf(model, 8).lunarMonth, "正月");
    EXPECT_EQ(DayOf(model, 8).line, "春节");
    EXPECT_EQ(DayOf(model, 5).lineKind, LunarLineKind::LunarDay);
    EXPECT_EQ(DayOf(model, 14).line, "情人节");
    EXPECT_EQ(model.Title().eraText, ChnCalendarUse::EraTextOf(-99));
    EXPECT_FALSE(model.Title().eraText.empty());

    // Its second Sunday of May, third Sunday of June and fourth Thursday of November (Julian
    // weekdays: the 14th, 18th and 23rd).
    const struct {
        int month, day;
        std::string_view name;
        int notDay;
    } rules[] = {{5, 14, "母亲节", 7}, {6, 18, "父亲节", 11}, {11, 23, "感恩节", 16}};
    for (const auto& rule : rules) {
        ASSERT_TRUE(model.Show({-100, rule.month, 1}));
        EXPECT_EQ(DayOf(model, rule.day).line, rule.name);
        EXPECT_EQ(DayOf(model, rule.day).lineKind, LunarLineKind::Holiday);
        EXPECT_EQ(ChnCalendarUse::HolidayOf(CivilDate{-100, rule.month, rule.notDay}), "");
    }
}

// Outside the engine's years a day has no lunar texts, and none left over from an earlier date.
TEST(MonthModel, DaysWithoutALunarDate) {
    MonthModel model;
    ASSERT_TRUE(model.Show({2024, 1, 10}));  // a month with every text
    ASSERT_TRUE(model.Show({-900, 1, 10}));
    ASSERT_EQ(model.Days().size(), 31u);
    EXPECT_EQ(DayOf(model, 1).line, "元旦节");
    EXPECT_EQ(DayOf(model, 1).lineKind, LunarLineKind::Holiday);
    for (const MonthDay& day : model.Days()) {
        EXPECT_EQ(day.lunarMonth, "") << day.date.day;
        EXPECT_EQ(day.lunarDay, "") << day.date.day;
        if (day.date.day != 1 && day.lineKind != LunarLineKind::SolarTerm) {
            EXPECT_EQ(day.lineKind, LunarLineKind::None) << day.date.day;
        }
    }
    EXPECT_EQ(model.Title().yearName, "");
    EXPECT_EQ(model.Title().animalYear, "");
    EXPECT_EQ(model.Title().constellation, "摩羯");
}

// ---------------------------------------------------------------------------------------------
// The day information over civil dates
// ---------------------------------------------------------------------------------------------

TEST(TChnCalCivil, DatesBeforeAD1HaveTextsAndAnAlmanacButNoDateTime) {
    TChnCal cal;
    cal.Calculate(CivilDate{-100, 1, 1});
    EXPECT_TRUE(std::isnan(cal.DateTime));
    EXPECT_EQ(cal.Date(), (CivilDate{-100, 1, 1}));
    ASSERT_TRUE(cal.Lunar());
    EXPECT_EQ(cal.Holiday, "元旦节");
    EXPECT_EQ(cal.EraText, ChnCalendarUse::EraTextOf(-99));
    EXPECT_EQ(cal.CnDay, CnCalendar::LunarDayName(cal.Lunar()->LunarDay));
    cal.CalculateAlmanac();
    const CnCalendar::DayAlmanac almanac = CnCalendar::AlmanacOf(-100, 1, 1);
    EXPECT_EQ(cal.Nayin, CnCalendar::NayinNames[static_cast<std::size_t>(almanac.Nayin)]);
    EXPECT_FALSE(cal.Nayin.empty());

    // A date that does not exist leaves the texts and has no almanac.
    const std::string holiday = cal.Holiday;
    for (const CivilDate none :
         {CivilDate{2023, 2, 30}, CivilDate{0, 1, 1}, CivilDate{1582, 10, 6}}) {
        cal.Calculate(none);
        EXPECT_EQ(cal.Date(), std::nullopt) << Iso(none);
        EXPECT_EQ(cal.Holiday, holiday) << Iso(none);
        cal.CalculateAlmanac();
        EXPECT_EQ(cal.Nayin, "") << Iso(none);
        EXPECT_EQ(ChnCalendarUse::HolidayOf(none), "") << Iso(none);
        EXPECT_EQ(ChnCalendarUse::DateToCnDate(none), std::nullopt) << Iso(none);
    }
}

// The date-time forms are the civil forms of the value's civil date.
TEST(TChnCalCivil, DateTimeFormsGiveTheCivilFormsTexts) {
    TChnCal byValue, byDate;
    for (CivilDate d{1, 1, 1}; d.year <= 2100; d = cncal::AddDays(d, d.year == 1582 ? 1 : 13)) {
        // 18:00 of the day; before 1899-12-30 the time of day counts away from zero.
        const platform::TDateTime midnight = platform::EncodeCivilDate(d.year, d.month, d.day);
        const platform::TDateTime value = midnight < 0 ? midnight - 0.75 : midnight + 0.75;
        byValue.Calculate(value);
        byDate.Calculate(d);
        ASSERT_EQ(byValue.DateTime, value);
        ASSERT_EQ(byValue.Date(), byDate.Date()) << Iso(d);
        ASSERT_EQ(byValue.CnMonth + byValue.CnDay + byValue.GzDay + byValue.Holiday +
                      byValue.CnHoliday + byValue.SolarTermMoment + byValue.EraText,
                  byDate.CnMonth + byDate.CnDay + byDate.GzDay + byDate.Holiday + byDate.CnHoliday +
                      byDate.SolarTermMoment + byDate.EraText)
            << Iso(d);
        ASSERT_EQ(ChnCalendarUse::HolidayOf(d.day, value), ChnCalendarUse::HolidayOf(d)) << Iso(d);
    }
}

}  // namespace
