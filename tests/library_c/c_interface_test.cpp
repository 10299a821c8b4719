// The C interface against the library's C++ functions it wraps, its error codes and its
// snprintf-style texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cncal/cncal.h"
#include "cncal/cncal_c.h"

namespace {

using ::testing::HasSubstr;

// Both helpers copy the three numbers without checking them, so impossible dates such as month 13
// reach the function under test unchanged.
cncal::CivilDate ToCpp(cncal_date d) {
    return {d.year, d.month, d.day};
}
cncal_date ToC(cncal::CivilDate d) {
    return {d.year, d.month, d.day};
}

// The whole text a text function gives, asked for in two calls as a C caller would.
template <typename Call>
std::string TextOf(Call call) {
    // The null buffer with size 0 asks for the length in bytes alone, without the terminator;
    // 闰二月初一 gives 15. The second call then gets 16 bytes and must return the same length.
    const int length = call(nullptr, 0);
    EXPECT_GE(length, 0);
    // A negative error code cast to size_t would ask for an enormous string. EXPECT has already
    // recorded the failure, and as ASSERT cannot be used in a function returning a value, a text
    // that no caller expects is returned.
    if (length < 0) return "<error>";
    // The filler is neither zero nor part of the expected texts, so bytes the call leaves
    // unwritten stay visible and break the caller's comparison. The last byte is the terminator's
    // and is dropped afterwards.
    std::string text(static_cast<std::size_t>(length) + 1, '\x7f');
    EXPECT_EQ(call(text.data(), text.size()), length);
    text.pop_back();
    return text;
}

// The lead byte tells the length of each character: 清 is E6 B8 85, and E6 >> 4 is 0xE, so three
// bytes. The two that follow must then look like 10xxxxxx in binary. Only this structure is
// checked, not which code points are encoded.
bool ValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // A length of 0 means the byte cannot begin a character, for example a continuation byte
        // left by a wrong cut. It has to end the function here, as the loop would otherwise never
        // advance. The second condition catches a character cut off at the end before its missing
        // bytes are read.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    // The empty string is valid too, which the truncation test needs: a buffer of one byte has
    // room for the terminator only.
    return true;
}

// Every 11th day of the calendar's years, and every day around the reform and the range's ends.
std::vector<cncal::CivilDate> SweepDays() {
    // The steps of 11 give about 69,700 days, and three runs of up to 40 follow. The list is
    // therefore neither sorted nor free of repeats; 1-1-1 is in it twice. The run from 1582-09-20
    // goes through 4 October straight to the 15th and ends on 8 November.
    std::vector<cncal::CivilDate> days;
    const cncal::CivilDate first{1, 1, 1}, last{2100, 12, 31};
    for (cncal::CivilDate d = first; d <= last; d = cncal::AddDays(d, 11)) days.push_back(d);
    for (const cncal::CivilDate start :
         {first, cncal::CivilDate{1582, 9, 20}, cncal::CivilDate{2100, 11, 20}})
        for (int i = 0; i < 40 && cncal::AddDays(start, i) <= last; ++i)
            days.push_back(cncal::AddDays(start, i));
    return days;
}

// The C++ library is the yardstick here, so this finds faults in the wrapping, such as swapped
// fields, lost names or mixed-up return codes, but not a wrong calendar; KnownDays has fixed
// answers for that. The days all lie within 1..2100, so value() on the C++ results must find an
// answer.
TEST(CInterface, ConversionsNamesAndFestivalsAgreeWithTheLibraryOnEveryDaySwept) {
    for (const cncal::CivilDate day : SweepDays()) {
        SCOPED_TRACE(std::to_string(day.year) + "-" + std::to_string(day.month) + "-" +
                     std::to_string(day.day));
        // Each C constant is paired with its C++ counterpart, so a constant passed through to the
        // wrong reckoning shows up on the days where the two reckonings differ.
        for (const auto& [reckoning, cppReckoning] :
             {std::pair{CNCAL_EPHEMERIS, cncal::Reckoning::Ephemeris},
              std::pair{CNCAL_FORMULA, cncal::Reckoning::Formula}}) {
            const cncal::LunarDate expected = cncal::SolarToLunar(day, cppReckoning).value();
            cncal_lunar_date lunar{};
            ASSERT_EQ(cncal_to_lunar(ToC(day), reckoning, &lunar), CNCAL_OK);
            EXPECT_EQ((cncal::LunarDate{lunar.year, lunar.month, lunar.day, lunar.leap != 0}),
                      expected);
            // The flag is compared by itself because the comparison above turns any non-zero value
            // into true. On output it must be exactly 0 or 1, though on input any non-zero value
            // is taken as leap.
            EXPECT_TRUE(lunar.leap == 0 || lunar.leap == 1);
            // Only the ephemeris's answers are taken back: under the formulas the library's two
            // directions number some lunar years of 1..241 differently (its own answers, which
            // the comparison above holds the interface to).
            if (reckoning != CNCAL_EPHEMERIS) continue;
            cncal_date back{};
            ASSERT_EQ(cncal_to_civil(lunar, reckoning, &back), CNCAL_OK);
            EXPECT_EQ(ToCpp(back), day);
        }
        const cncal::Sexagenary gz = cncal::SexagenaryOf(day).value();
        cncal_sexagenary names{};
        ASSERT_EQ(cncal_sexagenary_of(ToC(day), CNCAL_EPHEMERIS, &names), CNCAL_OK);
        EXPECT_EQ((std::vector{names.year, names.month, names.day, names.lunar_year, names.animal}),
                  (std::vector{gz.year, gz.month, gz.day, gz.lunarYear, gz.animal}));
        // The names are compared as well as the indices, since they are copied into the structure
        // separately; a right index could stand beside a wrong or shortened name.
        EXPECT_EQ(
            (std::vector<std::string>{names.year_name, names.month_name, names.day_name,
                                      names.lunar_year_name, names.animal_name}),
            (std::vector{gz.yearName, gz.monthName, gz.dayName, gz.lunarYearName, gz.animalName}));
        // The index comes back as the return value itself. This works because indices are never
        // negative and error codes always are.
        EXPECT_EQ(cncal_constellation(ToC(day)), cncal::ConstellationIndex(day).value());
        // A day without a festival is no error: the C function returns length 0 and an empty text,
        // which matches the empty optional turned into "".
        EXPECT_EQ(TextOf([&](char* b, std::size_t n) {
                      return cncal_gregorian_festival(ToC(day), b, n);
                  }),
                  cncal::GregorianFestival(day).value_or(""));
        EXPECT_EQ(TextOf([&](char* b, std::size_t n) {
                      return cncal_lunar_festival(ToC(day), CNCAL_EPHEMERIS, b, n);
                  }),
                  cncal::LunarFestival(day).value_or(""));
        const std::optional<cncal::SolarTerm> term = cncal::SolarTermOnDay(day);
        cncal_solar_term onDay{};
        // Three outcomes share the return value: 1 for a day with a term, 0 for one without, and a
        // negative code for an error. Comparing with exactly 1 or 0 keeps an error from passing as
        // a day without a term. The structure is looked at only when there is a term.
        ASSERT_EQ(cncal_solar_term_on_day(ToC(day), CNCAL_EPHEMERIS, &onDay), term ? 1 : 0);
        if (term) {
            EXPECT_EQ(onDay.index, term->index);
            EXPECT_EQ(onDay.name, term->name);
            EXPECT_EQ((std::vector{onDay.hour, onDay.minute}),
                      (std::vector{term->hour, term->minute}));
        }
        EXPECT_EQ(cncal_weekday(ToC(day)), cncal::CivilWeekday(day));
        long long jdn = 0;
        ASSERT_EQ(cncal_julian_day(ToC(day), &jdn), CNCAL_OK);
        EXPECT_EQ(jdn, cncal::JulianDayNumber(day));
    }
}

// Steps of 397 days pick about 1,930 days from the whole range. For each, the texts the C
// interface should give are put together from the C++ fields, then asked for one by one by field
// number.
TEST(CInterface, AlmanacTextsAreTheLibrarysFieldsAndLists) {
    for (cncal::CivilDate day{1, 1, 1}; day <= cncal::CivilDate{2100, 12, 31};
         day = cncal::AddDays(day, 397)) {
        const cncal::Almanac a = cncal::AlmanacOf(day).value();
        const cncal::AlmanacJudgement j = cncal::JudgementOf(day).value();
        // Joins with single spaces what name returns and skips the items for which it returns
        // nothing, so one helper serves plain lists and filtered ones. An empty list, or one with
        // nothing kept, gives "".
        const auto join = [](const auto& items, auto name) {
            std::string out;
            for (const auto& item : items) {
                const std::optional<std::string> text = name(item);
                if (text) out += (out.empty() ? "" : " ") + *text;
            }
            return out;
        };
        const auto activity = [](const cncal::AlmanacItem& i) { return std::optional(i.activity); };
        // Makes a filter for one side of the spirits. The library keeps both kinds in one list,
        // while the C interface has a field for each, so the same list is joined twice, once with
        // true and once with false.
        const auto spirit = [](bool lucky) {
            return [lucky](const cncal::AlmanacSpirit& s) {
                return s.auspicious == lucky ? std::optional(s.name) : std::nullopt;
            };
        };
        // The position in this list is the field number, so the order must follow the
        // CNCAL_ALMANAC constants: the entry at index 0 is compared with field 0, and so on
        // through all 20. Values the library may not have for a day are expected as "".
        const std::vector<std::string> expected = {a.nayin,
                                                   a.dayOfficer,
                                                   a.mansion,
                                                   a.clashDay,
                                                   a.clashAnimal,
                                                   a.sha,
                                                   a.pengzu,
                                                   a.fetalGod,
                                                   a.xiShen,
                                                   a.fuShen,
                                                   a.caiShen,
                                                   a.fu.value_or(""),
                                                   a.shujiu.value_or(""),
                                                   j.zhishen,
                                                   j.huangdao ? "黄道" : "黑道",
                                                   join(j.suitable, activity),
                                                   join(j.unsuitable, activity),
                                                   join(j.spirits, spirit(true)),
                                                   join(j.spirits, spirit(false)),
                                                   j.verdict.value_or("")};
        // This has to stay ahead of the loop, which runs to the constant and not to the size of
        // the list. A field added to the interface without an entry above would otherwise be read
        // past the end.
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(CNCAL_ALMANAC_FIELD_COUNT));
        for (int field = 0; field < CNCAL_ALMANAC_FIELD_COUNT; ++field)
            EXPECT_EQ(TextOf([&](char* b, std::size_t n) {
                          return cncal_almanac_text(ToC(day), CNCAL_EPHEMERIS, field, b, n);
                      }),
                      expected[static_cast<std::size_t>(field)])
                << day.year << "-" << day.month << "-" << day.day << " field " << field;
    }
}

// These answers are written out, not taken from the C++ library, so a mistake that both interfaces
// share is still caught.
TEST(CInterface, KnownDays) {
    cncal_lunar_date lunar{};
    ASSERT_EQ(cncal_to_lunar({2024, 2, 10}, CNCAL_EPHEMERIS, &lunar), CNCAL_OK);
    EXPECT_EQ((std::vector{lunar.year, lunar.month, lunar.day, lunar.leap}),
              (std::vector{2024, 1, 1, 0}));
    cncal_date civil{};
    ASSERT_EQ(cncal_to_civil({2023, 2, 1, 1}, CNCAL_EPHEMERIS, &civil), CNCAL_OK);
    EXPECT_EQ(ToCpp(civil), (cncal::CivilDate{2023, 3, 22}));
    // Any non-zero leap flag is a leap month.
    ASSERT_EQ(cncal_to_civil({2023, 2, 1, 7}, CNCAL_EPHEMERIS, &civil), CNCAL_OK);
    EXPECT_EQ(ToCpp(civil), (cncal::CivilDate{2023, 3, 22}));
    // A year without a leap month gives 0, which is an answer and not an error, just as a year
    // without an era text, 1949 below, gives an empty text.
    EXPECT_EQ(cncal_leap_month(2023), 2);
    EXPECT_EQ(cncal_leap_month(2024), 0);
    EXPECT_EQ(TextOf([](char* b, std::size_t n) {
                  return cncal_lunar_date_name({2023, 2, 1, 1}, b, n);
              }),
              "闰二月初一");
    EXPECT_EQ(TextOf([](char* b, std::size_t n) { return cncal_era_text(1900, b, n); }),
              "[清]德宗 爱新觉罗载湉 光绪26年");
    EXPECT_EQ(TextOf([](char* b, std::size_t n) { return cncal_era_text(1949, b, n); }), "");
    long long jdn = 0;
    ASSERT_EQ(cncal_julian_day({2000, 1, 1}, &jdn), CNCAL_OK);
    EXPECT_EQ(jdn, 2451545);
    // The count runs on without a gap where the civil calendar skips ten dates, so the number
    // after that of 1582-10-04 must be 1582-10-15.
    ASSERT_EQ(cncal_julian_day({1582, 10, 4}, &jdn), CNCAL_OK);
    ASSERT_EQ(cncal_civil_from_julian_day(jdn + 1, &civil), CNCAL_OK);
    EXPECT_EQ(ToCpp(civil), (cncal::CivilDate{1582, 10, 15}));
    // The ends of long long are far outside the int years and must be refused, not overflow on the
    // way to a date.
    EXPECT_EQ(cncal_civil_from_julian_day(LLONG_MAX, &civil), CNCAL_E_YEAR_RANGE);
    EXPECT_EQ(cncal_civil_from_julian_day(LLONG_MIN, &civil), CNCAL_E_YEAR_RANGE);
}

// The return value is the number of terms in the year whatever the capacity, so a caller can ask
// with a null pointer and 0 first, as with the texts. A null pointer with a capacity above 0 is
// refused.
TEST(CInterface, SolarTermsFillAtMostTheirCapacityAndCountAll) {
    EXPECT_EQ(cncal_solar_terms(2024, CNCAL_EPHEMERIS, nullptr, 0), 24);
    for (const int year : {1, 1000, 1582, 1583, 2024, 2100}) {
        const std::vector<cncal::SolarTerm> expected = cncal::SolarTermsOfYear(year);
        std::vector<cncal_solar_term> terms(25);
        // The 25th element is marked although the capacity passed includes it: having room for 25
        // does not entitle the function to write more than the year's 24.
        terms[24].index = -99;
        ASSERT_EQ(cncal_solar_terms(year, CNCAL_EPHEMERIS, terms.data(), 25), 24);
        EXPECT_EQ(terms[24].index, -99);
        for (std::size_t i = 0; i < 24; ++i) {
            EXPECT_EQ(terms[i].index, expected[i].index);
            EXPECT_EQ(terms[i].name, expected[i].name);
            EXPECT_EQ(ToCpp(terms[i].date), expected[i].date);
            EXPECT_EQ((std::vector{terms[i].hour, terms[i].minute}),
                      (std::vector{expected[i].hour, expected[i].minute}));
        }
    }
    // Here the marked element lies just outside the capacity of 3, so a write past the end is
    // caught inside memory the test owns. The third term is 立春 because a year's list begins in
    // January with 小寒 and 大寒.
    std::vector<cncal_solar_term> three(4);
    three[3].index = -99;
    ASSERT_EQ(cncal_solar_terms(2024, CNCAL_EPHEMERIS, three.data(), 3), 24);
    EXPECT_STREQ(three[2].name, "立春");
    EXPECT_EQ(three[3].index, -99);
    EXPECT_EQ(cncal_solar_terms(2024, CNCAL_EPHEMERIS, nullptr, 3), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_solar_terms(2101, CNCAL_EPHEMERIS, three.data(), 3), CNCAL_E_YEAR_RANGE);
}

// Each name a structure holds in a fixed field fits it whole.
TEST(CInterface, EveryTableNameFitsItsField) {
    // Sizes are in bytes, three for a common Chinese character, and must stay below the constant,
    // not just reach it, as the terminating zero needs a byte as well. An empty name is refused
    // too, for it would mean a gap in a table.
    const auto fits = [](const std::string& name) {
        return name.size() < CNCAL_NAME_SIZE && !name.empty();
    };
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(fits(cncal::SexagenaryName(i).value()));
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(fits(cncal::AnimalName(i).value()));
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(fits(cncal::SolarTermName(i).value()));
    for (const cncal::HolidayRegion region :
         {cncal::HolidayRegion::Mainland, cncal::HolidayRegion::Taiwan,
          cncal::HolidayRegion::HongKong, cncal::HolidayRegion::Macau}) {
        // Badges come from the schedules and not from an indexed table, so they are gathered by
        // looking up each day of 2020 to 2030 in each of the four regions.
        const cncal::HolidaySchedule schedule = cncal::HolidaySchedule::BuiltIn(region);
        for (cncal::CivilDate d{2020, 1, 1}; d <= cncal::CivilDate{2030, 12, 31};
             d = cncal::NextDay(d))
            if (const std::optional<cncal::OfficialMark> mark = schedule.Lookup(d)) {
                ASSERT_TRUE(fits(mark->badge)) << mark->badge;
            }
    }
}

// The text is 42 bytes long, and the sizes run from 1, room for the terminator alone, to 44, more
// than enough. At each size the return value must still be 42; that is how a caller learns that
// the text was cut.
TEST(CInterface, TextsAreCutOnWholeCharactersAndReportTheirWholeLength) {
    const std::string whole = "[清]德宗 爱新觉罗载湉 光绪26年";
    for (std::size_t size = 1; size <= whole.size() + 2; ++size) {
        std::string buffer(size, '\x7f');
        ASSERT_EQ(cncal_era_text(1900, buffer.data(), size), static_cast<int>(whole.size()));
        // If no terminator were written, c_str() would run over the filler to the string's own
        // zero at the end, and the length would equal size. The next check would then fail,
        // without any read outside the buffer.
        const std::string got(buffer.c_str());
        EXPECT_LT(got.size(), size);
        EXPECT_TRUE(ValidUtf8(got)) << size;
        // What is left must be a prefix of the whole. With size 4 there is room for 3 bytes, but
        // [清 needs 4, so only the bracket is kept; with size 5 both fit.
        EXPECT_EQ(whole.compare(0, got.size(), got), 0) << size;
        // Only a lone continuation byte's worth of room is given up, never a whole character.
        EXPECT_GT(got.size() + 3, std::min(size - 1, whole.size())) << size;
        if (size > whole.size()) {
            EXPECT_EQ(got, whole);
        }
    }
    EXPECT_EQ(cncal_era_text(1900, nullptr, 0), static_cast<int>(whole.size()));
    EXPECT_EQ(cncal_era_text(1900, nullptr, 5), CNCAL_E_ARGUMENT);
    // The buffer starts with text in it to show that an error empties it, so a caller who prints
    // it without looking at the code does not show old contents.
    char buffer[8] = "garbage";
    EXPECT_EQ(cncal_era_text(2101, buffer, sizeof buffer), CNCAL_E_YEAR_RANGE);
    EXPECT_STREQ(buffer, "");
    // With size 0 there is no room even for a terminator, so a pointer that is not null must still
    // be left alone.
    char untouched = 'x';
    EXPECT_EQ(cncal_era_text(1900, &untouched, 0), static_cast<int>(whole.size()));
    EXPECT_EQ(untouched, 'x');
}

// The functions fall into three groups by the years they accept, and one date can be fine for one
// group and wrong for another: 2101-01-03 is outside the calendar but inside the schedules.
struct DateCase {
    cncal_date date;
    int calendar;  // what the calendar's functions (1..2100) answer
    int schedule;  // what the schedule's functions (1..9999) answer, as an error or OK
    int civil;     // what the civil-date functions (every year) answer
};

TEST(CInterface, EachFunctionOfADateSaysWhatIsWrongWithIt) {
    // Some rows settle which reason wins when two apply. 2101-02-29 is out of range for the
    // calendar but an invalid date for the others, so the year is judged first. Year 0 is the
    // exception: it is an invalid date for all three and never merely out of range.
    const std::vector<DateCase> cases = {
        {{2024, 2, 10}, CNCAL_OK, CNCAL_OK, CNCAL_OK},
        {{0, 1, 1}, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE},
        {{2024, 13, 1}, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE},
        {{2024, 0, 1}, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE},
        {{2023, 2, 29}, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE},
        {{2024, 4, 0}, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE},
        {{1582, 10, 10}, CNCAL_E_REFORM_GAP, CNCAL_E_REFORM_GAP, CNCAL_E_REFORM_GAP},
        {{2101, 1, 3}, CNCAL_E_YEAR_RANGE, CNCAL_OK, CNCAL_OK},
        {{2101, 2, 29}, CNCAL_E_YEAR_RANGE, CNCAL_E_INVALID_DATE, CNCAL_E_INVALID_DATE},
        {{-1, 12, 31}, CNCAL_E_YEAR_RANGE, CNCAL_E_YEAR_RANGE, CNCAL_OK},
        {{10000, 1, 1}, CNCAL_E_YEAR_RANGE, CNCAL_E_YEAR_RANGE, CNCAL_OK},
        {{INT_MIN, INT_MIN, INT_MIN}, CNCAL_E_YEAR_RANGE, CNCAL_E_YEAR_RANGE, CNCAL_E_INVALID_DATE},
        {{INT_MAX, 12, 31}, CNCAL_E_YEAR_RANGE, CNCAL_E_YEAR_RANGE, CNCAL_OK},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                     std::to_string(c.date.day));
        // Several functions return an index, length or yes/no answer instead of CNCAL_OK. An
        // expected error is passed on, and OK is replaced by the value for the day. Only
        // 2024-02-10 is OK for the calendar, so the values given below are that day's: the 6 of
        // the lunar festival is 春节, two characters of three bytes.
        const auto okOr = [](int expected, int ok) { return expected == CNCAL_OK ? ok : expected; };
        cncal_lunar_date lunar{};
        cncal_sexagenary gz{};
        cncal_solar_term term{};
        char text[64];
        EXPECT_EQ(cncal_to_lunar(c.date, CNCAL_EPHEMERIS, &lunar), c.calendar);
        EXPECT_EQ(cncal_sexagenary_of(c.date, CNCAL_EPHEMERIS, &gz), c.calendar);
        EXPECT_EQ(cncal_solar_term_on_day(c.date, CNCAL_EPHEMERIS, &term), okOr(c.calendar, 0));
        EXPECT_EQ(cncal_constellation(c.date), okOr(c.calendar, 10));
        EXPECT_EQ(cncal_gregorian_festival(c.date, text, sizeof text), okOr(c.calendar, 0));
        EXPECT_EQ(cncal_lunar_festival(c.date, CNCAL_EPHEMERIS, text, sizeof text),
                  okOr(c.calendar, 6));
        EXPECT_EQ(
            cncal_almanac_text(c.date, CNCAL_EPHEMERIS, CNCAL_ALMANAC_ZHISHEN, text, sizeof text),
            okOr(c.calendar, 6));
        long long jdn = 0;
        EXPECT_EQ(cncal_check_date(c.date), c.civil);
        EXPECT_EQ(cncal_julian_day(c.date, &jdn), c.civil);
        // The weekday is worked out only for dates that exist; for the others the error itself is
        // expected.
        EXPECT_EQ(cncal_weekday(c.date),
                  c.civil < 0 ? c.civil : cncal::CivilWeekday(ToCpp(c.date)));
        cncal_official_day mark{};
        cncal_workday_count count{};
        cncal_workday_step step{};
        // A null schedule is accepted and answers from built-in days. Two rows are OK for the
        // schedules: 2024-02-10, marked as a holiday and so no workday, and 2101-01-03, an
        // unmarked Monday and so a workday. The year tells them apart; in the invalid rows of
        // 2024, okOr returns the error whatever the second value is.
        EXPECT_EQ(cncal_official_day_of(nullptr, c.date, &mark),
                  okOr(c.schedule, c.date.year == 2024 ? 1 : 0));
        EXPECT_EQ(cncal_official_holiday(nullptr, c.date, text, sizeof text),
                  okOr(c.schedule, c.date.year == 2024 ? 6 : 0));
        EXPECT_EQ(cncal_is_workday(nullptr, c.date), okOr(c.schedule, c.date.year == 2024 ? 0 : 1));
        // The date is tried as the start and as the end of the range, since both must be checked
        // and give the same reason.
        EXPECT_EQ(cncal_workdays_between(nullptr, c.date, {2024, 1, 1}, &count), c.schedule);
        EXPECT_EQ(cncal_workdays_between(nullptr, {2024, 1, 1}, c.date, &count), c.schedule);
        EXPECT_EQ(cncal_nth_workday(nullptr, c.date, 1, &step), c.schedule);
    }
}

// The reasons go from coarse to fine: a number no month or day can have, a leap month the year
// does not have, a 30th day the month does not have, and a civil day outside the calendar. Day 31
// is therefore an invalid lunar date, while day 30 of a short month has a code of its own.
TEST(CInterface, ALunarDateTheCalendarDoesNotHaveIsRefusedWithItsReason) {
    const std::vector<std::pair<cncal_lunar_date, int>> cases = {
        {{2023, 3, 1, 1}, CNCAL_E_NO_LEAP_MONTH},      // 2023's leap month follows the second
        {{2024, 3, 1, 1}, CNCAL_E_NO_LEAP_MONTH},      // 2024 has none
        {{2024, 1, 30, 0}, CNCAL_E_NO_THIRTIETH_DAY},  // 正月 of 2024 has 29 days
        {{2024, 1, 31, 0}, CNCAL_E_INVALID_LUNAR_DATE},
        {{2024, 1, 0, 0}, CNCAL_E_INVALID_LUNAR_DATE},
        {{2024, 13, 1, 0}, CNCAL_E_INVALID_LUNAR_DATE},
        {{0, 1, 1, 0}, CNCAL_E_INVALID_LUNAR_DATE},
        {{2101, 1, 1, 0}, CNCAL_E_YEAR_RANGE},
        {{2100, 12, 2, 0}, CNCAL_E_YEAR_RANGE},  // 2101-01-01
        {{-2, 12, 1, 0}, CNCAL_E_YEAR_RANGE},
        {{INT_MIN, 1, 1, 0}, CNCAL_E_YEAR_RANGE},
    };
    for (const auto& [lunar, expected] : cases) {
        // The odd starting value makes any write visible: after a refusal the caller's structure
        // must be as it was.
        cncal_date civil{7, 7, 7};
        EXPECT_EQ(cncal_to_civil(lunar, CNCAL_EPHEMERIS, &civil), expected)
            << lunar.year << " " << lunar.month << " " << lunar.day << " " << lunar.leap;
        EXPECT_EQ(ToCpp(civil), (cncal::CivilDate{7, 7, 7}));  // nothing answered
    }
    cncal_date civil{};
    // The last and first dates that convert. One lunar day after the first of these is 2101-01-01,
    // refused in the table above, and the second shows that part of lunar year -1 belongs to the
    // range.
    EXPECT_EQ(cncal_to_civil({2100, 12, 1, 0}, CNCAL_EPHEMERIS, &civil), CNCAL_OK);
    EXPECT_EQ(ToCpp(civil), (cncal::CivilDate{2100, 12, 31}));
    EXPECT_EQ(cncal_to_civil({-1, 11, 19, 0}, CNCAL_EPHEMERIS, &civil), CNCAL_OK);
    EXPECT_EQ(ToCpp(civil), (cncal::CivilDate{1, 1, 1}));
    // Year 0 is out of range here, though cncal_to_civil calls a date in it an invalid lunar date.
    EXPECT_EQ(cncal_leap_month(0), CNCAL_E_YEAR_RANGE);
    char text[32];
    EXPECT_EQ(cncal_lunar_month_name(13, 0, text, sizeof text), CNCAL_E_INVALID_LUNAR_DATE);
    EXPECT_EQ(cncal_lunar_day_name(31, text, sizeof text), CNCAL_E_INVALID_LUNAR_DATE);
    EXPECT_EQ(cncal_lunar_date_name({2024, 1, 31, 0}, text, sizeof text),
              CNCAL_E_INVALID_LUNAR_DATE);
}

// Pointers, reckonings, regions and field numbers that make no sense give CNCAL_E_ARGUMENT, while
// a position outside a table of names gives CNCAL_E_INDEX. The numbers tried are mostly the first
// outside the range: 60 for the sexagenary names, which end at 59, and -1 below the animals.
TEST(CInterface, BadArgumentsAreRefusedNotFollowed) {
    cncal_lunar_date lunar{};
    cncal_date civil{};
    char text[32];
    EXPECT_EQ(cncal_to_lunar({2024, 2, 10}, 2, &lunar), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_to_lunar({2024, 2, 10}, CNCAL_EPHEMERIS, nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_to_civil({2024, 1, 1, 0}, -1, &civil), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_to_civil({2024, 1, 1, 0}, CNCAL_EPHEMERIS, nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_sexagenary_of({2024, 2, 10}, CNCAL_EPHEMERIS, nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_julian_day({2024, 2, 10}, nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_almanac_text({2024, 2, 10}, CNCAL_EPHEMERIS, CNCAL_ALMANAC_FIELD_COUNT, text,
                                 sizeof text),
              CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_almanac_text({2024, 2, 10}, CNCAL_EPHEMERIS, -1, text, sizeof text),
              CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_lunar_festival({2024, 2, 10}, 9, text, sizeof text), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_sexagenary_name(60, text, sizeof text), CNCAL_E_INDEX);
    EXPECT_EQ(cncal_animal_name(-1, text, sizeof text), CNCAL_E_INDEX);
    EXPECT_EQ(cncal_solar_term_name(24, text, sizeof text), CNCAL_E_INDEX);
    EXPECT_EQ(cncal_constellation_name(12, text, sizeof text), CNCAL_E_INDEX);
    EXPECT_EQ(cncal_region_of_code("xx"), CNCAL_E_SYNTAX);
    EXPECT_EQ(cncal_region_of_code(nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_region_name(4, text, sizeof text), CNCAL_E_ARGUMENT);
    // The pointer starts out non-null and is never followed. After the failing calls it must be
    // null, which shows that a failure clears it; a caller can then pass it to cncal_schedule_free
    // without asking, as freeing null is allowed too.
    cncal_schedule* schedule = reinterpret_cast<cncal_schedule*>(&text);
    EXPECT_EQ(cncal_schedule_builtin(4, &schedule), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_schedule_builtin(CNCAL_REGION_MAINLAND, nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_schedule_load(CNCAL_REGION_MAINLAND, nullptr, 1, &schedule), CNCAL_E_ARGUMENT);
    // The array itself is valid and only its entry is null, so the names have to be checked one by
    // one, not just the pointer to them.
    const char* const noFile[] = {nullptr};
    EXPECT_EQ(cncal_schedule_load(CNCAL_REGION_MAINLAND, noFile, 1, &schedule), CNCAL_E_ARGUMENT);
    EXPECT_EQ(schedule, nullptr);
    EXPECT_EQ(cncal_workdays_between(nullptr, {2024, 1, 1}, {2024, 1, 2}, nullptr),
              CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_nth_workday(nullptr, {2024, 1, 1}, 1, nullptr), CNCAL_E_ARGUMENT);
    EXPECT_EQ(cncal_official_day_of(nullptr, {2024, 1, 1}, nullptr), CNCAL_E_ARGUMENT);
    cncal_schedule_free(nullptr);
}

TEST(CInterface, ErrorsAreTheLibrarysReasonsWithTheirWords) {
    const std::vector<std::pair<int, cncal::Error>> reasons = {
        {CNCAL_E_INVALID_DATE, cncal::Error::InvalidDate},
        {CNCAL_E_REFORM_GAP, cncal::Error::ReformGap},
        {CNCAL_E_YEAR_RANGE, cncal::Error::YearOutOfRange},
        {CNCAL_E_INVALID_LUNAR_DATE, cncal::Error::InvalidLunarDate},
        {CNCAL_E_NO_LEAP_MONTH, cncal::Error::NoLeapMonth},
        {CNCAL_E_NO_THIRTIETH_DAY, cncal::Error::NoThirtiethDay},
        {CNCAL_E_INDEX, cncal::Error::InvalidIndex},
        {CNCAL_E_SYNTAX, cncal::Error::Syntax},
    };
    std::vector<std::string> words;
    for (const auto& [code, error] : reasons) {
        // A C code is the C++ enumerator's value negated. Renumbering the C++ enum would thus
        // change codes that C callers have compiled in, and this line would fail.
        EXPECT_EQ(code, -static_cast<int>(error));
        EXPECT_EQ(cncal_strerror(code), cncal::ErrorText(error));
        words.emplace_back(cncal_strerror(code));
    }
    // These three have no C++ reason behind them, so no text of the library can be compared; they
    // need only have words of their own.
    for (const int code : {CNCAL_E_ARGUMENT, CNCAL_E_NO_MEMORY, CNCAL_E_INTERNAL}) {
        words.emplace_back(cncal_strerror(code));
        EXPECT_NE(words.back(), "unknown error") << code;
    }
    // unique removes equal neighbours only, hence the sort. It returns the end just when nothing
    // was removed, that is, when the eleven messages all differ.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(std::unique(words.begin(), words.end()), words.end());
    EXPECT_STREQ(cncal_strerror(CNCAL_OK), "no error");
    // Any result that is not negative reads as no error, so a caller can pass on a return value as
    // it came, here the 24 of cncal_solar_terms.
    EXPECT_STREQ(cncal_strerror(24), "no error");
    EXPECT_STREQ(cncal_strerror(-8), "unknown error");  // "none there" is never an error here
    // One below the lowest code and the lowest int. The latter cannot be negated within int, so a
    // lookup by the negated code must refuse it first.
    EXPECT_STREQ(cncal_strerror(CNCAL_E_INTERNAL - 1), "unknown error");
    EXPECT_STREQ(cncal_strerror(INT_MIN), "unknown error");
    EXPECT_STREQ(cncal_version(), cncal::LibraryVersion());
}

// A range given backwards has the same count with a minus sign. The other two numbers tell how
// many of the years were not counted from ordinary schedule data: of the 32 years 1999 to 2030,
// two are plain and three statutory, 2030 among the latter.
TEST(CInterface, WorkingDaysOfTheBuiltInSchedules) {
    cncal_workday_count count{};
    ASSERT_EQ(cncal_workdays_between(nullptr, {2024, 1, 1}, {2024, 12, 31}, &count), CNCAL_OK);
    EXPECT_EQ(count.count, 251);
    EXPECT_EQ((std::vector{count.plain_years, count.statutory_years}), (std::vector{0, 0}));
    ASSERT_EQ(cncal_workdays_between(nullptr, {2024, 12, 31}, {2024, 1, 1}, &count), CNCAL_OK);
    EXPECT_EQ(count.count, -251);
    ASSERT_EQ(cncal_workdays_between(nullptr, {1999, 1, 1}, {2030, 12, 31}, &count), CNCAL_OK);
    EXPECT_EQ((std::vector{count.plain_years, count.statutory_years}), (std::vector{2, 3}));
    cncal_workday_step step{};
    // The starting day is not counted itself: one step from 30 September skips the holiday of 1 to
    // 7 October and lands on the 8th, and one step back returns. A step that would leave the year
    // 9999 is refused, not stopped at the last day.
    ASSERT_EQ(cncal_nth_workday(nullptr, {2024, 9, 30}, 1, &step), CNCAL_OK);
    EXPECT_EQ(ToCpp(step.date), (cncal::CivilDate{2024, 10, 8}));
    ASSERT_EQ(cncal_nth_workday(nullptr, {2024, 10, 8}, -1, &step), CNCAL_OK);
    EXPECT_EQ(ToCpp(step.date), (cncal::CivilDate{2024, 9, 30}));
    EXPECT_EQ(cncal_nth_workday(nullptr, {9999, 12, 31}, 1, &step), CNCAL_E_YEAR_RANGE);
    EXPECT_EQ(cncal_is_workday(nullptr, {2024, 9, 29}), 1);  // a Sunday made a working day
    EXPECT_EQ(cncal_is_workday(nullptr, {2024, 10, 7}), 0);  // a Monday off

    cncal_official_day mark{};
    // A day worked in exchange belongs to no run of days off, so its position and run length are
    // 0, yet it still names its holiday, 春节, below. Within a run the position counts from 1: the
    // 12th is day 3 of the eight from 10 to 17 February.
    ASSERT_EQ(cncal_official_day_of(nullptr, {2024, 2, 18}, &mark), 1);
    EXPECT_EQ((std::vector{mark.kind, mark.index_in_run, mark.run_length, mark.year}),
              (std::vector{static_cast<int>(CNCAL_DAY_WORK), 0, 0, 2024}));
    EXPECT_STREQ(mark.badge, "班");
    ASSERT_EQ(cncal_official_day_of(nullptr, {2024, 2, 12}, &mark), 1);
    EXPECT_EQ((std::vector{mark.kind, mark.index_in_run, mark.run_length}),
              (std::vector{static_cast<int>(CNCAL_DAY_OFF), 3, 8}));
    EXPECT_EQ(TextOf([](char* b, std::size_t n) {
                  return cncal_official_description(nullptr, {2024, 2, 12}, b, n);
              }),
              "春节假期 第3天，共8天");
    EXPECT_EQ(TextOf([](char* b, std::size_t n) {
                  return cncal_official_holiday(nullptr, {2024, 2, 18}, b, n);
              }),
              "春节");
    ASSERT_EQ(cncal_official_day_of(nullptr, {2030, 10, 1}, &mark), 1);
    EXPECT_EQ(mark.kind, CNCAL_DAY_STATUTORY);
    EXPECT_STREQ(mark.badge, "法");
    // The stale value shows that the structure is filled in even when the answer is 0: the day
    // becomes an ordinary one with an empty badge, and nothing of the previous mark remains.
    mark.kind = 99;
    ASSERT_EQ(cncal_official_day_of(nullptr, {2024, 3, 1}, &mark), 0);
    EXPECT_EQ(mark.kind, CNCAL_DAY_ORDINARY);
    EXPECT_STREQ(mark.badge, "");

    // The schedule is handed over through the pointer and belongs to the caller, who gives it back
    // with cncal_schedule_free.
    cncal_schedule* taiwan = nullptr;
    ASSERT_EQ(cncal_schedule_builtin(cncal_region_of_code("tw"), &taiwan), CNCAL_OK);
    EXPECT_EQ(TextOf([&](char* b, std::size_t n) {
                  return cncal_official_holiday(taiwan, {2024, 10, 10}, b, n);
              }),
              "國慶日");
    EXPECT_EQ(cncal_schedule_covers_year(taiwan, 2024), 1);
    EXPECT_EQ(cncal_schedule_covers_year(taiwan, 2000), 0);
    EXPECT_EQ(cncal_schedule_diagnostic_count(taiwan), 0);
    cncal_schedule_free(taiwan);
    EXPECT_EQ(cncal_schedule_is_statutory_year(nullptr, 2030), 1);
    EXPECT_EQ(cncal_schedule_is_statutory_year(nullptr, 2024), 0);
    EXPECT_EQ(cncal_region_of_locale("zh_HK.UTF-8"), CNCAL_REGION_HONG_KONG);
    // A missing locale falls back to the mainland, whereas a null region code is refused as a bad
    // argument.
    EXPECT_EQ(cncal_region_of_locale(nullptr), CNCAL_REGION_MAINLAND);
    EXPECT_EQ(
        TextOf([](char* b, std::size_t n) { return cncal_region_name(CNCAL_REGION_MACAU, b, n); }),
        "澳門");
}

TEST(CInterface, ALoadedScheduleWinsOverTheBuiltInYearsAndReportsItsBadLines) {
    // The process number in the name keeps two runs at the same time from overwriting or deleting
    // each other's file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("cncal_c_interface_" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the stream, and so flushes it, before the file is loaded. The bad
        // line is the fourth, which the diagnostic must name.
        std::ofstream out(file);
        out << "year 2031 自定\n2031-03-03 off 自定假日\n2031-03-08 work 自定假日\nnot a line\n";
    }
    const std::string path = file.string();
    // The array holds pointers into path, so path must stay alive and unchanged until the load is
    // over. The second file does not exist; the load still succeeds, and the single diagnostic
    // expected is the one for the bad line.
    const char* const files[] = {path.c_str(), "/nonexistent/holidays.txt"};
    cncal_schedule* schedule = nullptr;
    ASSERT_EQ(cncal_schedule_load(CNCAL_REGION_MAINLAND, files, 2, &schedule), CNCAL_OK);
    // Removed before the first question is asked, so all the answers below have to come from what
    // was loaded into memory.
    std::filesystem::remove(file);
    ASSERT_EQ(cncal_schedule_diagnostic_count(schedule), 1);
    EXPECT_THAT(TextOf([&](char* b, std::size_t n) {
                    return cncal_schedule_diagnostic(schedule, 0, b, n);
                }),
                HasSubstr(path + ":4:"));
    char text[8];
    EXPECT_EQ(cncal_schedule_diagnostic(schedule, 1, text, sizeof text), CNCAL_E_INDEX);
    EXPECT_EQ(cncal_schedule_covers_year(schedule, 2031), 1);
    EXPECT_EQ(cncal_is_workday(schedule, {2031, 3, 3}), 0);  // a Monday off
    EXPECT_EQ(cncal_is_workday(schedule, {2031, 3, 8}), 1);  // a Saturday at work
    // Loading makes a schedule of its own and leaves the one behind the null pointer alone: there
    // the same Monday is still a working day.
    EXPECT_EQ(cncal_is_workday(nullptr, {2031, 3, 3}), 1);
    // The built-in years are still there.
    cncal_workday_count count{};
    ASSERT_EQ(cncal_workdays_between(schedule, {2024, 1, 1}, {2024, 12, 31}, &count), CNCAL_OK);
    EXPECT_EQ(count.count, 251);
    cncal_schedule_free(schedule);
}

// The header's promise: every function from several threads at once, one schedule shared by
// them (ThreadSanitizer watches this in its build).
TEST(CInterface, ThreadsShareASchedule) {
    cncal_schedule* schedule = nullptr;
    ASSERT_EQ(cncal_schedule_builtin(CNCAL_REGION_MAINLAND, &schedule), CNCAL_OK);
    // The buffers are local to each call, so the schedule is the only object of the test that the
    // threads share while working out their texts. The results go into one string, which makes
    // comparing two runs a plain comparison of texts.
    const auto answers = [schedule](int year) {
        std::string out;
        char text[512];
        cncal_lunar_date lunar{};
        cncal_workday_count count{};
        for (int month = 1; month <= 12; ++month) {
            const cncal_date day{year, month, 15};
            cncal_to_lunar(day, CNCAL_EPHEMERIS, &lunar);
            out += std::to_string(lunar.month) + "/" + std::to_string(lunar.day) + " ";
            cncal_almanac_text(day, CNCAL_EPHEMERIS, CNCAL_ALMANAC_SUITABLE, text, sizeof text);
            out += text;
            out += std::to_string(cncal_is_workday(schedule, day));
        }
        cncal_workdays_between(schedule, {year, 1, 1}, {year, 12, 31}, &count);
        return out + std::to_string(count.count);
    };
    // One thread works out the expected texts first, each for a year of its own from 2010 to 2025,
    // and the sixteen threads then repeat them.
    std::vector<std::string> expected;
    for (int t = 0; t < 16; ++t) expected.push_back(answers(2010 + t));
    // The vector has its full size before the threads start and each writes only its own element,
    // so nothing is moved under them and no lock is needed.
    std::vector<std::string> got(16);
    std::vector<std::thread> threads;
    // t is captured by copy, as the loop changes it while threads are already running; the rest
    // can go by reference because it outlives the joins.
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&, t] { got[static_cast<std::size_t>(t)] = answers(2010 + t); });
    // All threads must be done before got is read and before the schedule they use is freed.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(got, expected);
    cncal_schedule_free(schedule);
}

}  // namespace
