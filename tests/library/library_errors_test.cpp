// The forms ending in OrError: the same answer as the optional forms, and otherwise the reason,
// the first one a reader of the date would meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cncal/cncal.h"

namespace {

using cncal::CivilDate;
using cncal::Error;
using cncal::LunarDate;

// A call of an OrError form, reduced to its error (Error{} when it answered).
struct ErrorCase {
    // Goes into the trace of a failure, so it has to identify the row by itself.
    const char* what;
    // Held as a callable so that the library runs inside the test and not while the table is being
    // built at program start. It may run twice for one row, so it must give the same error each
    // time.
    std::function<Error()> call;
    // Error{} means that an answer is expected; the row does not say which answer.
    Error expected;
};

// Drops the value type, so that results holding dates, names, lists or marks all fit the one
// signature ErrorCase stores. The check inside does not stop the test: the error is returned
// either way and still compared with the row's expectation.
template <typename T>
Error ErrorOf(const cncal::Result<T>& result) {
    // An answer and an error never come together.
    EXPECT_EQ(result.has_value(), result.error() == Error{});
    return result.error();
}

// Built on the first call and shared by every later one. The table's lambdas call this function
// rather than hold a schedule, so no row depends on the order in which globals are set up.
const cncal::HolidaySchedule& Mainland() {
    static const cncal::HolidaySchedule schedule = cncal::HolidaySchedule::BuiltIn();
    return schedule;
}

const ErrorCase kErrorCases[] = {
    // Civil dates: year 0, then the year's range, the month, the reform, the day.
    {"2024-02-10",
     [] {
         return ErrorOf(cncal::SolarToLunarOrError({2024, 2, 10}));
     },
     Error{}},
    {"2023-02-29",
     [] {
         return ErrorOf(cncal::SolarToLunarOrError({2023, 2, 29}));
     },
     Error::InvalidDate},
    {"2024-13-01",
     [] {
         return ErrorOf(cncal::SolarToLunarOrError({2024, 13, 1}));
     },
     Error::InvalidDate},
    {"0000-01-01",
     [] {
         // Year 0 does not exist, so it is an invalid date and not a year out of range.
         return ErrorOf(cncal::SolarToLunarOrError({0, 1, 1}));
     },
     Error::InvalidDate},
    {"1582-10-10",
     [] {
         // 4 October 1582 was followed by 15 October, so the days 5 to 14 have a reason of their
         // own, apart from InvalidDate.
         return ErrorOf(cncal::SolarToLunarOrError({1582, 10, 10}));
     },
     Error::ReformGap},
    {"2101-01-01",
     [] {
         return ErrorOf(cncal::SolarToLunarOrError({2101, 1, 1}));
     },
     Error::YearOutOfRange},
    {"-0001-12-31",
     [] {
         // The day before 0001-01-01. Year -1 is a real year, unlike year 0, hence the range
         // error.
         return ErrorOf(cncal::SolarToLunarOrError({-1, 12, 31}));
     },
     Error::YearOutOfRange},
    {"2200-02-30: the range first",
     [] {
         // Wrong twice over: February has no day 30 and 2200 is past the last year. The year
         // decides.
         return ErrorOf(cncal::SolarToLunarOrError({2200, 2, 30}));
     },
     Error::YearOutOfRange},
    // Lunar dates.
    {"lunar 2023 闰二月三十",
     [] {
         // Day 30 is a possible lunar day that this 29-day month lacks, which is told apart from
         // day 31, possible in no month.
         return ErrorOf(cncal::LunarToSolarOrError({2023, 2, 30, true}));
     },
     Error::NoThirtiethDay},
    {"lunar 2023 闰二月廿九",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({2023, 2, 29, true}));
     },
     Error{}},
    {"lunar 2024 闰二月",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({2024, 2, 1, true}));
     },
     Error::NoLeapMonth},
    {"lunar 2023 闰三月",
     [] {
         // 2023 does have a leap month, but it follows month 2. A leap flag on the wrong month
         // gets the same error as one in a year without any leap month.
         return ErrorOf(cncal::LunarToSolarOrError({2023, 3, 1, true}));
     },
     Error::NoLeapMonth},
    {"lunar month 13",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({2023, 13, 1}));
     },
     Error::InvalidLunarDate},
    {"lunar day 31",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({2023, 1, 31}));
     },
     Error::InvalidLunarDate},
    {"lunar year 0",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({0, 1, 1}));
     },
     Error::InvalidLunarDate},
    // 腊月初一 of 2100 is 2100-12-31, its second day already in 2101.
    {"lunar 2100 腊月初二",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({2100, 12, 2}));
     },
     Error::YearOutOfRange},
    {"lunar 2101",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({2101, 1, 1}));
     },
     Error::YearOutOfRange},
    {"lunar 3000 闰五月: the year first",
     [] {
         return ErrorOf(cncal::LunarToSolarOrError({3000, 5, 1, true}));
     },
     Error::YearOutOfRange},
    {"leap month of 2023", [] { return ErrorOf(cncal::LeapMonthOfOrError(2023)); }, Error{}},
    {"leap month of 2024", [] { return ErrorOf(cncal::LeapMonthOfOrError(2024)); },
     Error::NotFound},
    {"leap month of 2101", [] { return ErrorOf(cncal::LeapMonthOfOrError(2101)); },
     Error::YearOutOfRange},
    {"lunar month name 13", [] { return ErrorOf(cncal::LunarMonthNameOrError(13)); },
     Error::InvalidLunarDate},
    {"lunar day name 0", [] { return ErrorOf(cncal::LunarDayNameOrError(0)); },
     Error::InvalidLunarDate},
    {"lunar date name 12-31",
     [] {
         // Month 12 is valid, so the day alone is at fault here.
         return ErrorOf(cncal::LunarDateNameOrError({2024, 12, 31}));
     },
     Error::InvalidLunarDate},
    // Tables.
    {"cycle index 60", [] { return ErrorOf(cncal::SexagenaryNameOrError(60)); },
     Error::InvalidIndex},
    {"cycle index -1", [] { return ErrorOf(cncal::SexagenaryNameOrError(-1)); },
     Error::InvalidIndex},
    {"animal 12", [] { return ErrorOf(cncal::AnimalNameOrError(12)); }, Error::InvalidIndex},
    {"sign 12", [] { return ErrorOf(cncal::ConstellationNameOrError(12)); }, Error::InvalidIndex},
    {"term 24", [] { return ErrorOf(cncal::SolarTermNameOrError(24)); }, Error::InvalidIndex},
    {"term 23", [] { return ErrorOf(cncal::SolarTermNameOrError(23)); }, Error{}},
    // What a day has or has not.
    {"立春 2024",
     [] {
         return ErrorOf(cncal::SolarTermOnDayOrError({2024, 2, 4}));
     },
     Error{}},
    {"no term on 2024-02-05",
     [] {
         return ErrorOf(cncal::SolarTermOnDayOrError({2024, 2, 5}));
     },
     Error::NotFound},
    {"term of 2024-02-30",
     [] {
         // A day that does not exist is InvalidDate, not NotFound: the date is checked before the
         // term is looked for.
         return ErrorOf(cncal::SolarTermOnDayOrError({2024, 2, 30}));
     },
     Error::InvalidDate},
    {"terms of 2101", [] { return ErrorOf(cncal::SolarTermsOfYearOrError(2101)); },
     Error::YearOutOfRange},
    {"国庆节",
     [] {
         return ErrorOf(cncal::GregorianFestivalOrError({2024, 10, 1}));
     },
     Error{}},
    {"no festival on 2024-10-02",
     [] {
         return ErrorOf(cncal::GregorianFestivalOrError({2024, 10, 2}));
     },
     Error::NotFound},
    {"no lunar festival on 2024-02-11",
     [] {
         return ErrorOf(cncal::LunarFestivalOrError({2024, 2, 11}));
     },
     Error::NotFound},
    {"lunar festival in the gap",
     [] {
         // The first of the skipped days; the almanac row further down takes the last one, the
         // 14th.
         return ErrorOf(cncal::LunarFestivalOrError({1582, 10, 5}));
     },
     Error::ReformGap},
    {"era of 1948", [] { return ErrorOf(cncal::EraTextOrError(1948)); }, Error{}},
    {"era of 1949", [] { return ErrorOf(cncal::EraTextOrError(1949)); }, Error::NotFound},
    {"era of 0", [] { return ErrorOf(cncal::EraTextOrError(0)); }, Error::YearOutOfRange},
    {"almanac in the gap",
     [] {
         return ErrorOf(cncal::AlmanacOfOrError({1582, 10, 14}));
     },
     Error::ReformGap},
    {"judgement of 2101",
     [] {
         return ErrorOf(cncal::JudgementOfOrError({2101, 1, 1}));
     },
     Error::YearOutOfRange},
    {"hours of 2024-04-31",
     [] {
         return ErrorOf(cncal::HoursOfOrError({2024, 4, 31}));
     },
     Error::InvalidDate},
    {"sign of 2024-02-30",
     [] {
         return ErrorOf(cncal::ConstellationIndexOrError({2024, 2, 30}));
     },
     Error::InvalidDate},
    {"sexagenary of 2101",
     [] {
         return ErrorOf(cncal::SexagenaryOfOrError({2101, 1, 1}));
     },
     Error::YearOutOfRange},
    // Official days: the years 1..9999.
    {"region xx", [] { return ErrorOf(cncal::HolidayRegionOfCodeOrError("xx")); }, Error::Syntax},
    {"region hk", [] { return ErrorOf(cncal::HolidayRegionOfCodeOrError("hk")); }, Error{}},
    {"mark of 春节",
     [] {
         return ErrorOf(Mainland().LookupOrError({2024, 2, 10}));
     },
     Error{}},
    {"no mark on 2024-03-05",
     [] {
         return ErrorOf(Mainland().LookupOrError({2024, 3, 5}));
     },
     Error::NotFound},
    {"mark of 10000-01-01",
     [] {
         return ErrorOf(Mainland().LookupOrError({10000, 1, 1}));
     },
     Error::YearOutOfRange},
    {"workday 2024-02-30",
     [] {
         return ErrorOf(Mainland().IsWorkdayOrError({2024, 2, 30}));
     },
     Error::InvalidDate},
    {"workday 0001-01-01",
     [] {
         // The first day of the accepted range. Error{} says that there is an answer, whether
         // working day or not.
         return ErrorOf(Mainland().IsWorkdayOrError({1, 1, 1}));
     },
     Error{}},
    {"workdays to 10000",
     [] {
         return ErrorOf(cncal::WorkdaysBetweenOrError(Mainland(), {2024, 1, 1}, {10000, 1, 1}));
     },
     Error::YearOutOfRange},
    {"workdays from the gap",
     [] {
         // Both ends are bad, each for a different reason, and the start date's reason is the one
         // reported.
         return ErrorOf(cncal::WorkdaysBetweenOrError(Mainland(), {1582, 10, 5}, {10000, 1, 1}));
     },
     Error::ReformGap},
    {"the working day after 9999-12-31",
     [] {
         // The start is valid; it is the search for the next working day that leaves the years
         // 1..9999.
         return ErrorOf(cncal::NthWorkdayOrError(Mainland(), {9999, 12, 31}, 1));
     },
     Error::YearOutOfRange},
    {"the working day after 2023-02-29",
     [] {
         return ErrorOf(cncal::NthWorkdayOrError(Mainland(), {2023, 2, 29}, 1));
     },
     Error::InvalidDate},
};

TEST(LibraryErrors, SayWhyThereIsNoAnswer) {
    for (const ErrorCase& c : kErrorCases) {
        // Also names the row when the check inside ErrorOf fails, which otherwise would not show
        // which call it came from.
        SCOPED_TRACE(c.what);
        // The second call feeds the message and is evaluated only on failure.
        EXPECT_EQ(c.call(), c.expected) << cncal::ErrorText(c.call());
    }
}

// Every Error has words of its own, so that a message built from them tells them apart.
TEST(LibraryErrors, NameEachReasonApart) {
    // A set, so two errors sharing the same words would shrink the count below.
    std::set<std::string_view> texts;
    // Relies on the nine reasons being numbered 1 to 9 without a hole. A new Error needs this
    // bound and the count of 10 raised together.
    for (int e = 1; e <= 9; ++e) texts.insert(cncal::ErrorText(static_cast<Error>(e)));
    texts.insert(cncal::ErrorText(Error{}));
    EXPECT_EQ(texts.size(), 10u);
    // 200 stands for a value that is no Error. If a single reason had no words and fell back to
    // the text for unknown values, the count above would still be 10; this line would catch it.
    EXPECT_FALSE(texts.contains(cncal::ErrorText(static_cast<Error>(200))));
}

// A date a little inside and outside the library's years, and the dates that do not exist.
std::vector<CivilDate> ProbeDates() {
    std::vector<CivilDate> dates;
    const std::int64_t first = cncal::JulianDayNumber({-3, 1, 1});
    const std::int64_t last = cncal::JulianDayNumber({2103, 12, 31});
    // Stepping by day number yields only dates that exist, passing over year 0 and the reform gap.
    // A step of 37 days is longer than any month, so the day of the month shifts from probe to
    // probe: 1 January, 7 February and so on.
    for (std::int64_t jdn = first; jdn <= last; jdn += 37)
        dates.push_back(cncal::CivilFromJulianDay(jdn));
    // The sweep cannot produce these, so they are added by hand. 1900 is divisible by 100 but not
    // by 400, hence no leap year.
    for (const CivilDate bad :
         {CivilDate{2023, 2, 29}, CivilDate{1582, 10, 9}, CivilDate{0, 6, 1}, CivilDate{2024, 0, 1},
          CivilDate{2024, 6, 0}, CivilDate{1900, 2, 29}})
        dates.push_back(bad);
    return dates;
}

// The two forms answer alike: the same value, or none and a reason.
template <typename T>
void ExpectAlike(const std::optional<T>& optional, const cncal::Result<T>& result) {
    // Compares presence and value together: two empty optionals are equal, and one empty side
    // fails.
    EXPECT_EQ(result.optional(), optional);
    EXPECT_EQ(result.error() == Error{}, optional.has_value());
}

TEST(LibraryErrors, AnswerAsTheOptionalForms) {
    const cncal::HolidaySchedule& schedule = Mainland();
    for (const CivilDate d : ProbeDates()) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        ExpectAlike(cncal::SolarToLunar(d), cncal::SolarToLunarOrError(d));
        ExpectAlike(cncal::SexagenaryOf(d), cncal::SexagenaryOfOrError(d));
        ExpectAlike(cncal::SolarTermOnDay(d), cncal::SolarTermOnDayOrError(d));
        ExpectAlike(cncal::GregorianFestival(d), cncal::GregorianFestivalOrError(d));
        ExpectAlike(cncal::LunarFestival(d), cncal::LunarFestivalOrError(d));
        ExpectAlike(cncal::ConstellationIndex(d), cncal::ConstellationIndexOrError(d));
        // The schedule accepts the years 1..9999, more than the lunar conversion does, so past
        // 2100 this line can still get an answer where those above are refused.
        ExpectAlike(schedule.Lookup(d), schedule.LookupOrError(d));
        // Days that cannot be converted are skipped, so the lunar date below is one that exists.
        if (const std::optional<LunarDate> lunar = cncal::SolarToLunar(d)) {
            ExpectAlike(cncal::LunarToSolar(*lunar), cncal::LunarToSolarOrError(*lunar));
            // Every lunar day that exists has day 29; its day 30 exists or is NoThirtiethDay.
            const LunarDate thirtieth{lunar->year, lunar->month, 30, lunar->leap};
            // Keeps the year, month and leap flag of a real day and changes the day alone, so a
            // refusal can concern nothing but day 30.
            const cncal::Result<CivilDate> back = cncal::LunarToSolarOrError(thirtieth);
            if (!back) {
                // The range error is for a month that begins in 2100 and runs into 2101, as the
                // last lunar month of 2100 does. NoLeapMonth or InvalidLunarDate would be wrong
                // for a month known to exist.
                EXPECT_TRUE(back.error() == Error::NoThirtiethDay ||
                            back.error() == Error::YearOutOfRange);
            }
        }
    }
    for (int year = -2; year <= 2102; ++year) {
        // The optional form is empty both for 2024, which has no leap month, and for 2101, which
        // is out of range; the other form must then give a reason, whichever it is. The loop also
        // passes through year 0.
        ExpectAlike(cncal::LeapMonthOf(year), cncal::LeapMonthOfOrError(year));
        ExpectAlike(cncal::EraText(year), cncal::EraTextOrError(year));
    }
}

TEST(LibraryErrors, KeepTheValueAndItsFallback) {
    const cncal::Result<std::string> name = cncal::SexagenaryNameOrError(0);
    // Must stop the test on failure, since the next lines dereference the result.
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "甲子");
    // Bytes, not characters: two characters of three UTF-8 bytes each.
    EXPECT_EQ(name->size(), 6u);
    EXPECT_EQ(cncal::SexagenaryNameOrError(99).value_or("?"), "?");
    cncal::Result<std::vector<cncal::SolarTerm>> terms = cncal::SolarTermsOfYearOrError(2024);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->size(), 24u);
    // Moves the list out of the result, so terms must not be read after this line.
    EXPECT_EQ(std::move(terms).optional(), cncal::SolarTermsOfYear(2024));
}

// A user's file, read by each of the ways of naming it.
TEST(LibraryHolidayFiles, LoadOneFileByPathOrList) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / "library_errors_test_holidays.txt";
    {
        // The inner scope closes the stream, so the text is on disk before the first load reads
        // it.
        std::ofstream out(file);
        // A range of three days; the lookups below ask for the middle one, which the file never
        // spells out.
        out << "year 2099 test notice\n2099-10-01..2099-10-03 off 国庆节\n";
    }
    const std::string path = file.string();
    const std::vector<std::string> files{path};
    const cncal::HolidayLoadResult bySpan = cncal::LoadHolidays(files);
    const cncal::HolidayLoadResult byPath = cncal::LoadHolidays(path);
    const cncal::HolidayLoadResult byList = cncal::LoadHolidays({path});
    // Naming the same file twice must raise no diagnostic and leave the same marks as naming it
    // once.
    const cncal::HolidayLoadResult byTwo =
        cncal::LoadHolidays({path, path}, cncal::HolidayRegion::Mainland);
    // Removed before the checks, so a failing one leaves no file behind; the loaded schedules must
    // not need it any more.
    std::filesystem::remove(file);
    for (const cncal::HolidayLoadResult* loaded : {&bySpan, &byPath, &byList, &byTwo}) {
        EXPECT_TRUE(loaded->diagnostics.empty());
        EXPECT_TRUE(loaded->schedule.CoversYear(2099));
        EXPECT_EQ(loaded->schedule.Lookup({2099, 10, 2}), bySpan.schedule.Lookup({2099, 10, 2}));
    }
    // The comparison in the loop would also hold if every lookup came back empty; this rules that
    // out.
    EXPECT_TRUE(bySpan.schedule.Lookup({2099, 10, 2}));
    // With no file, 2099 is not covered, which shows that the coverage above came from the file
    // and not from built-in data.
    EXPECT_FALSE(cncal::LoadHolidays({}).schedule.CoversYear(2099));
}

}  // namespace
