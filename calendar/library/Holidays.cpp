// The official holidays through the day information's schedules.
#include "cncal/Holidays.h"

#include <vector>

#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

namespace holidays = ChnCalendarUse::holidays;
using libcncal::DateError;
using libcncal::DateResult;

struct HolidaySchedule::Impl {
    holidays::Schedule schedule;
};

namespace {

// What a moved-from schedule reads: no year covered, no day marked.
const HolidaySchedule::Impl& EmptySchedule() {
    static const HolidaySchedule::Impl empty{};
    return empty;
}

holidays::Region ToRegion(HolidayRegion region) noexcept {
    switch (region) {
        case HolidayRegion::Taiwan:
            return holidays::Region::Taiwan;
        case HolidayRegion::HongKong:
            return holidays::Region::HongKong;
        case HolidayRegion::Macau:
            return holidays::Region::Macau;
        case HolidayRegion::Mainland:
            break;
    }
    return holidays::Region::Mainland;
}

HolidayRegion FromRegion(holidays::Region region) noexcept {
    switch (region) {
        case holidays::Region::Taiwan:
            return HolidayRegion::Taiwan;
        case holidays::Region::HongKong:
            return HolidayRegion::HongKong;
        case holidays::Region::Macau:
            return HolidayRegion::Macau;
        case holidays::Region::Mainland:
            break;
    }
    return HolidayRegion::Mainland;
}

DayKind ToKind(holidays::DayKind kind) noexcept {
    switch (kind) {
        case holidays::DayKind::Work:
            return DayKind::Work;
        case holidays::DayKind::Statutory:
            return DayKind::Statutory;
        case holidays::DayKind::Off:
        case holidays::DayKind::None:
            break;
    }
    return DayKind::Off;
}

OfficialMark ToMark(const holidays::DayMark& mark) {
    OfficialMark out;
    out.kind = ToKind(mark.kind);
    out.holiday = mark.holiday;
    out.indexInRun = mark.indexInRun;
    out.runLength = mark.runLength;
    out.badge = std::string(holidays::BadgeOf(mark.kind, mark.region));
    out.description = holidays::DescribeDay(mark);
    out.year = mark.year;
    return out;
}

}  // namespace

const HolidaySchedule::Impl& HolidaySchedule::Days() const noexcept {
    return impl_ ? *impl_ : EmptySchedule();
}

// The years the schedules answer for.
constexpr int kFirstScheduleYear = 1;
constexpr int kLastScheduleYear = 9999;

std::optional<HolidayRegion> HolidayRegionOfCode(std::string_view code) noexcept {
    const std::optional<holidays::Region> region = holidays::RegionOfCode(code);
    if (!region) return std::nullopt;
    return FromRegion(*region);
}

Result<HolidayRegion> HolidayRegionOfCodeOrError(std::string_view code) noexcept {
    if (const std::optional<HolidayRegion> region = HolidayRegionOfCode(code)) return *region;
    return Error::Syntax;
}

HolidayRegion HolidayRegionOfLocale(std::string_view locale) noexcept {
    return FromRegion(holidays::RegionOfLocale(locale));
}

std::string HolidayRegionName(HolidayRegion region) {
    return std::string(holidays::RegionName(ToRegion(region)));
}

std::string_view HolidayRegionCode(HolidayRegion region) noexcept {
    return holidays::RegionCode(ToRegion(region));
}

HolidaySchedule HolidaySchedule::BuiltIn(HolidayRegion region) {
    // The day information builds each region's schedule once; the handle shares it without a
    // copy.
    static const std::vector<std::shared_ptr<const Impl>> builtIn = [] {
        std::vector<std::shared_ptr<const Impl>> all;
        for (const holidays::Region each : holidays::kRegions)
            all.push_back(std::make_shared<const Impl>(Impl{holidays::BuiltIn(each)}));
        return all;
    }();
    return HolidaySchedule(builtIn[static_cast<std::size_t>(ToRegion(region))]);
}

HolidayRegion HolidaySchedule::Region() const noexcept {
    return FromRegion(Days().schedule.region());
}

bool HolidaySchedule::IsStatutoryYear(int year) const noexcept {
    return Days().schedule.StatusOf(year) == holidays::YearStatus::Statutory;
}

std::optional<OfficialMark> HolidaySchedule::Lookup(CivilDate date) const {
    const std::optional<holidays::DayMark> mark = Days().schedule.Lookup(date);
    // An ordinary day is no mark at all.
    if (!mark || mark->kind == holidays::DayKind::None) return std::nullopt;
    return ToMark(*mark);
}

Result<OfficialMark> HolidaySchedule::LookupOrError(CivilDate date) const {
    return DateResult(Lookup(date), date, Error::NotFound, kFirstScheduleYear, kLastScheduleYear);
}

bool HolidaySchedule::IsWorkday(CivilDate date) const {
    return Days().schedule.IsWorkday(date.year, date.month, date.day);
}

Result<bool> HolidaySchedule::IsWorkdayOrError(CivilDate date) const {
    const Error error = DateError(date, kFirstScheduleYear, kLastScheduleYear);
    if (error != Error{}) return error;
    return IsWorkday(date);
}

bool HolidaySchedule::CoversYear(int year) const noexcept {
    return Days().schedule.CoversYear(year);
}

std::vector<int> HolidaySchedule::Years() const {
    return Days().schedule.Years();
}

HolidayLoadResult LoadHolidays(std::span<const std::string> userFiles, HolidayRegion region) {
    holidays::LoadResult loaded = holidays::LoadWithUserFiles(userFiles, ToRegion(region));
    std::vector<std::string> diagnostics;
    diagnostics.reserve(loaded.diagnostics.size());
    for (const holidays::Diagnostic& diagnostic : loaded.diagnostics)
        diagnostics.push_back(holidays::FormatDiagnostic(diagnostic));
    auto impl = std::make_shared<const HolidaySchedule::Impl>(
        HolidaySchedule::Impl{std::move(loaded.schedule)});
    return HolidayLoadResult{HolidaySchedule(std::move(impl)), std::move(diagnostics)};
}

HolidayLoadResult LoadHolidays(std::initializer_list<std::string> userFiles, HolidayRegion region) {
    return LoadHolidays(std::span<const std::string>(userFiles.begin(), userFiles.size()), region);
}

HolidayLoadResult LoadHolidays(std::string_view userFile, HolidayRegion region) {
    const std::string files[] = {std::string(userFile)};
    return LoadHolidays(std::span<const std::string>(files), region);
}

std::optional<std::string> DefaultHolidayFilePath() {
    std::string path = holidays::DefaultUserFilePath();
    if (path.empty()) return std::nullopt;
    return path;
}

std::optional<WorkdayCount> WorkdaysBetween(const HolidaySchedule& schedule, CivilDate from,
                                            CivilDate to) {
    std::optional<holidays::WorkdayCount> count =
        holidays::WorkdaysBetween(schedule.Days().schedule, from, to);
    if (!count) return std::nullopt;
    return WorkdayCount{count->workdays, std::move(count->plainYears),
                        std::move(count->statutoryYears)};
}

Result<WorkdayCount> WorkdaysBetweenOrError(const HolidaySchedule& schedule, CivilDate from,
                                            CivilDate to) {
    if (std::optional<WorkdayCount> count = WorkdaysBetween(schedule, from, to))
        return std::move(*count);
    const Error error = DateError(from, kFirstScheduleYear, kLastScheduleYear);
    if (error != Error{}) return error;
    return DateResult(std::optional<WorkdayCount>(), to, Error::YearOutOfRange, kFirstScheduleYear,
                      kLastScheduleYear);
}

std::optional<NthWorkdayResult> NthWorkday(const HolidaySchedule& schedule, CivilDate date,
                                           long long n) {
    std::optional<holidays::NthWorkdayResult> result =
        holidays::NthWorkday(schedule.Days().schedule, date, n);
    if (!result) return std::nullopt;
    return NthWorkdayResult{result->date, std::move(result->plainYears),
                            std::move(result->statutoryYears)};
}

Result<NthWorkdayResult> NthWorkdayOrError(const HolidaySchedule& schedule, CivilDate date,
                                           long long n) {
    // An existing date of the years whose answer is not: the answer leaves the years.
    return DateResult(NthWorkday(schedule, date, n), date, Error::YearOutOfRange,
                      kFirstScheduleYear, kLastScheduleYear);
}

CNCAL_END_NAMESPACE
