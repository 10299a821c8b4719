#include "tools/cncal/Render.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/MonthModel.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/Ics.h"
#include "tools/cncal/TextWidth.h"

namespace cli {
namespace {

namespace cc = CnCalendar;
namespace cu = ChnCalendarUse;
namespace hol = ChnCalendarUse::holidays;

// SGR sequences for the grid's colours (the calendar control's palette, approximately).
constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kRed = "\x1b[31m";           // weekends, first days of lunar months
constexpr std::string_view kGreen = "\x1b[32m";         // lunar days
constexpr std::string_view kOrange = "\x1b[38;5;208m";  // Gregorian and lunar festivals
constexpr std::string_view kBlue = "\x1b[38;5;63m";     // solar terms
constexpr std::string_view kReverse = "\x1b[7m";        // today
// The marks of official days off and make-up working days: 休 in the red of days of rest, 班
// in the terminal's own colour, bold, so that it reads on light and dark backgrounds alike.
constexpr std::string_view kDayOffMark = kRed;
constexpr std::string_view kWorkdayMark = kBold;

constexpr std::array<std::string_view, 7> kWeekdays{"日", "一", "二", "三", "四", "五", "六"};

std::string Paint(std::string_view text, std::string_view sgr, const GridStyle& style) {
    if (!style.color || sgr.empty() || text.empty()) return std::string(text);
    std::string out(sgr);
    out += text;
    out += kReset;
    return out;
}

// Text centred in a cell, with the colour applied to the text only, not to the blanks.
std::string Cell(std::string_view text, std::string_view sgr, const GridStyle& style) {
    const int spare = std::max(0, kCellWidth - DisplayWidth(text));
    std::string out(static_cast<std::size_t>(spare - spare / 2), ' ');
    out += Paint(text, sgr, style);
    out.append(static_cast<std::size_t>(spare / 2), ' ');
    return out;
}

// Joins cells with one blank and drops the blanks at the end of the line.
std::string Line(const std::array<std::string, 7>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ' ';
        out += cells[i].empty() ? std::string(kCellWidth, ' ') : cells[i];
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
    return out;
}

std::string_view LineColor(cu::LunarLineKind kind) {
    switch (kind) {
        case cu::LunarLineKind::LunarDay:
            return kGreen;
        case cu::LunarLineKind::LunarMonth:
            return kRed;
        case cu::LunarLineKind::Holiday:
            return kOrange;
        case cu::LunarLineKind::SolarTerm:
            return kBlue;
        case cu::LunarLineKind::CnHoliday:
            return kOrange;
        case cu::LunarLineKind::None:
            break;
    }
    return {};
}

// Text without its SGR colour sequences, for measuring.
std::string StripColor(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            const std::size_t end = text.find('m', i);
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string Number(long long value) {
    return std::to_string(value);
}

// "off", "work" and "statutory" as --date and dump write the kinds; empty for an ordinary day.
std::string_view OfficialKindText(hol::DayKind kind) {
    switch (kind) {
        case hol::DayKind::Off:
            return "off";
        case hol::DayKind::Work:
            return "work";
        case hol::DayKind::Statutory:
            return "statutory";
        case hol::DayKind::None:
            break;
    }
    return {};
}

// Days of rest are marked in their red; a working day in the terminal's own colour.
std::string_view MarkColor(hol::DayKind kind) {
    return kind == hol::DayKind::Work ? kWorkdayMark : kDayOffMark;
}

// The day number in its cell; a marked day carries its mark (休, 班, 法, 假) in the two columns
// right of the number, which are blank in every other cell, so that the numbers stay where
// they were and the columns keep their width.
std::string NumberCell(int day, const std::optional<hol::DayMark>& official,
                       std::string_view numberColor, const GridStyle& style) {
    const std::string number = Number(day);
    const std::string_view mark = official ? hol::BadgeOf(official->kind, official->region) : "";
    if (mark.empty()) return Cell(number, numberColor, style);
    // The blanks around the number as Cell places them; the mark takes those on the right.
    const int spare = std::max(0, kCellWidth - DisplayWidth(number));
    std::string out(static_cast<std::size_t>(spare - spare / 2), ' ');
    out += Paint(number, numberColor, style);
    out += Paint(mark, MarkColor(official->kind), style);
    out.append(static_cast<std::size_t>(std::max(0, spare / 2 - DisplayWidth(mark))), ' ');
    return out;
}

// Which marks a month or year shows, for its legend.
struct MarksShown {
    bool off = false;
    bool work = false;
    int statutoryYear = 0;  // the (last) year shown with statutory days only
    hol::Region region = hol::Region::Mainland;
    void Add(const std::optional<hol::DayMark>& mark) {
        if (!mark) return;
        off = off || mark->kind == hol::DayKind::Off;
        work = work || mark->kind == hol::DayKind::Work;
        if (mark->kind == hol::DayKind::Statutory) statutoryYear = mark->year;
        region = mark->region;
    }
};

// The line under a grid that explains its marks, in the region's words, centred like the
// title; empty without marks.
std::string Legend(const MarksShown& marks, const GridStyle& style) {
    if (!marks.off && !marks.work && marks.statutoryYear == 0) return {};
    std::string plain, painted;
    const auto add = [&](hol::DayKind kind, const std::string& meaning) {
        if (!plain.empty()) {
            plain += "  ";
            painted += "  ";
        }
        const std::string_view mark = hol::BadgeOf(kind, marks.region);
        plain += std::string(mark) + " = " + meaning;
        painted += Paint(mark, MarkColor(kind), style) + " = " + meaning;
    };
    const bool taiwan = marks.region == hol::Region::Taiwan;
    const bool publicHolidays =
        marks.region == hol::Region::HongKong || marks.region == hol::Region::Macau;
    if (marks.off) add(hol::DayKind::Off, publicHolidays ? "公眾假期" : "放假");
    if (marks.work) add(hol::DayKind::Work, taiwan ? "補行上班" : "补班（调休上班）");
    if (marks.statutoryYear != 0)
        add(hol::DayKind::Statutory,
            "法定假日（" + Number(marks.statutoryYear) + "年放假安排尚未发布）");
    const int spare = std::max(0, kGridWidth - DisplayWidth(plain));
    return std::string(static_cast<std::size_t>(spare / 2), ' ') + painted + "\n";
}

}  // namespace

std::string MonthTitle(const cu::MonthModel& month, cc::Reckoning reckoning) {
    const CivilDate first = month.Selected();
    const cu::MonthTitleInfo& info = month.Title();
    // The name beside the animal is the lunar year's, as the animal is: 2023-02 starts before
    // 立春 but after 春节, in 癸卯, the year of the rabbit. Without a lunar date the model has
    // neither, and the name is that of the year turning at 立春.
    const std::string yearName = info.yearName.empty()
                                     ? cc::SexagenaryName(cc::YearCycleIndexOfDate(
                                           first.year, first.month, first.day, reckoning))
                                     : info.yearName;
    std::string title = Number(first.year) + "年" + Number(first.month) + "月 " + yearName + "年";
    if (!info.animalYear.empty()) title += " " + info.animalYear;
    if (!info.eraText.empty()) title += " " + info.eraText;
    return title;
}

namespace {

// What the month grids of one view share: the month model (whose day information keeps its
// year and month texts from month to month) and the official days.
struct GridSource {
    explicit GridSource(const DayCalculator& days) : calculator(days), month(days.Reckoning()) {}
    const DayCalculator& calculator;
    cu::MonthModel month;
};

// The month grid without its legend; the marks it shows are added to `marks`.
std::string MonthGrid(int year, int month, GridSource& source, const GridStyle& style,
                      std::optional<CivilDate> today, MarksShown& marks) {
    // Shown on its first day, the model's title is the month's.
    source.month.Show({year, month, 1});
    const std::vector<cu::MonthDay>& days = source.month.Days();

    std::string out;
    std::string title = MonthTitle(source.month, source.month.Reckoning());
    // Before 1949 the era text already ends with the 民國 year (or the reign before it).
    if (style.minguoYears && source.month.Title().eraText.empty() && year >= 1912)
        title += " " + ChnScript::MinguoYearText(year);
    std::string centred = Center(title, kGridWidth);
    while (!centred.empty() && centred.back() == ' ') centred.pop_back();
    if (style.color) {
        const std::size_t lead = centred.find_first_not_of(' ');
        centred = centred.substr(0, lead) + Paint(centred.substr(lead), kBold, style);
    }
    out += centred + "\n";

    std::array<std::string, 7> header;
    for (std::size_t i = 0; i < 7; ++i)
        header[i] = Cell(kWeekdays[i], i == 0 || i == 6 ? kRed : std::string_view{}, style);
    out += Line(header);

    std::array<std::string, 7> numbers, lunar;
    const auto flush = [&] {
        out += Line(numbers);
        out += Line(lunar);
        numbers = {};
        lunar = {};
    };
    for (const cu::MonthDay& day : days) {
        const auto column = static_cast<std::size_t>(day.Column() - 1);  // 0 = Sunday
        const std::optional<hol::DayMark> official = source.calculator.OfficialDay(day.date);
        const hol::DayKind kind = official ? official->kind : hol::DayKind::None;
        // Red for days of rest: weekends, unless made working days, and official days off.
        const bool rest = kind == hol::DayKind::Off || kind == hol::DayKind::Statutory ||
                          ((column == 0 || column == 6) && kind != hol::DayKind::Work);
        std::string_view numberColor = rest ? kRed : std::string_view{};
        std::string number = NumberCell(day.date.day, official, numberColor, style);
        if (today && *today == day.date) {
            // Today in reverse video across the whole cell, keeping its colour.
            number = Paint(NumberCell(day.date.day, official, {}, GridStyle{}),
                           std::string(kReverse) + std::string(numberColor), style);
        }
        marks.Add(official);
        numbers[column] = number;
        lunar[column] = Cell(day.line, LineColor(day.lineKind), style);
        if (column == 6) flush();
    }
    if (days.back().Column() != cu::kMonthGridColumns) flush();
    return out;
}

}  // namespace

std::string RenderMonth(int year, int month, DayCalculator& calculator, const GridStyle& style,
                        std::optional<CivilDate> today) {
    MarksShown marks;
    GridSource source(calculator);
    std::string out = MonthGrid(year, month, source, style, today, marks);
    return out + Legend(marks, style);
}

int MonthsPerRow(int terminalColumns) noexcept {
    if (terminalColumns >= 3 * kGridWidth + 2 * kYearGap) return 3;
    if (terminalColumns >= 2 * kGridWidth + kYearGap) return 2;
    return 1;
}

std::string RenderYear(int year, DayCalculator& calculator, const GridStyle& style,
                       std::optional<CivilDate> today, int monthsPerRow) {
    monthsPerRow = std::clamp(monthsPerRow, 1, 3);
    std::string out;
    MarksShown marks;  // one legend for the year, under the last months
    GridSource source(calculator);
    for (int first = 1; first <= 12; first += monthsPerRow) {
        if (first > 1) out += '\n';
        std::vector<std::vector<std::string>> grids;  // lines of each month of the row
        std::size_t height = 0;
        for (int month = first; month < first + monthsPerRow && month <= 12; ++month) {
            std::vector<std::string> lines;
            const std::string grid = MonthGrid(year, month, source, style, today, marks);
            for (std::size_t start = 0; start < grid.size();) {
                const std::size_t end = grid.find('\n', start);
                lines.push_back(grid.substr(start, end - start));
                start = end + 1;
            }
            height = std::max(height, lines.size());
            grids.push_back(std::move(lines));
        }
        for (std::size_t row = 0; row < height; ++row) {
            std::string line;
            for (std::size_t g = 0; g < grids.size(); ++g) {
                const std::string piece = row < grids[g].size() ? grids[g][row] : std::string();
                if (g > 0) {
                    // Pad the month to its left to the full grid width, colour codes aside.
                    const int shown = DisplayWidth(StripColor(line));
                    const int target = static_cast<int>(g) * (kGridWidth + kYearGap);
                    line.append(static_cast<std::size_t>(std::max(0, target - shown)), ' ');
                }
                line += piece;
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
    }
    const std::string legend = Legend(marks, style);
    if (!legend.empty()) out += "\n" + legend;
    return out;
}

std::string RenderDateReport(const DayFacts& f, bool minguoYear, std::string_view eraDate) {
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(24);  // every row at once; also spares GCC 12 -O3 a false -Warray-bounds
    rows.emplace_back("Date", FormatCivilDate(f.date) + " 星期" +
                                  std::string(kWeekdays[static_cast<std::size_t>(f.weekday)]));
    if (minguoYear && f.date.year >= 1912)
        rows.back().second += " " + ChnScript::MinguoYearText(f.date.year);
    if (f.lunar) {
        const cc::LunarDate& l = *f.lunar;
        char numeric[48];
        std::snprintf(numeric, sizeof numeric, "%d-%02d-%02d%s", l.LunarYear, l.LunarMonth,
                      l.LunarDay, l.IsLeap ? " leap" : "");
        std::string month = f.cnMonthText;
        if (l.IsLeap) month += "月";
        rows.emplace_back("LunarDate", std::string(numeric) + " (" +
                                           cc::SexagenaryName(cc::YearCycleIndex(l.LunarYear)) +
                                           "年" + month + f.cnDayText + ")");
        rows.emplace_back("CnYear", Number(l.LunarYear));
    } else {
        rows.emplace_back("LunarDate", "");
        rows.emplace_back("CnYear", "");
    }
    rows.emplace_back("CnMonth", f.cnMonthText);
    rows.emplace_back("CnDay", f.cnDayText);
    rows.emplace_back("GzYear", cc::SexagenaryName(f.yearCycle));
    rows.emplace_back("GzMonth", cc::SexagenaryName(f.monthCycle));
    rows.emplace_back("GzDay", cc::SexagenaryName(f.dayCycle));
    rows.emplace_back("Animal", cc::AnimalName(f.animalIndex));
    rows.emplace_back("Constellation", cc::ConstellationName(f.constellationIndex));
    rows.emplace_back("SolarTerm", f.solarTerm);
    rows.emplace_back("SolarTermTime", f.solarTermTime);
    rows.emplace_back("Holiday", f.holiday);
    rows.emplace_back("CnHoliday", f.cnHoliday);
    rows.emplace_back("Official",
                      f.official ? std::string(OfficialKindText(f.official->kind)) : "");
    rows.emplace_back("OfficialName", f.official ? f.official->holiday : "");
    rows.emplace_back("OfficialText", f.official ? hol::DescribeDay(*f.official) : "");
    rows.emplace_back("EraText", f.eraText);
    if (!eraDate.empty()) rows.emplace_back("EraDate", std::string(eraDate));
    rows.emplace_back("LunarNote", f.lunarNote);
    std::string out;
    for (const auto& [name, value] : rows) {
        std::string line = PadRight(name, 15) + value;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string DumpHeader() {
    return "date\tok\tlunar_year\tlunar_month\tis_leap\tlunar_day\tyear_cycle\tmonth_cycle\t"
           "day_cycle\tanimal_index\tconstellation_index\tsolar_term\tholiday\tcn_holiday\t"
           "cn_month_text\tcn_day_text\tera_text\tsolar_term_time\tofficial_day\t"
           "official_holiday\n";
}

namespace {
void AppendInt(std::string& out, long long value) {
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = end;
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative) *--p = '-';
    out.append(p, end);
}
}  // namespace

void AppendDumpRow(std::string& out, const DayFacts& f, ChnScript::Converter* script) {
    const auto shown = [script](const std::string& text) -> const std::string& {
        return script != nullptr ? script->Show(text) : text;
    };
    out += FormatCivilDate(f.date);
    out += '\t';
    if (f.lunar) {
        out += "1\t";
        AppendInt(out, f.lunar->LunarYear);
        out += '\t';
        AppendInt(out, f.lunar->LunarMonth);
        out += '\t';
        out += f.lunar->IsLeap ? '1' : '0';
        out += '\t';
        AppendInt(out, f.lunar->LunarDay);
        out += '\t';
    } else {
        out += "0\t\t\t\t\t";
    }
    AppendInt(out, f.yearCycle);
    out += '\t';
    AppendInt(out, f.monthCycle);
    out += '\t';
    AppendInt(out, f.dayCycle);
    out += '\t';
    if (f.lunar) AppendInt(out, f.animalIndex);
    out += '\t';
    AppendInt(out, f.constellationIndex);
    for (const std::string* text :
         {&f.solarTerm, &f.holiday, &f.cnHoliday, &f.cnMonthText, &f.cnDayText, &f.eraText}) {
        out += '\t';
        out += shown(*text);
    }
    out += '\t';
    out += f.solarTermTime;
    out += '\t';
    if (f.official) {
        out += OfficialKindText(f.official->kind);
        out += '\t';
        out += shown(f.official->holiday);
    } else {
        out += '\t';
    }
    out += '\n';
}

void AppendIcsEvents(std::string& out, const DayFacts& f, const IcsSelection& only) {
    // Most days have none of the events asked for: their description is not built.
    if (!(only.lunarFestivals && !f.cnHoliday.empty()) &&
        !(only.westernFestivals && !f.holiday.empty()) &&
        !(only.solarTerms && !f.solarTerm.empty()))
        return;
    const GregorianDate day = ToGregorian(f.date);
    const std::string uidDate = IcsDate({f.date.year, f.date.month, f.date.day});

    // Shared description: the civil date, the lunar date and the sexagenary names.
    std::string about = "公历 " + FormatCivilDate(f.date) + " 星期" +
                        std::string(kWeekdays[static_cast<std::size_t>(f.weekday)]);
    if (f.lunar) {
        std::string month = f.cnMonthText;
        if (f.lunar->IsLeap) month += "月";
        about += "\n农历 " + cc::SexagenaryName(cc::YearCycleIndex(f.lunar->LunarYear)) + "年" +
                 month + f.cnDayText + " (" + cc::AnimalName(f.animalIndex) + "年)";
    }
    about += "\n干支 " + cc::SexagenaryName(f.yearCycle) + "年 " +
             cc::SexagenaryName(f.monthCycle) + "月 " + cc::SexagenaryName(f.dayCycle) + "日";
    if (!f.eraText.empty()) about += "\n纪年 " + f.eraText;

    const auto add = [&](const std::string& name, std::string_view kind, std::string_view category,
                         const std::string& extra) {
        if (name.empty()) return;
        IcsEvent event;
        event.date = day;
        event.uid = uidDate + "-" + std::string(kind) + "@cncal";
        event.summary = name;
        event.description = extra.empty() ? about : extra + "\n" + about;
        event.category = std::string(category);
        AppendIcsEvent(out, event);
    };
    if (only.lunarFestivals) add(f.cnHoliday, "lunar-festival", "农历节日", {});
    if (only.westernFestivals) add(f.holiday, "festival", "公历节日", {});
    if (!only.solarTerms) return;
    std::string termTime;
    if (!f.solarTerm.empty() && !f.solarTermTime.empty())
        termTime = "交节 " + f.solarTermTime + " (北京时间)";
    add(f.solarTerm, "solar-term", "节气", termTime);
}

void AppendOfficialDayEvents(std::string& out, const DayFacts& f, bool rangeStart,
                             const hol::Schedule& schedule) {
    if (!f.official) return;
    const hol::DayMark& mark = *f.official;
    IcsEvent event;
    event.category = "放假调休";
    std::string_view kind;
    if (mark.kind == hol::DayKind::Statutory) {
        // One event a day: the law fixes the days, the year's notice has yet to arrange them.
        event.date = ToGregorian(f.date);
        event.summary = mark.holiday + "（法定假日）";
        event.description = "法定假日 " + FormatCivilDate(f.date) + " 星期" +
                            std::string(kWeekdays[static_cast<std::size_t>(f.weekday)]) + "\n" +
                            Number(mark.year) +
                            "年放假安排尚未发布：放假与调休的日期以国务院办公厅的通知为准";
        event.category = "法定假日";
        event.uid = IcsDate(event.date) + "-statutory@cncal";
        AppendIcsEvent(out, event);
        return;
    }
    if (mark.kind == hol::DayKind::Off) {
        if (mark.indexInRun != 1 && !rangeStart) return;
        const std::int64_t first = JulianDayNumber(f.date) - (mark.indexInRun - 1);
        const std::int64_t last = first + mark.runLength - 1;
        event.date = GregorianFromJulianDay(first);
        event.days = std::max(1, mark.runLength);
        // In the region's words: 春节假期, 春節 放假, 公眾假期：農曆年初一.
        const bool publicHoliday =
            mark.region == hol::Region::HongKong || mark.region == hol::Region::Macau;
        event.summary = publicHoliday                        ? "公眾假期：" + mark.holiday
                        : mark.region == hol::Region::Taiwan ? mark.holiday + " 放假"
                                                             : mark.holiday + "假期";
        if (publicHoliday) event.category = "公眾假期";
        const GregorianDate end = GregorianFromJulianDay(last);
        const auto text = [](GregorianDate d) {
            char buf[24];
            std::snprintf(buf, sizeof buf, "%d-%02d-%02d", d.year, d.month, d.day);
            return std::string(buf);
        };
        event.description = "放假 " + text(event.date);
        if (last != first) event.description += " 至 " + text(end);
        event.description += "，共" + Number(mark.runLength) + "天";
        kind = "day-off";
    } else if (mark.kind == hol::DayKind::Work) {
        event.date = ToGregorian(f.date);
        event.summary = hol::DescribeDay(mark);
        event.description = "调休上班 " + FormatCivilDate(f.date) + " 星期" +
                            std::string(kWeekdays[static_cast<std::size_t>(f.weekday)]);
        kind = "make-up-day";
    } else {
        return;
    }
    // The year's notice and the later ones that changed it: which of them gave this very day
    // is not recorded.
    if (const hol::YearInfo* year = schedule.Year(mark.year); year && !year->notice.empty()) {
        event.description += "\n依据 " + year->notice;
        for (const std::string& amendment : year->amendments) event.description += "；" + amendment;
    }
    event.uid = IcsDate(event.date) + "-" + std::string(kind) + "@cncal";
    AppendIcsEvent(out, event);
}

}  // namespace cli
