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

// The C interface's years of the official schedules.
constexpr int kFirstScheduleYear = 1;
constexpr int kLastScheduleYear = 9999;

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

// CNCAL_OK for an existing civil date, else the first thing wrong with it.
constexpr int CheckDate(cncal::CivilDate date) noexcept {
    if (date.year == 0) return CNCAL_E_YEAR_ZERO;
    if (date.month < 1 || date.month > 12) return CNCAL_E_MONTH;
    if (cncal::InReformGap(date)) return CNCAL_E_REFORM_GAP;
    if (date.day < 1 || date.day > cncal::CivilLastDayOfMonth(date.year, date.month))
        return CNCAL_E_DAY;
    return CNCAL_OK;
}

// An existing civil date of the years first..last, else why not.
constexpr int CheckDateIn(cncal::CivilDate date, int first, int last) noexcept {
    if (const int status = CheckDate(date); status != CNCAL_OK) return status;
    return date.year < first || date.year > last ? CNCAL_E_YEAR_RANGE : CNCAL_OK;
}
constexpr int CheckCalendarDate(cncal::CivilDate date) noexcept {
    return CheckDateIn(date, cncal::kFirstYear, cncal::kLastYear);
}
constexpr int CheckCalendarYear(int year) noexcept {
    return year < cncal::kFirstYear || year > cncal::kLastYear ? CNCAL_E_YEAR_RANGE : CNCAL_OK;
}

std::optional<cncal::Reckoning> ReckoningOf(int reckoning) noexcept {
    if (reckoning == CNCAL_EPHEMERIS) return cncal::Reckoning::Ephemeris;
    if (reckoning == CNCAL_FORMULA) return cncal::Reckoning::Formula;
    return std::nullopt;
}

std::optional<cncal::HolidayRegion> RegionOf(int region) noexcept {
    switch (region) {
        case CNCAL_REGION_MAINLAND: return cncal::HolidayRegion::Mainland;
        case CNCAL_REGION_TAIWAN: return cncal::HolidayRegion::Taiwan;
        case CNCAL_REGION_HONG_KONG: return cncal::HolidayRegion::HongKong;
        case CNCAL_REGION_MACAU: return cncal::HolidayRegion::Macau;
        default: return std::nullopt;
    }
}

int RegionCode(cncal::HolidayRegion region) noexcept {
    switch (region) {
        case cncal::HolidayRegion::Taiwan: return CNCAL_REGION_TAIWAN;
        case cncal::HolidayRegion::HongKong: return CNCAL_REGION_HONG_KONG;
        case cncal::HolidayRegion::Macau: return CNCAL_REGION_MACAU;
        case cncal::HolidayRegion::Mainland: break;
    }
    return CNCAL_REGION_MAINLAND;
}

// The schedule a caller passed, NULL being the mainland's built-in one.
cncal::HolidaySchedule ScheduleOf(const cncal_schedule* schedule) {
    return schedule ? schedule->schedule : cncal::HolidaySchedule::BuiltIn();
}

// Why a lunar date has no civil date, once the conversion has refused it.
int WhyNoCivil(cncal_lunar_date lunar, cncal::Reckoning reckoning) {
    if (lunar.year == 0) return CNCAL_E_YEAR_ZERO;
    if (lunar.month < 1 || lunar.month > 12) return CNCAL_E_MONTH;
    if (lunar.day < 1 || lunar.day > 30) return CNCAL_E_DAY;
    if (lunar.year < -1 || lunar.year > cncal::kLastYear) return CNCAL_E_YEAR_RANGE;
    const bool leap = lunar.leap != 0;
    if (leap && cncal::LeapMonthOf(lunar.year) != lunar.month) return CNCAL_E_LEAP_MONTH;
    if (lunar.day == 30 &&
        cncal::LunarToSolar(cncal::LunarDate{lunar.year, lunar.month, 29, leap}, reckoning))
        return CNCAL_E_DAY;
    return CNCAL_E_YEAR_RANGE;  // a lunar date whose day lies outside the civil years covered
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ' ';
        out += item;
    }
    return out;
}

std::optional<std::string> AlmanacField(cncal::CivilDate date, cncal::Reckoning reckoning,
                                        int field) {
    if (field <= CNCAL_ALMANAC_SHUJIU) {
        const std::optional<cncal::Almanac> a = cncal::AlmanacOf(date, reckoning);
        if (!a) return std::nullopt;
        switch (field) {
            case CNCAL_ALMANAC_NAYIN: return a->nayin;
            case CNCAL_ALMANAC_DAY_OFFICER: return a->dayOfficer;
            case CNCAL_ALMANAC_MANSION: return a->mansion;
            case CNCAL_ALMANAC_CLASH_DAY: return a->clashDay;
            case CNCAL_ALMANAC_CLASH_ANIMAL: return a->clashAnimal;
            case CNCAL_ALMANAC_SHA: return a->sha;
            case CNCAL_ALMANAC_PENGZU: return a->pengzu;
            case CNCAL_ALMANAC_FETAL_GOD: return a->fetalGod;
            case CNCAL_ALMANAC_XI_SHEN: return a->xiShen;
            case CNCAL_ALMANAC_FU_SHEN: return a->fuShen;
            case CNCAL_ALMANAC_CAI_SHEN: return a->caiShen;
            case CNCAL_ALMANAC_FU: return a->fu.value_or(std::string());
            default: return a->shujiu.value_or(std::string());
        }
    }
    const std::optional<cncal::AlmanacJudgement> j = cncal::JudgementOf(date, reckoning);
    if (!j) return std::nullopt;
    std::vector<std::string> items;
    switch (field) {
        case CNCAL_ALMANAC_ZHISHEN: return j->zhishen;
        case CNCAL_ALMANAC_ZHISHEN_KIND: return std::string(j->huangdao ? "黄道" : "黑道");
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
        default: return j->verdict.value_or(std::string());
    }
}

void FillOfficial(const std::optional<cncal::OfficialMark>& mark, cncal_official_day& out) {
    out = cncal_official_day{};
    if (!mark) return;
    switch (mark->kind) {
        case cncal::DayKind::Off: out.kind = CNCAL_DAY_OFF; break;
        case cncal::DayKind::Work: out.kind = CNCAL_DAY_WORK; break;
        case cncal::DayKind::Statutory: out.kind = CNCAL_DAY_STATUTORY; break;
    }
    out.index_in_run = mark->indexInRun;
    out.run_length = mark->runLength;
    out.year = mark->year;
    CopyName(mark->badge, out.badge);
}

int SizeOf(std::size_t n) { return static_cast<int>(n); }

}  // namespace

extern "C" {

const char* cncal_strerror(int code) {
    if (code >= 0) return "no error";
    switch (code) {
        case CNCAL_E_YEAR_ZERO: return "year 0 does not exist (1 BC is -1)";
        case CNCAL_E_MONTH: return "no such month";
        case CNCAL_E_DAY: return "no such day in that month";
        case CNCAL_E_REFORM_GAP:
            return "1582-10-05 to 1582-10-14 do not exist (1582-10-04 is followed by 1582-10-15)";
        case CNCAL_E_YEAR_RANGE: return "outside the years covered";
        case CNCAL_E_LEAP_MONTH: return "the lunar year has no such leap month";
        case CNCAL_E_INDEX: return "index outside its table";
        case CNCAL_E_ARGUMENT: return "invalid argument";
        case CNCAL_E_NO_MEMORY: return "out of memory";
        case CNCAL_E_INTERNAL: return "internal error";
        default: return "unknown error";
    }
}

const char* cncal_version(void) { return cncal::LibraryVersion(); }

int cncal_check_date(cncal_date date) { return CheckDate(ToCivil(date)); }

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
        if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
        const std::optional<cncal::LunarDate> answer = cncal::SolarToLunar(ToCivil(date), *source);
        if (!answer) return CNCAL_E_INTERNAL;
        *lunar = cncal_lunar_date{answer->year, answer->month, answer->day, answer->leap ? 1 : 0};
        return CNCAL_OK;
    });
}

int cncal_to_civil(cncal_lunar_date lunar, int reckoning, cncal_date* date) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!date || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        const std::optional<cncal::CivilDate> answer = cncal::LunarToSolar(
            cncal::LunarDate{lunar.year, lunar.month, lunar.day, lunar.leap != 0}, *source);
        if (!answer) return WhyNoCivil(lunar, *source);
        *date = FromCivil(*answer);
        return CNCAL_OK;
    });
}

int cncal_leap_month(int year) {
    if (const int status = CheckCalendarYear(year); status != CNCAL_OK) return status;
    return Guarded([&]() -> int { return cncal::LeapMonthOf(year).value_or(0); });
}

int cncal_lunar_month_name(int month, int leap, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<std::string> name = cncal::LunarMonthName(month, leap != 0);
        return name ? WriteText(*name, buffer, size) : CNCAL_E_MONTH;
    });
}

int cncal_lunar_day_name(int day, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<std::string> name = cncal::LunarDayName(day);
        return name ? WriteText(*name, buffer, size) : CNCAL_E_DAY;
    });
}

int cncal_lunar_date_name(cncal_lunar_date lunar, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        if (lunar.month < 1 || lunar.month > 12) return CNCAL_E_MONTH;
        const std::optional<std::string> name = cncal::LunarDateName(
            cncal::LunarDate{lunar.year, lunar.month, lunar.day, lunar.leap != 0});
        return name ? WriteText(*name, buffer, size) : CNCAL_E_DAY;
    });
}

int cncal_solar_terms(int year, int reckoning, cncal_solar_term* terms, std::size_t capacity) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!source || (!terms && capacity != 0)) return CNCAL_E_ARGUMENT;
    if (const int status = CheckCalendarYear(year); status != CNCAL_OK) return status;
    return Guarded([&]() -> int {
        const std::vector<cncal::SolarTerm> all = cncal::SolarTermsOfYear(year, *source);
        for (std::size_t i = 0; i < all.size() && i < capacity; ++i) {
            cncal_solar_term& out = terms[i];
            out = cncal_solar_term{};
            out.index = all[i].index;
            CopyName(all[i].name, out.name);
            out.date = FromCivil(all[i].date);
            out.hour = all[i].hour;
            out.minute = all[i].minute;
        }
        return SizeOf(all.size());
    });
}

int cncal_solar_term_on_day(cncal_date date, int reckoning, cncal_solar_term* term) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!term || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
        const std::optional<cncal::SolarTerm> found = cncal::SolarTermOnDay(ToCivil(date), *source);
        if (!found) return 0;
        *term = cncal_solar_term{};
        term->index = found->index;
        CopyName(found->name, term->name);
        term->date = FromCivil(found->date);
        term->hour = found->hour;
        term->minute = found->minute;
        return 1;
    });
}

int cncal_solar_term_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<std::string> name = cncal::SolarTermName(index);
        return name ? WriteText(*name, buffer, size) : CNCAL_E_INDEX;
    });
}

int cncal_sexagenary_of(cncal_date date, int reckoning, cncal_sexagenary* names) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    if (!names || !source) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
        const std::optional<cncal::Sexagenary> gz = cncal::SexagenaryOf(ToCivil(date), *source);
        if (!gz) return CNCAL_E_INTERNAL;
        *names = cncal_sexagenary{};
        names->year = gz->year;
        names->month = gz->month;
        names->day = gz->day;
        names->lunar_year = gz->lunarYear;
        names->animal = gz->animal;
        CopyName(gz->yearName, names->year_name);
        CopyName(gz->monthName, names->month_name);
        CopyName(gz->dayName, names->day_name);
        CopyName(gz->lunarYearName, names->lunar_year_name);
        CopyName(gz->animalName, names->animal_name);
        return CNCAL_OK;
    });
}

int cncal_sexagenary_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<std::string> name = cncal::SexagenaryName(index);
        return name ? WriteText(*name, buffer, size) : CNCAL_E_INDEX;
    });
}

int cncal_animal_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<std::string> name = cncal::AnimalName(index);
        return name ? WriteText(*name, buffer, size) : CNCAL_E_INDEX;
    });
}

int cncal_constellation(cncal_date date) {
    if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
    return Guarded([&]() -> int { return cncal::ConstellationIndex(ToCivil(date)).value_or(CNCAL_E_INTERNAL); });
}

int cncal_constellation_name(int index, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const std::optional<std::string> name = cncal::ConstellationName(index);
        return name ? WriteText(*name, buffer, size) : CNCAL_E_INDEX;
    });
}

int cncal_gregorian_festival(cncal_date date, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
        return WriteText(cncal::GregorianFestival(ToCivil(date)).value_or(std::string()), buffer,
                         size);
    });
}

int cncal_lunar_festival(cncal_date date, int reckoning, char* buffer, std::size_t size) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    return TextResult(buffer, size, [&]() -> int {
        if (!source) return CNCAL_E_ARGUMENT;
        if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
        return WriteText(cncal::LunarFestival(ToCivil(date), *source).value_or(std::string()),
                         buffer, size);
    });
}

int cncal_era_text(int year, char* buffer, std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        if (const int status = CheckCalendarYear(year); status != CNCAL_OK) return status;
        return WriteText(cncal::EraText(year).value_or(std::string()), buffer, size);
    });
}

int cncal_almanac_text(cncal_date date, int reckoning, int field, char* buffer, std::size_t size) {
    const std::optional<cncal::Reckoning> source = ReckoningOf(reckoning);
    return TextResult(buffer, size, [&]() -> int {
        if (!source || field < 0 || field >= CNCAL_ALMANAC_FIELD_COUNT) return CNCAL_E_ARGUMENT;
        if (const int status = CheckCalendarDate(ToCivil(date)); status != CNCAL_OK) return status;
        const std::optional<std::string> text = AlmanacField(ToCivil(date), *source, field);
        return text ? WriteText(*text, buffer, size) : CNCAL_E_INTERNAL;
    });
}

int cncal_region_of_code(const char* code) {
    if (!code) return CNCAL_E_ARGUMENT;
    const std::optional<cncal::HolidayRegion> region = cncal::HolidayRegionOfCode(code);
    return region ? RegionCode(*region) : CNCAL_E_ARGUMENT;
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
    if (!schedule || !known || (!files && count != 0)) return CNCAL_E_ARGUMENT;
    *schedule = nullptr;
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

void cncal_schedule_free(cncal_schedule* schedule) { delete schedule; }

int cncal_official_day_of(const cncal_schedule* schedule, cncal_date date, cncal_official_day* day) {
    if (!day) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        const cncal::CivilDate civil = ToCivil(date);
        if (const int status = CheckDateIn(civil, kFirstScheduleYear, kLastScheduleYear);
            status != CNCAL_OK)
            return status;
        const std::optional<cncal::OfficialMark> mark = ScheduleOf(schedule).Lookup(civil);
        FillOfficial(mark, *day);
        return mark ? 1 : 0;
    });
}

int cncal_official_holiday(const cncal_schedule* schedule, cncal_date date, char* buffer,
                           std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const cncal::CivilDate civil = ToCivil(date);
        if (const int status = CheckDateIn(civil, kFirstScheduleYear, kLastScheduleYear);
            status != CNCAL_OK)
            return status;
        const std::optional<cncal::OfficialMark> mark = ScheduleOf(schedule).Lookup(civil);
        return WriteText(mark ? mark->holiday : std::string(), buffer, size);
    });
}

int cncal_official_description(const cncal_schedule* schedule, cncal_date date, char* buffer,
                               std::size_t size) {
    return TextResult(buffer, size, [&]() -> int {
        const cncal::CivilDate civil = ToCivil(date);
        if (const int status = CheckDateIn(civil, kFirstScheduleYear, kLastScheduleYear);
            status != CNCAL_OK)
            return status;
        const std::optional<cncal::OfficialMark> mark = ScheduleOf(schedule).Lookup(civil);
        return WriteText(mark ? mark->description : std::string(), buffer, size);
    });
}

int cncal_is_workday(const cncal_schedule* schedule, cncal_date date) {
    return Guarded([&]() -> int {
        const cncal::CivilDate civil = ToCivil(date);
        if (const int status = CheckDateIn(civil, kFirstScheduleYear, kLastScheduleYear);
            status != CNCAL_OK)
            return status;
        return ScheduleOf(schedule).IsWorkday(civil) ? 1 : 0;
    });
}

int cncal_workdays_between(const cncal_schedule* schedule, cncal_date from, cncal_date to,
                           cncal_workday_count* result) {
    if (!result) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        for (const cncal_date each : {from, to})
            if (const int status = CheckDateIn(ToCivil(each), kFirstScheduleYear, kLastScheduleYear);
                status != CNCAL_OK)
                return status;
        const std::optional<cncal::WorkdayCount> count =
            cncal::WorkdaysBetween(ScheduleOf(schedule), ToCivil(from), ToCivil(to));
        if (!count) return CNCAL_E_INTERNAL;
        *result = cncal_workday_count{count->workdays, SizeOf(count->plainYears.size()),
                                      SizeOf(count->statutoryYears.size())};
        return CNCAL_OK;
    });
}

int cncal_nth_workday(const cncal_schedule* schedule, cncal_date date, long long n,
                      cncal_workday_step* result) {
    if (!result) return CNCAL_E_ARGUMENT;
    return Guarded([&]() -> int {
        const cncal::CivilDate civil = ToCivil(date);
        if (const int status = CheckDateIn(civil, kFirstScheduleYear, kLastScheduleYear);
            status != CNCAL_OK)
            return status;
        const std::optional<cncal::NthWorkdayResult> step =
            cncal::NthWorkday(ScheduleOf(schedule), civil, n);
        if (!step) return CNCAL_E_YEAR_RANGE;  // the date was checked: the answer left the years
        *result = cncal_workday_step{FromCivil(step->date), SizeOf(step->plainYears.size()),
                                     SizeOf(step->statutoryYears.size())};
        return CNCAL_OK;
    });
}

}  // extern "C"
