// The Python module cncal: lunar dates, solar terms, the texts of a day and the official working
// days, over the public library (include/cncal/).
//
// Days cross the boundary by their Julian Day Number. A datetime.date is proleptic Gregorian;
// the library's civil calendar is Julian up to 1582-10-04, so a datetime.date is turned into
// the civil date of the same day (datetime.date(1582, 10, 14) is the civil 1582-10-04), and
// every day the module gives back is a datetime.date of that day. A tuple (y, m, d) is read as
// a civil date, as the library writes it. Failures are ValueError with the reason, TypeError for
// an argument of the wrong type.
#include <Python.h>
// After Python.h, as the C API asks.
#include <cncal/cncal.h>
#include <datetime.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace {

// datetime.date(1, 1, 1).toordinal() is 1; that day's Julian Day Number is 1721426.
constexpr std::int64_t kOrdinalToJulianDay = 1721425;
// The years of the official schedules, wider than the calendar's.
constexpr int kFirstScheduleYear = 1;
constexpr int kLastScheduleYear = 9999;

// The module's types, made once at import and kept for the life of the process (never
// destroyed: Python may be finalising when static destructors run).
struct Types {
    py::object civilDate, lunarDate, lunarTexts, solarTerm, ganzhi, almanac, official, day;
    py::object utc8;             // datetime.timezone(datetime.timedelta(hours=8))
    py::object scheduleWarning;  // cncal.ScheduleWarning
};
Types* types = nullptr;

[[noreturn]] void Refuse(const std::string& message) {
    throw py::value_error(message);
}

// "what: the library's reason (detail)".
[[noreturn]] void Refuse(const std::string& what, cncal::Error reason,
                         const std::string& detail = {}) {
    std::string message = what + ": " + std::string(cncal::ErrorText(reason));
    if (!detail.empty()) message += " (" + detail + ")";
    Refuse(message);
}

std::string Text(cncal::CivilDate date) {
    char buffer[48];
    std::snprintf(
        buffer, sizeof buffer, "%s%04lld-%02d-%02d", date.year < 0 ? "-" : "",
        date.year < 0 ? -static_cast<long long>(date.year) : static_cast<long long>(date.year),
        date.month, date.day);
    return buffer;
}

std::string Years(int first, int last) {
    return "the years " + std::to_string(first) + ".." + std::to_string(last);
}

// A Python int as a C int; ValueError for one no int holds (which is no year, month or day).
int IntField(py::handle value, const char* what) {
    if (!PyLong_Check(value.ptr()))
        throw py::type_error(std::string(what) + " must be an int, not " +
                             std::string(py::str(py::type::handle_of(value).attr("__name__"))));
    int overflow = 0;
    const long long n = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0 || n < INT_MIN || n > INT_MAX)
        Refuse(std::string(what) + " " + std::string(py::str(value)) + " is out of range");
    return static_cast<int>(n);
}

// The answer of a library query, or ValueError with its reason.
template <typename T>
T Answer(cncal::Result<T> result, const std::string& what) {
    if (!result) Refuse(what, result.error());
    return std::move(*result);
}

// Refuses (year, month, day) with the library's reason and what is wrong with it, unless it is
// a civil date.
void RequireCivilDate(cncal::CivilDate date) {
    if (date.year == 0)
        Refuse(Text(date), cncal::Error::InvalidDate, "there is no year 0; 1 BC is -1");
    if (date.month < 1 || date.month > 12)
        Refuse(Text(date), cncal::Error::InvalidDate,
               "month " + std::to_string(date.month) + "; months are 1..12");
    if (cncal::InReformGap(date))
        Refuse(Text(date), cncal::Error::ReformGap, "1582-10-04 is followed by 1582-10-15");
    const int last = cncal::CivilLastDayOfMonth(date.year, date.month);
    if (date.day < 1 || date.day > last) {
        const std::string month = Text(date).substr(0, Text(date).size() - 3);
        Refuse(Text(date), cncal::Error::InvalidDate,
               month + " has " + std::to_string(last) + " days");
    }
}

void RequireYears(cncal::CivilDate date, int first, int last) {
    if (date.year < first || date.year > last)
        Refuse(Text(date), cncal::Error::YearOutOfRange, Years(first, last));
}

// A day given as a datetime.date (proleptic Gregorian, so turned into the civil date of the
// same day) or as a tuple (year, month, day) of the civil calendar.
cncal::CivilDate CivilOf(py::handle value) {
    if (PyDate_Check(value.ptr())) {  // datetime.datetime too: its date is taken
        const cncal::GregorianDate gregorian{PyDateTime_GET_YEAR(value.ptr()),
                                             PyDateTime_GET_MONTH(value.ptr()),
                                             PyDateTime_GET_DAY(value.ptr())};
        return cncal::CivilFromJulianDay(cncal::JulianDayFromGregorian(gregorian));
    }
    if (!PyTuple_Check(value.ptr()) || PyTuple_GET_SIZE(value.ptr()) != 3)
        throw py::type_error("a day is a datetime.date or a tuple (year, month, day), not " +
                             std::string(py::str(py::repr(value))));
    const py::tuple fields = py::reinterpret_borrow<py::tuple>(value);
    const cncal::CivilDate date{IntField(fields[0], "year"), IntField(fields[1], "month"),
                                IntField(fields[2], "day")};
    RequireCivilDate(date);
    return date;
}

// The day of a calendar function: a civil date of the years 1..2100.
cncal::CivilDate CalendarDay(py::handle value) {
    const cncal::CivilDate date = CivilOf(value);
    RequireYears(date, cncal::kFirstYear, cncal::kLastYear);
    return date;
}

// The day of a schedule function: a civil date of the years 1..9999.
cncal::CivilDate ScheduleDay(py::handle value) {
    const cncal::CivilDate date = CivilOf(value);
    RequireYears(date, kFirstScheduleYear, kLastScheduleYear);
    return date;
}

// A civil date -> the datetime.date of that day (proleptic Gregorian).
py::object PyDateOf(cncal::CivilDate date) {
    const cncal::GregorianDate g = cncal::GregorianFromJulianDay(cncal::JulianDayNumber(date));
    // datetime.date starts at the Gregorian 0001-01-01, the civil 0001-01-03.
    if (g.year < 1 || g.year > 9999)
        Refuse(Text(date) + ": before datetime.date.min, the civil 0001-01-03");
    PyObject* made = PyDate_FromDate(g.year, g.month, g.day);
    if (!made) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(made);
}

cncal::Reckoning ReckoningOf(std::string_view name) {
    if (name == "ephemeris") return cncal::Reckoning::Ephemeris;
    if (name == "formula") return cncal::Reckoning::Formula;
    Refuse("reckoning must be 'ephemeris' or 'formula', not '" + std::string(name) + "'");
}

cncal::HolidaySchedule ScheduleOf(std::string_view region) {
    const cncal::Result<cncal::HolidayRegion> known = cncal::HolidayRegionOfCodeOrError(region);
    if (!known)
        Refuse("region '" + std::string(region) + "'", known.error(),
               "the regions are 'cn', 'tw', 'hk' and 'mo'");
    return cncal::HolidaySchedule::BuiltIn(*known);
}

py::object NoneOr(const std::optional<std::string>& text) {
    if (!text) return py::none();
    return py::str(*text);
}

py::tuple TupleOf(const std::vector<std::string>& texts) {
    py::tuple out(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) out[i] = py::str(texts[i]);
    return out;
}

py::object LunarOf(const cncal::LunarDate& lunar, const cncal::Sexagenary& gz) {
    const std::string month =
        Answer(cncal::LunarMonthNameOrError(lunar.month, lunar.leap), "lunar month");
    const std::string day = Answer(cncal::LunarDayNameOrError(lunar.day), "lunar day");
    py::object texts = types->lunarTexts(gz.lunarYearName, gz.animalName, month, day,
                                         gz.lunarYearName + "年" + month + day);
    return types->lunarDate(lunar.year, lunar.month, lunar.day, lunar.leap, texts);
}

py::object MomentOf(const cncal::SolarTerm& term) {
    const cncal::GregorianDate g = cncal::GregorianFromJulianDay(cncal::JulianDayNumber(term.date));
    if (g.year < 1) Refuse(Text(term.date) + ": before datetime.date.min, the civil 0001-01-03");
    PyObject* made =
        PyDateTimeAPI->DateTime_FromDateAndTime(g.year, g.month, g.day, term.hour, term.minute, 0,
                                                0, types->utc8.ptr(), PyDateTimeAPI->DateTimeType);
    if (!made) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(made);
}

py::object SolarTermOf(const cncal::SolarTerm& term) {
    return types->solarTerm(term.index, term.name, MomentOf(term));
}

// ---------------------------------------------------------------------------------------------
// The functions
// ---------------------------------------------------------------------------------------------

py::object ToLunar(py::handle value, std::string_view reckoningName) {
    const cncal::Reckoning reckoning = ReckoningOf(reckoningName);
    const cncal::CivilDate date = CalendarDay(value);
    return LunarOf(Answer(cncal::SolarToLunarOrError(date, reckoning), Text(date)),
                   Answer(cncal::SexagenaryOfOrError(date, reckoning), Text(date)));
}

py::object ToCivil(int year, int month, int day, bool leap, std::string_view reckoningName) {
    const cncal::Reckoning reckoning = ReckoningOf(reckoningName);
    const std::string what = "lunar " + std::to_string(year) + (leap ? " leap " : " ") +
                             std::to_string(month) + " " + std::to_string(day);
    const cncal::Result<cncal::CivilDate> civil =
        cncal::LunarToSolarOrError(cncal::LunarDate{year, month, day, leap}, reckoning);
    if (civil) return PyDateOf(*civil);
    std::string detail;
    switch (civil.error()) {
        case cncal::Error::InvalidLunarDate:
            detail =
                year == 0 ? "there is no lunar year 0; 1 BC is -1" : "months are 1..12, days 1..30";
            break;
        case cncal::Error::NoLeapMonth:
            if (const std::optional<int> has = cncal::LeapMonthOf(year))
                detail = "the leap month of " + std::to_string(year) + " follows month " +
                         std::to_string(*has);
            else
                detail = std::to_string(year) + " has no leap month";
            break;
        case cncal::Error::NoThirtiethDay:
            detail = "month " + std::to_string(month) + " of lunar year " + std::to_string(year) +
                     " has 29 days";
            break;
        case cncal::Error::YearOutOfRange:
            detail = "its day lies outside the civil years 1..2100";
            break;
        default:
            break;
    }
    Refuse(what, civil.error(), detail);
}

py::object CivilTuple(py::handle value) {
    const cncal::CivilDate date = CivilOf(value);
    return types->civilDate(date.year, date.month, date.day);
}

py::list SolarTerms(int year, std::string_view reckoningName) {
    const cncal::Reckoning reckoning = ReckoningOf(reckoningName);
    const std::string what = "year " + std::to_string(year);
    const cncal::Result<std::vector<cncal::SolarTerm>> terms =
        cncal::SolarTermsOfYearOrError(year, reckoning);
    if (!terms) Refuse(what, terms.error(), Years(cncal::kFirstYear, cncal::kLastYear));
    py::list out;
    for (const cncal::SolarTerm& term : *terms) out.append(SolarTermOf(term));
    return out;
}

py::object LeapMonth(int year) {
    const cncal::Result<int> month = cncal::LeapMonthOfOrError(year);
    if (month) return py::int_(*month);
    if (month.error() == cncal::Error::NotFound) return py::none();
    Refuse("year " + std::to_string(year), month.error(),
           Years(cncal::kFirstYear, cncal::kLastYear));
}

const char* KindName(cncal::DayKind kind) {
    switch (kind) {
        case cncal::DayKind::Work:
            return "work";
        case cncal::DayKind::Statutory:
            return "statutory";
        case cncal::DayKind::Off:
            break;
    }
    return "off";
}

py::object AlmanacTuple(cncal::CivilDate date, cncal::Reckoning reckoning) {
    const cncal::Almanac a = Answer(cncal::AlmanacOfOrError(date, reckoning), Text(date));
    const cncal::AlmanacJudgement j =
        Answer(cncal::JudgementOfOrError(date, reckoning), Text(date));
    std::vector<std::string> suitable, unsuitable, auspicious, inauspicious;
    for (const cncal::AlmanacItem& item : j.suitable) suitable.push_back(item.activity);
    for (const cncal::AlmanacItem& item : j.unsuitable) unsuitable.push_back(item.activity);
    for (const cncal::AlmanacSpirit& spirit : j.spirits)
        (spirit.auspicious ? auspicious : inauspicious).push_back(spirit.name);
    return types->almanac(a.nayin, a.dayOfficer, a.mansion, a.clashDay, a.clashAnimal, a.sha,
                          a.pengzu, a.fetalGod, a.xiShen, a.fuShen, a.caiShen, NoneOr(a.fu),
                          NoneOr(a.shujiu), j.zhishen, j.huangdao, TupleOf(suitable),
                          TupleOf(unsuitable), TupleOf(auspicious), TupleOf(inauspicious),
                          NoneOr(j.verdict));
}

py::object Day(py::handle value, std::string_view reckoningName, std::string_view region) {
    const cncal::Reckoning reckoning = ReckoningOf(reckoningName);
    const cncal::HolidaySchedule schedule = ScheduleOf(region);
    const cncal::CivilDate date = CalendarDay(value);
    const cncal::LunarDate lunar = Answer(cncal::SolarToLunarOrError(date, reckoning), Text(date));
    const cncal::Sexagenary gz = Answer(cncal::SexagenaryOfOrError(date, reckoning), Text(date));
    const int sign = Answer(cncal::ConstellationIndexOrError(date), Text(date));

    static constexpr const char* kWeekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                                "星期四", "星期五", "星期六"};
    std::vector<std::string> festivals;
    if (std::optional<std::string> f = cncal::GregorianFestival(date)) festivals.push_back(*f);
    if (std::optional<std::string> f = cncal::LunarFestival(date, reckoning))
        festivals.push_back(*f);
    const std::optional<cncal::SolarTerm> term = cncal::SolarTermOnDay(date, reckoning);
    py::object official = py::none();
    if (const std::optional<cncal::OfficialMark> mark = schedule.Lookup(date))
        official =
            types->official(KindName(mark->kind), mark->holiday, mark->badge, mark->description);
    // datetime.date cannot hold the civil 0001-01-01 and 0001-01-02.
    const bool datable = cncal::JulianDayNumber(date) >= kOrdinalToJulianDay + 1;
    return types->day(datable ? PyDateOf(date) : py::none(),
                      types->civilDate(date.year, date.month, date.day),
                      kWeekdays[cncal::CivilWeekday(date)], LunarOf(lunar, gz),
                      types->ganzhi(gz.yearName, gz.monthName, gz.dayName), gz.animalName,
                      Answer(cncal::ConstellationNameOrError(sign), Text(date)),
                      term ? SolarTermOf(*term) : py::none(), TupleOf(festivals),
                      NoneOr(cncal::EraText(date.year)), AlmanacTuple(date, reckoning), official);
}

bool IsWorkday(py::handle value, std::string_view region) {
    const cncal::HolidaySchedule schedule = ScheduleOf(region);
    const cncal::CivilDate date = ScheduleDay(value);
    return Answer(schedule.IsWorkdayOrError(date), Text(date));
}

// Says which years were counted without a published arrangement, as the cncal tool does on
// standard error.
void WarnOfYears(const std::vector<int>& plain, const std::vector<int>& statutory) {
    const auto list = [](const std::vector<int>& years) {
        std::string out;
        for (const int year : years) out += (out.empty() ? "" : ", ") + std::to_string(year);
        return out;
    };
    if (!statutory.empty()) {
        const std::string message = "the arrangement of " + list(statutory) +
                                    " is not published yet: counted Monday to Friday less the "
                                    "statutory days off, without make-up working days";
        if (PyErr_WarnEx(types->scheduleWarning.ptr(), message.c_str(), 2) != 0)
            throw py::error_already_set();
    }
    if (!plain.empty()) {
        const std::string message =
            "no official schedule for " + list(plain) + ": counted Monday to Friday";
        if (PyErr_WarnEx(types->scheduleWarning.ptr(), message.c_str(), 2) != 0)
            throw py::error_already_set();
    }
}

long long Workdays(py::handle from, py::handle to, std::string_view region) {
    const cncal::HolidaySchedule schedule = ScheduleOf(region);
    const cncal::CivilDate first = ScheduleDay(from);
    const cncal::CivilDate last = ScheduleDay(to);
    const cncal::WorkdayCount count = Answer(cncal::WorkdaysBetweenOrError(schedule, first, last),
                                             Text(first) + " to " + Text(last));
    WarnOfYears(count.plainYears, count.statutoryYears);
    return count.workdays;
}

py::object NextWorkday(py::handle value, long long n, std::string_view region) {
    const cncal::HolidaySchedule schedule = ScheduleOf(region);
    const cncal::CivilDate date = ScheduleDay(value);
    const cncal::Result<cncal::NthWorkdayResult> next = cncal::NthWorkdayOrError(schedule, date, n);
    if (!next)
        Refuse(Text(date), next.error(),
               "working day " + std::to_string(n) + " from it lies outside " +
                   Years(kFirstScheduleYear, kLastScheduleYear));
    WarnOfYears(next->plainYears, next->statutoryYears);
    return PyDateOf(next->date);
}

py::object NamedTuple(const char* name, const std::vector<const char*>& fields, const char* doc) {
    py::list names;
    for (const char* field : fields) names.append(field);
    py::object type = py::module_::import("collections")
                          .attr("namedtuple")(name, names, py::arg("module") = "cncal");
    type.attr("__doc__") = doc;
    return type;
}

}  // namespace

PYBIND11_MODULE(cncal, m) {
    PyDateTime_IMPORT;
    if (!PyDateTimeAPI) throw py::error_already_set();
    // Each docstring opens with its own signature, in Python's terms rather than pybind11's.
    py::options options;
    options.disable_function_signatures();

    m.doc() = R"(The Chinese calendar: lunar dates, the 24 solar terms with their moments,
sexagenary names, festivals, reign eras, the almanac (黄历) and the official working days.

Days: a datetime.date is proleptic Gregorian, as Python's dates are; this calendar is Julian up
to 1582-10-04 and Gregorian from 1582-10-15, so a datetime.date is taken as the same day (by the
Julian Day Number): datetime.date(1582, 10, 14) is the civil 1582-10-04. A tuple (year, month,
day) is a civil date as the calendar writes it (Julian before the reform, 1582-10-05 to
1582-10-14 do not exist, -1 is 1 BC). Every day given back is a datetime.date of that day;
civil() writes a day as the civil calendar does.

The calendar covers the civil years 1 to 2100; the official schedules the years 1 to 9999.
Texts are in simplified characters. A day or a year outside the range, a date that does not
exist and a lunar month the year does not have raise ValueError with the reason; an argument of
the wrong type raises TypeError.)";

    py::module_ datetime = py::module_::import("datetime");
    types = new Types;
    types->utc8 = datetime.attr("timezone")(datetime.attr("timedelta")(py::arg("hours") = 8));
    types->civilDate = NamedTuple("CivilDate", {"year", "month", "day"},
                                  "A day as the civil calendar writes it: Julian up to "
                                  "1582-10-04, Gregorian from 1582-10-15.");
    types->lunarTexts = NamedTuple(
        "LunarTexts", {"year", "animal", "month", "day", "text"},
        "The lunar date in words: the lunar year's sexagenary name ('甲辰') and animal ('龙'), "
        "the month ('正月', '闰二月'), the day ('初一') and all of it ('甲辰年正月初一').");
    types->lunarDate = NamedTuple(
        "LunarDate", {"year", "month", "day", "leap", "texts"},
        "A lunar date: year (-1 for the one that ends in AD 1), month 1..12, day 1..30, leap "
        "(a leap month carries the number of the month it follows) and its LunarTexts.");
    types->solarTerm = NamedTuple(
        "SolarTerm", {"index", "name", "moment"},
        "A solar term: index 0 (小寒) .. 23 (冬至) in the order of the civil year, its name and "
        "its moment as a datetime in UTC+8 (cncal.UTC8), to the minute.");
    types->ganzhi = NamedTuple("Ganzhi", {"year", "month", "day"},
                               "The sexagenary names of a day: the year by 立春, the month by "
                               "the 节 terms, the day.");
    types->almanac = NamedTuple(
        "Almanac",
        {"nayin",
         "day_officer",
         "mansion",
         "clash_day",
         "clash_animal",
         "sha",
         "pengzu",
         "fetal_god",
         "xi_shen",
         "fu_shen",
         "cai_shen",
         "fu",
         "shujiu",
         "zhishen",
         "huangdao",
         "suitable",
         "unsuitable",
         "auspicious_spirits",
         "inauspicious_spirits",
         "verdict"},
        "The almanac (黄历) of a day: 纳音, 建除, 星宿, the clashing day and animal, 煞, 彭祖百忌, "
        "胎神, the directions of 喜神, 福神 and 财神, the place in 三伏 and 数九 (None on other "
        "days), and the judgements after the 协纪辨方书: 值神 with huangdao (黄道 True, 黑道 "
        "False), 宜 and 忌 (tuples of activities), 吉神 and 凶神, and the day's verdict (None "
        "when the book has none).");
    types->official = NamedTuple(
        "Official", {"kind", "holiday", "badge", "description"},
        "What the official schedule says of a day: kind 'off', 'work' (a make-up working day) "
        "or 'statutory' (a mainland statutory day of a year whose arrangement is not published), "
        "the holiday, the badge ('休', '班', '法', '假') and the description "
        "('春节假期 第1天，共8天').");
    types->day = NamedTuple(
        "Day",
        {"date", "civil", "weekday", "lunar", "ganzhi", "animal", "constellation", "solar_term",
         "festivals", "era", "almanac", "official"},
        "Every text of one day: the datetime.date (None for the civil 0001-01-01 and 0001-01-02, "
        "which datetime.date cannot hold), the CivilDate, the weekday ('星期六'), the "
        "LunarDate, the Ganzhi names, the lunar year's animal, the zodiac sign ('宝瓶'), the "
        "SolarTerm whose moment falls on the day (or None), the festivals (Western first, then "
        "lunar), the reign-era text (None from 1949), the Almanac and the Official mark (None "
        "for an ordinary day).");
    types->scheduleWarning = py::reinterpret_steal<py::object>(
        PyErr_NewExceptionWithDoc("cncal.ScheduleWarning",
                                  "A working-day count or step passed years without a published "
                                  "arrangement, counted Monday to Friday (less the statutory "
                                  "days where the law gives them).",
                                  PyExc_UserWarning, nullptr));
    if (!types->scheduleWarning) throw py::error_already_set();
    for (const auto& [name, type] : {std::pair{"CivilDate", types->civilDate},
                                     {"LunarDate", types->lunarDate},
                                     {"LunarTexts", types->lunarTexts},
                                     {"SolarTerm", types->solarTerm},
                                     {"Ganzhi", types->ganzhi},
                                     {"Almanac", types->almanac},
                                     {"Official", types->official},
                                     {"Day", types->day},
                                     {"ScheduleWarning", types->scheduleWarning}})
        m.attr(name) = type;
    m.attr("UTC8") = types->utc8;
    m.attr("FIRST_YEAR") = cncal::kFirstYear;
    m.attr("LAST_YEAR") = cncal::kLastYear;
    m.attr("__version__") = cncal::LibraryVersion();

    m.def("to_lunar", &ToLunar, py::arg("date"), py::arg("reckoning") = "ephemeris",
          R"(to_lunar(date, reckoning='ephemeris') -> LunarDate

The lunar date of a day of the years 1..2100. date is a datetime.date (proleptic Gregorian: before
1582-10-15 it is the same day of the Julian civil calendar, found by the Julian Day Number) or a
tuple (year, month, day) of the civil calendar (Julian up to 1582-10-04). reckoning 'formula'
takes the moments of the new moons and solar terms from the formulas in every year.

>>> cncal.to_lunar(datetime.date(2024, 2, 10))
LunarDate(year=2024, month=1, day=1, leap=False, texts=LunarTexts(year='甲辰', animal='龙', month='正月', day='初一', text='甲辰年正月初一'))

ValueError for a day that does not exist or lies outside the years 1..2100.)");
    m.def("to_civil", &ToCivil, py::arg("year"), py::arg("month"), py::arg("day"),
          py::arg("leap") = false, py::arg("reckoning") = "ephemeris",
          R"(to_civil(year, month, day, leap=False, reckoning='ephemeris') -> datetime.date

The day of a lunar date: lunar year (-1 for the one that ends in AD 1, no year 0), month 1..12,
day 1..30, leap for the leap month that follows month. The answer is a datetime.date, proleptic
Gregorian: before 1582-10-15 it is the same day as the Julian civil date (civil() writes that).

>>> cncal.to_civil(2023, 2, 1, leap=True)
datetime.date(2023, 3, 22)

ValueError when the year has no such leap month, the month has no day 30, or the day falls
outside the civil years 1..2100 (or before datetime.date.min, the civil 0001-01-03).)");
    m.def("civil", &CivilTuple, py::arg("date"),
          R"(civil(date) -> CivilDate

A day as the civil calendar writes it (Julian up to 1582-10-04, Gregorian from 1582-10-15):
civil(datetime.date(1582, 10, 14)) is CivilDate(year=1582, month=10, day=4). A tuple is checked
and given back. ValueError for a tuple that is no civil date.)");
    m.def("solar_terms", &SolarTerms, py::arg("year"), py::arg("reckoning") = "ephemeris",
          R"(solar_terms(year, reckoning='ephemeris') -> list[SolarTerm]

The 24 solar terms of a civil year 1..2100, from 小寒 to 冬至, each with its moment as a
timezone-aware datetime in UTC+8 (cncal.UTC8), to the minute. Before 1583 the moments are Julian
civil days turned into datetime's proleptic Gregorian days (the year's 小寒 may then fall in
December of the year before).

ValueError for a year outside 1..2100.)");
    m.def("leap_month", &LeapMonth, py::arg("year"),
          R"(leap_month(year) -> int | None

The month 1..12 after which the lunar year's leap month comes, None for a year without one.
ValueError for a year outside 1..2100.)");
    m.def("day", &Day, py::arg("date"), py::arg("reckoning") = "ephemeris",
          py::arg("region") = "cn",
          R"(day(date, reckoning='ephemeris', region='cn') -> Day

Every text of a day of the years 1..2100: lunar date, sexagenary names, animal, zodiac sign,
solar term, festivals, reign era, the almanac with its judgements, and the official mark of the
region's schedule ('cn', 'tw', 'hk' or 'mo'). date as for to_lunar.

ValueError for a day that does not exist or lies outside the years 1..2100.)");
    m.def("is_workday", &IsWorkday, py::arg("date"), py::arg("region") = "cn",
          R"(is_workday(date, region='cn') -> bool

True for a working day of the region's official schedule: a make-up working day (班), or a
Monday to Friday that is not a day off. A year that no schedule covers counts Monday to Friday.
date as for to_lunar, in the years 1..9999; ValueError outside them.)");
    m.def("workdays", &Workdays, py::arg("start"), py::arg("end"), py::arg("region") = "cn",
          R"(workdays(start, end, region='cn') -> int

The working days from start to end, both included (negated when start comes after end), by the
region's official schedule. Years without a published arrangement are counted Monday to Friday
(less the statutory days of a mainland year whose notice is not out), with a ScheduleWarning.

>>> cncal.workdays(datetime.date(2024, 1, 1), datetime.date(2024, 12, 31))
251

Days as for to_lunar, in the years 1..9999; ValueError outside them.)");
    m.def("next_workday", &NextWorkday, py::arg("date"), py::arg("n") = 1, py::arg("region") = "cn",
          R"(next_workday(date, n=1, region='cn') -> datetime.date

The n-th working day after date (before it for a negative n; date itself for 0), by the region's
official schedule, with a ScheduleWarning as for workdays.

>>> cncal.next_workday(datetime.date(2024, 9, 30))
datetime.date(2024, 10, 8)

date as for to_lunar, in the years 1..9999; ValueError when it or the answer lies outside them.)");
}
