// The lunar-year table from the search: one entry per lunar year and reckoning, checked by
// decoding it again.
#include "calendar/engine/LunarYearTableGenerator.h"

#include <climits>
#include <cstdio>

#include "calendar/engine/LunarSearch.h"

namespace CnCalendar::lunartable {

namespace {

using i64 = std::int64_t;

constexpr std::size_t SlotOf(int lunarYear) noexcept {
    return static_cast<std::size_t>(lunarYear - kFirstYear);
}

const std::optional<i64>& AnswerOf(const YearAnswers& answers, int month, bool isLeap,
                                   int day) noexcept {
    return answers[static_cast<std::size_t>(month - 1)][isLeap ? 1 : 0]
                  [static_cast<std::size_t>(day - 1)];
}

// Every lunar date of the year through `dayOf(month, day, isLeap)` gives what the search gives.
template <typename DayOf>
bool AnswersAlike(const YearAnswers& answers, DayOf dayOf) {
    for (int month = 1; month <= 12; ++month)
        for (const bool isLeap : {false, true})
            for (int day = 1; day <= 30; ++day)
                if (dayOf(month, day, isLeap) != AnswerOf(answers, month, isLeap, day))
                    return false;
    return true;
}

// The year as an entry of consecutive months from 正月初一: its leap month the one whose first
// day the search finds, its months the places whose first day it finds, one after the other.
std::optional<YearMonths> RegularEntry(const YearAnswers& answers) {
    YearMonths e{};
    for (int month = 1; month <= 12; ++month) {
        if (!AnswerOf(answers, month, true, 1)) continue;
        if (e.LeapMonth != 0) return std::nullopt;  // two leap months
        e.LeapMonth = static_cast<std::uint8_t>(month);
    }
    const int places = e.LeapMonth != 0 ? 13 : 12;
    int count = 0;
    for (int place = 0; place < places; ++place) {
        const LunarMonthDay m = MonthAtPlace(e, place);
        const std::optional<i64>& first = AnswerOf(answers, m.LunarMonth, m.IsLeap, 1);
        if (!first) break;
        if (place == 0) {
            if (*first < INT32_MIN || *first > INT32_MAX) return std::nullopt;
            e.FirstDay = static_cast<std::int32_t>(*first);
        }
        if (AnswerOf(answers, m.LunarMonth, m.IsLeap, 30))
            e.LongMonths = static_cast<std::uint16_t>(e.LongMonths | (1u << place));
        ++count;
    }
    e.Shape = static_cast<std::uint8_t>(count);
    if (!AnswersAlike(answers, [&e](int month, int day, bool isLeap) {
            return DayOfDate(e, month, day, isLeap);
        }))
        return std::nullopt;
    return e;
}

// The year's found days as runs of consecutive days of one month.
std::vector<MonthPiece> PiecesOf(int lunarYear, const YearAnswers& answers) {
    std::vector<MonthPiece> pieces;
    for (int month = 1; month <= 12; ++month) {
        for (const bool isLeap : {false, true}) {
            for (int day = 1; day <= 30; ++day) {
                const std::optional<i64>& found = AnswerOf(answers, month, isLeap, day);
                if (!found) continue;
                const i64 start = *found - day + 1;
                MonthPiece* last = pieces.empty() ? nullptr : &pieces.back();
                if (last && last->Month == month && (last->IsLeap != 0) == isLeap &&
                    last->LastDay == day - 1 && last->Start == start) {
                    last->LastDay = static_cast<std::uint8_t>(day);
                    continue;
                }
                pieces.push_back(MonthPiece{
                    static_cast<std::int32_t>(start), static_cast<std::int16_t>(lunarYear),
                    static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(isLeap ? 1 : 0),
                    static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(day)});
            }
        }
    }
    return pieces;
}

// The year's entry: regular when its months follow one another, else its pieces.
bool EncodeYear(int lunarYear, Reckoning reckoning, bool forcePieces, ReckoningTable& table,
                std::vector<std::vector<MonthPiece>>& piecesOfYear, std::string& error) {
    const YearAnswers answers = SearchYear(lunarYear, reckoning);
    YearMonths& e = table.years[SlotOf(lunarYear)];
    std::vector<MonthPiece>& pieces = piecesOfYear[SlotOf(lunarYear)];
    pieces.clear();
    if (const std::optional<YearMonths> regular = RegularEntry(answers); regular && !forcePieces) {
        e = *regular;
        return true;
    }
    e = YearMonths{};
    if (const std::optional<i64>& first = AnswerOf(answers, 1, false, 1))
        e.FirstDay = static_cast<std::int32_t>(*first);
    e.Shape = static_cast<std::uint8_t>(kPieces);
    pieces = PiecesOf(lunarYear, answers);
    if (!AnswersAlike(answers, [&pieces, lunarYear](int month, int day, bool isLeap) {
            return DayOfDate(pieces, lunarYear, month, day, isLeap);
        })) {
        error = "the pieces of lunar year " + std::to_string(lunarYear) +
                " do not give the search's dates";
        return false;
    }
    return true;
}

// The first day the default reckoning's table reads differently from SolarToLunar, as the
// lunar years involved; nullopt when every day agrees.
std::optional<std::array<int, 2>> FirstDisagreement(const ReckoningTable& table, int& fallbackDays,
                                                    std::string& error) {
    fallbackDays = 0;
    for (i64 jdn = kFirstDay; jdn <= kLastDay; ++jdn) {
        const SolarDate d = SolarOfDay(jdn);
        if (DayNumber(d.Year, d.Month, d.Day) != jdn) {
            error = "day " + std::to_string(jdn) + " does not come back from its date";
            return std::array<int, 2>{0, 0};
        }
        const std::optional<LunarDate> expected =
            search::SolarToLunar(d.Year, d.Month, d.Day, Reckoning::Ephemeris);
        const std::optional<LunarDate> read = DateOfDay(table.years, d.Year, jdn);
        if (!read) {
            ++fallbackDays;
            continue;
        }
        if (read != expected)
            return std::array<int, 2>{read->LunarYear,
                                      expected ? expected->LunarYear : read->LunarYear};
    }
    return std::nullopt;
}

void AppendYearLine(std::string& text, int lunarYear, const YearMonths& e) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "{%d,0x%04x,%u,0x%02x},  // %d\n",
                  static_cast<int>(e.FirstDay), static_cast<unsigned>(e.LongMonths),
                  static_cast<unsigned>(e.LeapMonth), static_cast<unsigned>(e.Shape), lunarYear);
    text += buffer;
}

void AppendPieceLine(std::string& text, const MonthPiece& p) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "{%d,%d,%u,%u,%u,%u},\n", static_cast<int>(p.Start),
                  static_cast<int>(p.Year), static_cast<unsigned>(p.Month),
                  static_cast<unsigned>(p.IsLeap), static_cast<unsigned>(p.FirstDay),
                  static_cast<unsigned>(p.LastDay));
    text += buffer;
}

void AppendTable(std::string& text, const char* name, const char* piecesName,
                 const ReckoningTable& table) {
    text += "const std::array<YearMonths, kYears> ";
    text += name;
    text += "{{\n";
    for (int year = kFirstYear; year <= kLastYear; ++year)
        AppendYearLine(text, year, table.years[SlotOf(year)]);
    text += "}};\n";
    text += "constexpr std::array<MonthPiece, " + std::to_string(table.pieces.size()) + "> ";
    text += piecesName;
    text += "{{\n";
    for (const MonthPiece& p : table.pieces) AppendPieceLine(text, p);
    text += "}};\n";
}

}  // namespace

YearAnswers SearchYear(int lunarYear, Reckoning reckoning) noexcept {
    YearAnswers answers{};
    for (int month = 1; month <= 12; ++month)
        for (const bool isLeap : {false, true})
            for (int day = 1; day <= 30; ++day)
                if (const std::optional<SolarDate> d =
                        search::LunarToSolar(lunarYear, month, day, isLeap, reckoning))
                    answers[static_cast<std::size_t>(month - 1)][isLeap ? 1 : 0]
                           [static_cast<std::size_t>(day - 1)] =
                               DayNumber(d->Year, d->Month, d->Day);
    return answers;
}

std::optional<ReckoningTable> BuildReckoningTable(Reckoning reckoning, std::string& error) {
    ReckoningTable table;
    std::vector<std::vector<MonthPiece>> piecesOfYear(kYears);
    std::vector<bool> forced(kYears, false);
    for (int year = kFirstYear; year <= kLastYear; ++year)
        if (!EncodeYear(year, reckoning, false, table, piecesOfYear, error)) return std::nullopt;
    // The default reckoning's SolarToLunar reads the entries too: a lunar year whose days it
    // would read differently keeps its pieces, so that those days go to the search.
    if (reckoning == Reckoning::Ephemeris) {
        for (int round = 0;; ++round) {
            const std::optional<std::array<int, 2>> years =
                FirstDisagreement(table, table.fallbackDays, error);
            if (!error.empty()) return std::nullopt;
            if (!years) break;
            if (round == 20) {
                error = "SolarToLunar still reads lunar year " + std::to_string((*years)[0]) +
                        " differently";
                return std::nullopt;
            }
            for (const int year : *years) {
                if (year < kFirstYear || year > kLastYear || forced[SlotOf(year)]) continue;
                forced[SlotOf(year)] = true;
                if (!EncodeYear(year, reckoning, true, table, piecesOfYear, error))
                    return std::nullopt;
            }
        }
    }
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const std::vector<MonthPiece>& pieces = piecesOfYear[SlotOf(year)];
        table.pieces.insert(table.pieces.end(), pieces.begin(), pieces.end());
        if ((table.years[SlotOf(year)].Shape & kPieces) == 0) ++table.regularYears;
    }
    return table;
}

yeartable::GeneratedTable GenerateLunarYearTable() {
    yeartable::GeneratedTable out;
    std::string error;
    const std::optional<ReckoningTable> ephemeris =
        BuildReckoningTable(Reckoning::Ephemeris, error);
    const std::optional<ReckoningTable> formula =
        ephemeris ? BuildReckoningTable(Reckoning::Formula, error) : std::nullopt;
    if (!ephemeris || !formula) {
        out.error = error;
        return out;
    }
    out.text =
        "// Generated from the lunar conversion's definitions (LunarSearch.h) by\n"
        "// cncal_lunar_year_table (LunarYearTableGenerator.cpp); do not edit. Regenerate with:\n"
        "//   cmake --build build --target regenerate_lunar_year_table\n"
        "// Per lunar year -850..2100: FirstDay, LongMonths, LeapMonth, Shape; then the pieces of\n"
        "// the years marked 0x10: Start, Year, Month, IsLeap, FirstDay, LastDay (see\n"
        "// LunarYearTable.h).\n"
        "// clang-format off\n";
    AppendTable(out.text, "kEphemerisYears", "kEphemerisPieces", *ephemeris);
    AppendTable(out.text, "kFormulaYears", "kFormulaPieces", *formula);
    out.text += "// clang-format on\n";
    return out;
}

}  // namespace CnCalendar::lunartable
