// The C interface (include/cncal/cncal_c.h) over the library's C++ functions. Every entry point
// runs its body through Guarded, so that no exception crosses into C: running out of memory
// comes back as CNCAL_E_NO_MEMORY, anything else as CNCAL_E_INTERNAL.
#include "cncal/cncal_c.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cncal/cncal.h"

struct cncal_schedule {
    cncal::HolidaySchedule schedule;
    std::vector<std::string> diagnostics;
};

namespace {

template <typename Body>
int Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return CNCAL_E_NO_MEMORY;
    } catch (...) {
        return CNCAL_E_INTERNAL;
    }
}

// The text into the caller's buffer, snprintf-style, cut on a whole UTF-8 character.
int WriteText(std::string_view text, char* buffer, std::size_t size) {
    if (!buffer) return size == 0 ? static_cast<int>(text.size()) : CNCAL_E_ARGUMENT;
    if (size == 0) return static_cast<int>(text.size());
    std::size_t n = std::min(text.size(), size - 1);
    // Back off continuation bytes (10xxxxxx) so that the cut falls before a character.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(text.size());
}

// Clears the caller's buffer before the work, so that an error leaves the empty text.
template <typename Body>
int TextResult(char* buffer, std::size_t size, Body&& body) noexcept {
    if (!buffer && size != 0) return CNCAL_E_ARGUMENT;
    if (buffer && size != 0) buffer[0] = '\0';
    return Guarded(body);
}

// A fixed name field of a structure; the tables' names fit it (the tests check every one).
void CopyName(std::string_view text, char (&field)[CNCAL_NAME_SIZE]) {
    WriteText(text, field, CNCAL_NAME_SIZE);
}

constexpr cncal::CivilDate ToCivil(cncal_date date) noexcept {
    return cncal::CivilDate{date.year, date.month, date.day};
}
constexpr cncal_date FromCivil(cncal::CivilDate date) noexcept {
    return cncal_date{date.year, date.month, date.day};
}

// A reason of the library as the C interface's code: minus its value.
constexpr int Code(cncal::Error error) noexcept {
    return -static_cast<int>(error);
}

// The answer of a C++ query: `answer(value)` when there is one, else the code of its reason,
// or `none` when the reason is "none there".
template <typename T, typename Answer>
int Answered(const cncal::Result<T>& result, int none, Answer&& answer) {
    if (result) return answer(*result);
    return result.error() == cncal::Error::NotFound ? none : Code(result.error());
}

// A text the library may not have: its length, or 0 when there is none there.
int TextAnswer(const cncal::Result<std::string>& result, char* buffer, std::size_t size) {
    return Answered(result, 0,
                    [&](const std::string& text) { return WriteText(text, buffer, size); });
}

// CNCAL_OK for an existing civil date of any year, else why not.
constexpr int CheckDate(cncal::CivilDate date) noexcept {
    if (cncal::InReformGap(date)) return Code(cncal::Error::ReformGap);
    if (!cncal::IsCivilDate(date)) return Code(cncal::Error::InvalidDate);
    return CNCAL_OK;
}

std::optional<cncal::Reckoning> ReckoningOf(int reckoning) noexcept {
    if (reckoning == CNCAL_EPHEMERIS) return cncal::Reckoning::Ephemeris;
    if (reckoning == CNCAL_FORMULA) return cncal::Reckoning::Formula;
    return std::nullopt;
}

std::optional<cncal::HolidayRegion> RegionOf(int region) noexcept {
    switch (region) {
        case CNCAL_REGION_MAINLAND:
            return cncal::HolidayRegion::Mainland;
        case CNCAL_REGION_TAIWAN:
            return cncal::HolidayRegion::Taiwan;
        case CNCAL_REGION_HONG_KONG:
            return cncal::HolidayRegion::HongKong;
        case CNCAL_REGION_MACAU:
            return cncal::HolidayRegion::Macau;
        default:
            return std::nullopt;
    }
}

int RegionCode(cncal::HolidayRegion region) noexcept {
    switch (region) {
        case cncal::HolidayRegion::Taiwan:
            return CNCAL_REGION_TAIWAN;
        case cncal::HolidayRegion::HongKong:
            return CNCAL_REGION_HONG_KONG;
        case cncal::HolidayRegion::Macau:
            return CNCAL_REGION_MACAU;
        case cncal::HolidayRegion::Mainland:
            break;
    }
    return CNCAL_REGION_MAINLAND;
}

// The schedule a caller passed, NULL being the mainland's built-in one.
cncal::HolidaySchedule ScheduleOf(const cncal_schedule* schedule) {
    return schedule ? schedule->schedule : cncal::HolidaySchedule::BuiltIn();
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ' ';
        out += item;
    }
    return out;
}

// One text of a day's almanac; "none there" for a place in 三伏 or 数九 or a verdict the day
// does not have.
cncal::Result<std::string> AlmanacField(cncal::CivilDate date, cncal::Reckoning reckoning,
                                        int field) {
    const auto optional = [](const std::optional<std::string>& text) -> cncal::Result<std::string> {
        if (text) return *text;
        return cncal::Error::NotFound;
    };
    if (field <= CNCAL_ALMANAC_SHUJIU) {
        const cncal::Result<cncal::Almanac> a = cncal::AlmanacOfOrError(date, reckoning);
        if (!a) return a.error();
        switch (field) {
            case CNCAL_ALMANAC_NAYIN:
                return a->nayin;
            case CNCAL_ALMANAC_DAY_OFFICER:
                return a->dayOfficer;
            case CNCAL_ALMANAC_MANSION:
                return a->mansion;
            case CNCAL_ALMANAC_CLASH_DAY:
                return a->clashDay;
            case CNCAL_ALMANAC_CLASH_ANIMAL:
                return a->clashAnimal;
            case CNCAL_ALMANAC_SHA:
                return a->sha;
            case CNCAL_ALMANAC_PENGZU:
                return a->pengzu;
            case CNCAL_ALMANAC_FETAL_GOD:
                return a->fetalGod;
            case CNCAL_ALMANAC_XI_SHEN:
                return a->xiShen;
            case CNCAL_ALMANAC_FU_SHEN:
                return a->fuShen;
            case CNCAL_ALMANAC_CAI_SHEN:
                return a->caiShen;
            case CNCAL_ALMANAC_FU:
                return optional(a->fu);
            default:
                return optional(a->shujiu);
        }
    }
    const cncal::Result<cncal::AlmanacJudgement> j = cncal::JudgementOfOrError(date, reckoning);
    if (!j) return j.error();
    std::vector<std::string> items;
    switch (field) {
        case CNCAL_ALMANAC_ZHISHEN:
            return j->zhishen;
        case CNCAL_ALMANAC_ZHISHEN_KIND:
            return std::string(j->huangdao ? "黄道" : "黑道");
        case CNCAL_ALMANAC_SUITABLE:
        case CNCAL_ALMANAC_UNSUITABLE:
            for (const cncal::AlmanacItem& item :
                 field == CNCAL_ALMANAC_SUITABLE ? j->suitable : j->unsuitable)
                items.push_back(item.activity);
            return Joined(items);
        case CNCAL_ALMANAC_AUSPICIOUS_SPIRITS:
        case CNCAL_ALMANAC_INAUSPICIOUS_SPIRITS:
            for (const cncal::AlmanacSpirit& spirit : j->spirits)
                if (spirit.auspicious == (field == CNCAL_ALMANAC_AUSPICIOUS_SPIRITS))
                    items.push_back(spirit.name);
            return Joined(items);
        default:
            return optional(j->verdict);
    }
}

cncal_official_day OfficialDay(const cncal::OfficialMark& mark) {
    cncal_official_day out{};
    switch (mark.kind) {
        case cncal::DayKind::Off:
            out.kind = CNCAL_DAY_OFF;
            break;
        case cncal::DayKind::Work:
            out.kind = CNCAL_DAY_WORK;
            break;
        case cncal::DayKind::Statutory:
            out.kind = CNCAL_DAY_STATUTORY;
            break;
    }
    out.index_in_run = mark.indexInRun;
    out.run_length = mark.runLength;
    out.year = mark.year;
    CopyName(mark.badge, out.badge);
    return out;
}

cncal_solar_term SolarTermOf(const cncal::SolarTerm& term) {
    cncal_solar_term out{};
    out.index = term.index;
    CopyName(term.name, out.name);
    out.date = FromCivil(term.date);
    out.hour = term.hour;
    out.minute = term.minute;
    return out;
}

int SizeOf(std::size_t n) {
    return static_cast<int>(n);
}

}  // namespace

extern "C" {

const char* cncal_strerror(int code) {
    if (code >= 0) return "no error";
    switch (code) {
        case CNCAL_E_ARGUMENT:
            return "invalid argument";
        case CNCAL_E_NO_MEMORY:
            return "out of memory";
        case CNCAL_E_INTERNAL:
            return "internal error";
        case Code(cncal::Error::NotFound):
            return "unknown error";  // never an error here
        default:
            break;
    }
    // The library's reasons; its texts are string literals.
    if (code < Code(cncal::Error::Syntax)) return "unknown error";
    return cncal::ErrorText(static_cast<cncal::Error>(-code)).data();
}

const char* cncal_version(void) {
    return cncal::LibraryVersion();
}

int cncal_check_date(cncal_date date) {
    return CheckDate(ToCivil(date));
}

int cncal_julian_day(cncal_date date, long long* jdn) {
    if (!jdn) return CNCAL_E_ARGUMENT;
    if (const int status = CheckDate(ToCivil(date)); status != CNCAL_OK) return status;
    *jdn = cncal::JulianDayNumber(ToCivil(date));
    return CNCAL_OK;
}

int cncal_civil_from_julian_day(long long jdn, cncal_date* date) {
    if (!date) return CNCAL_E_ARGUMENT;
    const cncal::CivilDate civil = cncal::CivilFromJulianDay(jdn);
    if (civil.year == 0) return CNCAL_E_YEAR_RANGE;  // no int year
    *date = FromCivil(civil);
    return CNCAL_OK;
}

int cncal_weekday(cncal_date date) {
    if (const int status = CheckDate(ToCivil(date)); status != CNCAL_OK) return status;
    return cncal::CivilWeekday(ToCivil(date));
}

int cncal_to_lunar(cncal_date date, int reckoning, cncal_lunar_date* lunar) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!lunar || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        return Answered(cncal::SolarToLunarOrError(ToCivil(date), *source), CNCAL_E_INTERNAL,
                        [&](const cncal::LunarDate& answer) {
                            *lunar = cncal_lunar_date{answer.year, answer.month, answer.day,
                                                      answer.leap ? 1 : 0};
                            return CNCAL_OK;
                        });
    });
}

int cncal_to_civil(cncal_lunar_date lunar, int reckoning, cncal_date* date) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!date || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        const cncal::LunarDate asked{lunar.year, lunar.month, lunar.day, lunar.leap != 0};
        return Answered(cncal::LunarToSolarOrError(asked, *source), CNCAL_E_INTERNAL,
                        [&](cncal::CivilDate answer) {
                            *date = FromCivil(answer);
                            return CNCAL_OK;
                        });
    });
}

int cncal_leap_month(int year) {
    return Guarded([&]() -> int {
        return Answered(cncal::LeapMonthOfOrError(year), 0, [](int month) { return month; });
    });
}

int cncal_lunar_month_name(int month, int leap, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::LunarMonthNameOrError(month, leap != 0), buffer, size);
    });
}

int cncal_lunar_day_name(int day, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::LunarDayNameOrError(day), buffer, size);
    });
}

int cncal_lunar_date_name(cncal_lunar_date lunar, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::LunarDateNameOrError(cncal::LunarDate{lunar.year, lunar.month,
                                                                       lunar.day, lunar.leap != 0}),
                          buffer, size);
    });
}

int cncal_solar_terms(int year, int reckoning, cncal_solar_term* terms, std::size_t capacity) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!source || (!terms && capacity != 0)) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        return Answered(cncal::SolarTermsOfYearOrError(year, *source), CNCAL_E_INTERNAL,
                        [&](const std::vector<cncal::SolarTerm>& all) {
                            for (std::size_t i = 0; i < all.size() && i < capacity; ++i)
                                terms[i] = SolarTermOf(all[i]);
                            return SizeOf(all.size());
                        });
    });
}

int cncal_solar_term_on_day(cncal_date date, int reckoning, cncal_solar_term* term) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!term || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        return Answered(cncal::SolarTermOnDayOrError(ToCivil(date), *source), 0,
                        [&](const cncal::SolarTerm& found) {
                            *term = SolarTermOf(found);
                            return 1;
                        });
    });
}

int cncal_solar_term_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::SolarTermNameOrError(index), buffer, size);
    });
}

int cncal_sexagenary_of(cncal_date date, int reckoning, cncal_sexagenary* names) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!names || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        return Answered(cncal::SexagenaryOfOrError(ToCivil(date), *source), CNCAL_E_INTERNAL,
                        [&](const cncal::Sexagenary& gz) {
                            *names = cncal_sexagenary{};
                            names->year = gz.year;
                            names->month = gz.month;
                            names->day = gz.day;
                            names->lunar_year = gz.lunarYear;
                            names->animal = gz.animal;
                            CopyName(gz.yearName, names->year_name);
                            CopyName(gz.monthName, names->month_name);
                            CopyName(gz.dayName, names->day_name);
                            CopyName(gz.lunarYearName, names->lunar_year_name);
                            CopyName(gz.animalName, names->animal_name);
                            return CNCAL_OK;
                        });
    });
}

int cncal_sexagenary_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::SexagenaryNameOrError(index), buffer, size);
    });
}

int cncal_animal_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::AnimalNameOrError(index), buffer, size);
    });
}

int cncal_constellation(cncal_date date) {
    return Guarded([&]() -> int {
        return Answered(cncal::ConstellationIndexOrError(ToCivil(date)), CNCAL_E_INTERNAL,
                        [](int index) { return index; });
    });
}

int cncal_constellation_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::ConstellationNameOrError(index), buffer, size);
    });
}

int cncal_gregorian_festival(cncal_date date, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::GregorianFestivalOrError(ToCivil(date)), buffer, size);
    });
}

int cncal_lunar_festival(cncal_date date, int reckoning, char* buffer, std::size_t size) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    return TextResult(buffer, size, [&]() -> int {
        if (!source) return CNCAL_E_ARGUMENT;
        return TextAnswer(cncal::LunarFestivalOrError(ToCivil(date), *source), buffer, size);
    });
}

int cncal_era_text(int year, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return TextAnswer(cncal::EraTextOrError(year), buffer, size);
    });
}

int cncal_almanac_text(cncal_date date, int reckoning, int field, char* buffer, std::size_t size) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    return TextResult(buffer, size, [&]() -> int {
        if (!source || field < 0 || field >= CNCAL_ALMANAC_FIELD_COUNT) return CNCAL_E_ARGUMENT;
        return TextAnswer(AlmanacField(ToCivil(date), *source, field), buffer, size);
    });
}

int cncal_region_of_code(const char* code) {
    if (!code) return CNCAL_E_ARGUMENT;
    const cncal::Result<cncal::HolidayRegion> region = cncal::HolidayRegionOfCodeOrError(code);
    return region ? RegionCode(*region) : Code(region.error());
}

int cncal_region_of_locale(const char* locale) {
    return RegionCode(cncal::HolidayRegionOfLocale(locale ? locale : ""));
}

int cncal_region_name(int region, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<cncal::HolidayRegion> known = RegionOf(region);
        return known ? WriteText(cncal::HolidayRegionName(*known), buffer, size) : CNCAL_E_ARGUMENT;
    });
}

int cncal_schedule_builtin(int region, cncal_schedule** schedule) {
    return cncal_schedule_load(region, nullptr, 0, schedule);
}

int cncal_schedule_load(int region, const char* const* files, std::size_t count,
                        cncal_schedule** schedule) {
    const std::optional<cncal::HolidayRegion> known = RegionOf(region);
    if (!schedule) return CNCAL_E_ARGUMENT;
    *schedule = nullptr;
    if (!known || (!files && count != 0)) return CNCAL_E_ARGUMENT;
    for (std::size_t i = 0; i < count; ++i)
        if (!files[i]) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        if (count == 0) {
            *schedule = new cncal_schedule{cncal::HolidaySchedule::BuiltIn(*known), {}};
            return CNCAL_OK;
        }
        const std::vector<std::string> paths(files, files + count);
        cncal::HolidayLoadResult loaded = cncal::LoadHolidays(paths, *known);
        *schedule = new cncal_schedule{std::move(loaded.schedule), std::move(loaded.diagnostics)};
        return CNCAL_OK;
    });
}

int cncal_schedule_diagnostic_count(const cncal_schedule* schedule) {
    if (!schedule) return 0;
    return SizeOf(schedule->diagnostics.size());
}

int cncal_schedule_diagnostic(const cncal_schedule* schedule, std::size_t index, char* buffer,
                              std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        if (!schedule || index >= schedule->diagnostics.size()) return CNCAL_E_INDEX;
        return WriteText(schedule->diagnostics[index], buffer, size);
    });
}

int cncal_schedule_covers_year(const cncal_schedule* schedule, int year) {
    return Guarded([&]() -> int { return ScheduleOf(schedule).CoversYear(year) ? 1 : 0; });
}

int cncal_schedule_is_statutory_year(const cncal_schedule* schedule, int year) {
    return Guarded([&]() -> int { return ScheduleOf(schedule).IsStatutoryYear(year) ? 1 : 0; });
}

void cncal_schedule_free(cncal_schedule* schedule) {
    delete schedule;
}

int cncal_official_day_of(const cncal_schedule* schedule, cncal_date date,
                          cncal_official_day* day) {
    if (!day) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        const cncal::Result<cncal::OfficialMark> mark =
            ScheduleOf(schedule).LookupOrError(ToCivil(date));
        if (!mark && mark.error() == cncal::Error::NotFound) *day = cncal_official_day{};
        return Answered(mark, 0, [&](const cncal::OfficialMark& found) {
            *day = OfficialDay(found);
            return 1;
        });
    });
}

int cncal_official_holiday(const cncal_schedule* schedule, cncal_date date, char* buffer,
                           std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return Answered(
            ScheduleOf(schedule).LookupOrError(ToCivil(date)), 0,
            [&](const cncal::OfficialMark& mark) { return WriteText(mark.holiday, buffer, size); });
    });
}

int cncal_official_description(const cncal_schedule* schedule, cncal_date date, char* buffer,
                               std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        return Answered(ScheduleOf(schedule).LookupOrError(ToCivil(date)), 0,
                        [&](const cncal::OfficialMark& mark) {
                            return WriteText(mark.description, buffer, size);
                        });
    });
}

int cncal_is_workday(const cncal_schedule* schedule, cncal_date date) {
    return Guarded([&]() -> int {
        return Answered(ScheduleOf(schedule).IsWorkdayOrError(ToCivil(date)), CNCAL_E_INTERNAL,
                        [](bool workday) { return workday ? 1 : 0; });
    });
}

int cncal_workdays_between(const cncal_schedule* schedule, cncal_date from, cncal_date to,
                           cncal_workday_count* result) {
    if (!result) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        return Answered(
            cncal::WorkdaysBetweenOrError(ScheduleOf(schedule), ToCivil(from), ToCivil(to)),
            CNCAL_E_INTERNAL, [&](const cncal::WorkdayCount& count) {
                *result = cncal_workday_count{count.workdays, SizeOf(count.plainYears.size()),
                                              SizeOf(count.statutoryYears.size())};
                return CNCAL_OK;
            });
    });
}

int cncal_nth_workday(const cncal_schedule* schedule, cncal_date date, long long n,
                      cncal_workday_step* result) {
    if (!result) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        return Answered(cncal::NthWorkdayOrError(ScheduleOf(schedule), ToCivil(date), n),
                        CNCAL_E_INTERNAL, [&](const cncal::NthWorkdayResult& step) {
                            *result = cncal_workday_step{FromCivil(step.date),
                                                         SizeOf(step.plainYears.size()),
                                                         SizeOf(step.statutoryYears.size())};
                            return CNCAL_OK;
                        });
    });
}

}  // extern "C"
