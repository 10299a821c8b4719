#include "calendar/dayinfo/DateReader.h"

#include <algorithm>
#include <array>
#include <span>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/DateReaderForms.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "platform/Utf8.h"

namespace DateReader {
namespace {

using namespace forms;

// A typed text as the readers take it: Characters, traditional characters (農曆、閏、臘月) as
// the simplified ones the readers know, blanks around removed.
std::string Normalised(std::string_view text) {
    bool ascii = true;
    std::string out = Characters(text, ascii);
    if (!ascii) out = ChnScript::ToSimplified(out);
    return std::string(Trimmed(out));
}

// ---- Dates written with a reign era ----

namespace cu = ChnCalendarUse;

// The longest dynasty and ruler a date writes before an era, in bytes (北朝北魏孝文帝元宏 is 27,
// a title with a Mongol name more than twice that).
constexpr std::size_t kLongestQualifier = 120;

// The chronology's era names, dynasties and rulers as a typed text reads once it is in
// simplified characters: OpenCC's t2s turns even the simplified 乾化 into 干化, so the table's
// own words go through it too. Built on first use.
class EraIndex {
public:
    struct Name {
        std::string key;                // an era name, simplified as typed text is
        std::vector<std::size_t> eras;  // indexes into ChnCalendarUse::ReignEras()
    };

    static const EraIndex& Get() {
        static const EraIndex index;
        return index;
    }

    // Every era name, longest first, so that 建武中元 is found before 建武.
    const std::vector<Name>& Names() const noexcept { return names_; }

    // Whether `qualifier` (simplified, without blanks) names a dynasty of the row, its ruler, or
    // both in that order.
    bool Qualifies(std::size_t row, std::string_view qualifier) const {
        const auto isRuler = [&](std::string_view rest) {
            return std::find(rulers_[row].begin(), rulers_[row].end(), rest) != rulers_[row].end();
        };
        if (isRuler(qualifier)) return true;
        for (const std::string& dynasty : dynasties_[row]) {
            if (!qualifier.starts_with(dynasty)) continue;
            const std::string_view rest = qualifier.substr(dynasty.size());
            if (rest.empty() || isRuler(rest)) return true;
        }
        return false;
    }

    bool QualifiesEra(const cu::ReignEra& era, std::string_view qualifier) const {
        for (std::size_t k = 0; k < era.rowCount; ++k)
            if (Qualifies(era.rows[k], qualifier)) return true;
        return false;
    }

    // Whether `qualifier` names the dynasty or the ruler of any row at all.
    bool QualifiesAnyRow(std::string_view qualifier) const {
        for (std::size_t row = 0; row < cu::kEraRowCount; ++row)
            if (Qualifies(row, qualifier)) return true;
        return false;
    }

private:
    EraIndex() {
        const std::span<const cu::ReignEra> eras = cu::ReignEras();
        for (std::size_t e = 0; e < eras.size(); ++e) {
            for (const std::string_view name : cu::EraNames(eras[e])) {
                const std::string key = ChnScript::ToSimplified(name);
                auto known = std::find_if(names_.begin(), names_.end(),
                                          [&](const Name& n) { return n.key == key; });
                if (known == names_.end()) known = names_.insert(names_.end(), Name{key, {}});
                known->eras.push_back(e);
            }
        }
        std::stable_sort(names_.begin(), names_.end(),
                         [](const Name& a, const Name& b) { return a.key.size() > b.key.size(); });
        for (std::size_t row = 0; row < cu::kEraRowCount; ++row) {
            const std::string_view text = cu::EraTable[row];
            std::vector<std::string>& dynasties = dynasties_[row];
            for (const std::string& name : cu::DynastyNames(cu::RowField(text, 4)))
                dynasties.push_back(ChnScript::ToSimplified(name));
            std::vector<std::string>& rulers = rulers_[row];
            for (const std::string& name : cu::RulerNames(text))
                rulers.push_back(ChnScript::ToSimplified(name));
        }
    }

    std::vector<Name> names_;
    std::array<std::vector<std::string>, cu::kEraRowCount> dynasties_;
    std::array<std::vector<std::string>, cu::kEraRowCount> rulers_;
};

// The text without its ASCII blanks.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (!IsAsciiBlank(c)) out += c;
    return out;
}

std::string_view SkipAsciiBlanks(std::string_view text) noexcept {
    while (!text.empty() && IsAsciiBlank(text[0])) text.remove_prefix(1);
    return text;
}

// Characters of a number written in Chinese numerals.
constexpr std::u32string_view kNumeralChars = U"〇零一二三四五六七八九十百廿卅";

// A run of Chinese numerals -> its value: 一 … 九, 十, 十五, 二十, 廿三, 卅, 一百, 一百零三,
// 一百一十三 (below 1000); -1 for a run that is no such number (一一三, 十十).
int ChineseNumberValue(std::u32string_view run) noexcept {
    static constexpr std::u32string_view kDigits = U"〇一二三四五六七八九";
    const auto digitAt = [&](std::size_t i) -> int {
        if (i >= run.size()) return -1;
        if (run[i] == U'零') return 0;
        const std::size_t d = kDigits.find(run[i]);
        return d == std::u32string_view::npos ? -1 : static_cast<int>(d);
    };
    std::size_t i = 0;
    int value = 0;  // [0, 999]
    // Hundreds: [digit]百, then 零 or 〇 before a lone ones digit.
    if (const std::size_t hundred = run.find(U'百'); hundred != std::u32string_view::npos) {
        if (hundred > 1) return -1;
        const int h = hundred == 0 ? 1 : digitAt(0);
        if (h < 1) return -1;
        value = h * 100;
        i = hundred + 1;
        if (i < run.size() && digitAt(i) == 0) {
            ++i;
            const int ones = digitAt(i);
            return ones >= 1 && i + 1 == run.size() ? value + ones : -1;
        }
    }
    // Tens: [digit]十, 廿 or 卅.
    if (i < run.size()) {
        int tens = -1;  // [1, 9] once read
        std::size_t next = i;
        if (run[i] == U'廿' || run[i] == U'卅') {
            tens = run[i] == U'廿' ? 2 : 3;
            next = i + 1;
        } else if (run[i] == U'十') {
            tens = 1;
            next = i + 1;
        } else if (i + 1 < run.size() && run[i + 1] == U'十') {
            tens = digitAt(i);
            if (tens < 1) return -1;
            next = i + 2;
        }
        if (tens > 0) {
            value += tens * 10;
            i = next;
        }
    }
    // Ones.
    if (i < run.size()) {
        const int ones = digitAt(i);
        if (ones < 0 || i + 1 != run.size()) return -1;
        if (ones == 0 && value > 0) return -1;  // 十〇
        value += ones;
    }
    return value;
}

// Takes a run of Chinese numerals off the front of `text` -> its value (-1 when malformed), or
// nullopt when no numeral starts the text.
std::optional<int> TakeChineseNumber(std::string_view& text) {
    std::u32string run;
    std::string_view rest = text;
    while (!rest.empty()) {
        const platform::DecodedChar c = platform::DecodeUtf8(rest);
        if (kNumeralChars.find(c.cp) == std::u32string_view::npos) break;
        run += c.cp;
        rest.remove_prefix(c.length);
    }
    if (run.empty()) return std::nullopt;
    text = rest;
    return run.size() > 8 ? -1 : ChineseNumberValue(run);
}

// The year of an era as typed: 元年, 十年, 10年 -> its value (0 when zero or malformed,
// kHugeField past every era) and the text after 年; nullopt when no numeral and 年 follow.
struct EraYearRead {
    int year = 0;
    std::string_view rest;
};

std::optional<EraYearRead> ReadEraYear(std::string_view text) {
    text = SkipAsciiBlanks(text);
    EraYearRead out;
    if (text.starts_with("元")) {
        text.remove_prefix(std::string_view("元").size());
        out.year = 1;
    } else if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
        out.year = FieldValue(text.substr(0, n));
        text.remove_prefix(n);
    } else if (const std::optional<int> value = TakeChineseNumber(text)) {
        out.year = std::max(*value, 0);
    } else {
        return std::nullopt;
    }
    text = SkipAsciiBlanks(text);
    if (!text.starts_with("年")) return std::nullopt;
    out.rest = Trimmed(text.substr(std::string_view("年").size()));
    return out;
}

// Whether the month and day after a 民国 year are lunar: a lunar prefix, a lunar month name, a
// leap month or a lunar day name.
bool HasLunarMark(std::string_view text) {
    if (text.find("农历") != std::string_view::npos || text.find("阴历") != std::string_view::npos)
        return true;
    static constexpr std::u32string_view kMarks = U"正冬腊闰初廿卅";
    bool found = false;
    ForEachChar(text, [&](char32_t c) {
        found = kMarks.find(c) != std::u32string_view::npos;
        return !found;
    });
    return found;
}

// Chinese numerals of a civil month and day as Arabic digits (十二月三十一日 -> 12月31日);
// nullopt when a run of numerals is no number.
std::optional<std::string> WithArabicNumbers(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        if (const std::optional<int> value = TakeChineseNumber(text)) {
            if (*value < 0) return std::nullopt;
            out += std::to_string(*value);
            continue;
        }
        const platform::DecodedChar c = platform::DecodeUtf8(text);
        out.append(text.substr(0, c.length));
        text.remove_prefix(c.length);
    }
    return out;
}

bool IsMinguo(const cu::ReignEra& era) noexcept {
    return era.lastYear == cu::kCountedOn;
}

// Whether the era has a year `eraYear` (from 1).
bool HasYear(const cu::ReignEra& era, int eraYear) noexcept {
    return eraYear >= 1 &&
           (IsMinguo(era) || static_cast<long long>(era.firstYear) + eraYear - 1 <= era.lastYear);
}

// The month and day typed after the year `eraYear` of `era` -> the reading of that date.
DateReading ReadInEra(const cu::ReignEra& era, int eraYear, std::string_view rest, int firstYear,
                      int lastYear, CnCalendar::Reckoning reckoning) {
    DateReading out;
    out.askedLunar = true;
    const int civilYear = cu::CivilYearOfEraTableYear(era.firstYear + eraYear - 1);
    if (IsMinguo(era) && !HasLunarMark(rest)) {
        // The Republic's own calendar: a civil date.
        const std::optional<std::string> digits = WithArabicNumbers(rest);
        if (!digits) {
            out.calendar = DateCalendar::Western;
            out.error = DateError::Form;
            return out;
        }
        ReadWestern(std::to_string(civilYear) + "年" + *digits, false, WesternForms::Typed,
                    firstYear, lastYear, out);
        return out;
    }
    for (const std::string_view prefix : kLunarPrefixes)
        if (rest.starts_with(prefix)) {
            rest = Trimmed(rest.substr(prefix.size()));
            break;
        }
    if (civilYear < 1) {  // the lunar reader's years begin at AD 1
        out.calendar = DateCalendar::Lunar;
        out.lunar.LunarYear = civilYear;
        out.error = DateError::YearRange;
        return out;
    }
    ReadLunar(std::to_string(civilYear) + "年" + std::string(rest), firstYear, lastYear, out,
              reckoning);
    return out;
}

// An era as a reading's list names it, for the year typed (its first year when it has none).
EraChoice ChoiceOf(const cu::ReignEra& era, int eraYear) {
    const bool has = HasYear(era, eraYear);
    const std::string_view row = cu::EraRowOf(era, has ? eraYear : 1);
    EraChoice out;
    out.dynasty = cu::RowField(row, 4);
    out.ruler = cu::RowField(row, 5);
    out.name = era.name;
    out.firstYear = cu::CivilYearOfEraTableYear(era.firstYear);
    out.lastYear = IsMinguo(era) ? cu::kCountedOn : cu::CivilYearOfEraTableYear(era.lastYear);
    if (has) out.text = cu::EraYearText(era, eraYear);
    return out;
}

// Where a text names an era: what stands before it, the era name, and the eras it may mean.
struct EraSplit {
    std::string qualifier;
    const EraIndex::Name* name = nullptr;
    std::vector<std::size_t> eras;    // the eras of that name the qualifier allows
    std::optional<EraYearRead> year;  // nullopt when no year follows the name
};

// `body`: the normalised text without a lunar prefix -> where it names an era, or nullopt;
// `mismatch` is set when a dynasty or ruler stands before an era name it never had.
std::optional<EraSplit> FindEra(std::string_view body, std::optional<EraSplit>& mismatch) {
    const EraIndex& index = EraIndex::Get();
    const std::span<const cu::ReignEra> eras = cu::ReignEras();
    // The first era name found without a year after it: the answer unless a later one has a
    // year (惠帝永熙元年: 惠帝 is also 西汉's era).
    std::optional<EraSplit> first;
    for (std::size_t p = 0; p < body.size() && p <= kLongestQualifier;
         p += platform::DecodeUtf8(body.substr(p)).length) {
        const std::string_view here = body.substr(p);
        const std::string qualifier = WithoutBlanks(body.substr(0, p));
        std::optional<bool> known;  // whether the qualifier names anything, once asked
        for (const EraIndex::Name& name : index.Names()) {
            if (!here.starts_with(name.key)) continue;
            if (!qualifier.empty()) {
                if (!known) known = index.QualifiesAnyRow(qualifier);
                if (!*known) break;
            }
            EraSplit split;
            split.qualifier = qualifier;
            split.name = &name;
            for (const std::size_t e : name.eras)
                if (qualifier.empty() || index.QualifiesEra(eras[e], qualifier))
                    split.eras.push_back(e);
            split.year = ReadEraYear(here.substr(name.key.size()));
            if (split.eras.empty()) {
                if (!mismatch) {
                    split.eras = name.eras;
                    mismatch = std::move(split);
                }
                continue;
            }
            if (split.year) return split;
            if (!first) first = std::move(split);
        }
    }
    return first;
}

// `body`: the normalised text without a lunar prefix -> the reading of a date written with a
// reign era, or nullopt when the text names none.
std::optional<DateReading> ReadEra(
    std::string_view body, DateMarker marker, int firstYear, int lastYear,
    CnCalendar::Reckoning reckoning = CnCalendar::Reckoning::Ephemeris) {
    // Era names are Chinese: a text of ASCII alone (2024-02-10) names none.
    if (std::all_of(body.begin(), body.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::nullopt;
    std::optional<EraSplit> mismatch;
    std::optional<EraSplit> split = FindEra(body, mismatch);
    const std::span<const cu::ReignEra> eras = cu::ReignEras();
    DateReading out;
    out.askedLunar = true;
    out.marker = marker;
    out.calendar = DateCalendar::Lunar;
    const auto eraReading = [&](const EraSplit& s) {
        EraReading era;
        era.qualifier = s.qualifier;
        era.name = eras[s.eras.front()].name;
        era.year = s.year ? s.year->year : 0;
        return era;
    };
    if (!split) {
        if (!mismatch) return std::nullopt;
        out.error = DateError::EraQualifier;
        out.era = eraReading(*mismatch);
        for (const std::size_t e : mismatch->eras) out.era->eras.push_back(ChoiceOf(eras[e], 0));
        return out;
    }
    out.era = eraReading(*split);
    EraReading& era = *out.era;
    std::vector<std::size_t> having;
    for (const std::size_t e : split->eras)
        if (HasYear(eras[e], era.year)) having.push_back(e);
    if (era.year < 1 || having.empty()) {
        out.error = era.year < 1 ? DateError::EraYear : DateError::EraPastEnd;
        for (const std::size_t e : split->eras) era.eras.push_back(ChoiceOf(eras[e], era.year));
        return out;
    }
    for (const std::size_t e : having) {
        DateReading in =
            ReadInEra(eras[e], era.year, split->year->rest, firstYear, lastYear, reckoning);
        EraChoice choice = ChoiceOf(eras[e], era.year);
        choice.date = in.date;
        choice.error = in.error;
        era.eras.push_back(std::move(choice));
        if (having.size() == 1) {
            in.marker = marker;
            in.era = std::move(era);
            return in;
        }
    }
    out.error = DateError::EraAmbiguous;
    return out;
}

}  // namespace

DateReading ReadTypedDate(std::string_view text, TypedCalendars calendars, int firstYear,
                          int lastYear) {
    DateReading out;
    out.askedLunar = calendars == TypedCalendars::WesternOrLunar;
    const std::string normalised = Normalised(text);
    std::string_view body = normalised;
    if (body.empty()) {
        out.error = DateError::Empty;
        return out;
    }
    bool beforeCommonEra = false;
    if (TakePrefix(body, kBeforeCommonEraPrefixes)) {
        out.marker = DateMarker::BeforeCommonEra;
        beforeCommonEra = true;
    } else if (TakePrefix(body, kWesternPrefixes)) {
        out.marker = DateMarker::Western;
    } else if (out.askedLunar) {
        // Lunar names make a text lunar; Arabic digits alone (with 年月日 or separators) are
        // the Western calendar, as everyday writing uses them.
        const bool lunarPrefix =
            std::any_of(kLunarPrefixes.begin(), kLunarPrefixes.end(),
                        [&](std::string_view prefix) { return body.starts_with(prefix); });
        if (lunarPrefix) out.marker = DateMarker::Lunar;
        std::string_view afterPrefix = body;
        TakePrefix(afterPrefix, kLunarPrefixes);
        if (std::optional<DateReading> era = ReadEra(afterPrefix, out.marker, firstYear, lastYear))
            return std::move(*era);
        if (lunarPrefix || UsesLunarNames(body)) {
            ReadLunar(normalised, firstYear, lastYear, out);
            return out;
        }
    }
    if (body.starts_with('-')) {
        beforeCommonEra = true;
        body = Trimmed(body.substr(1));
    }
    ReadWestern(body, beforeCommonEra, WesternForms::Typed, firstYear, lastYear, out);
    return out;
}

std::optional<DateReading> ReadEraDate(std::string_view text, int firstYear, int lastYear,
                                       CnCalendar::Reckoning reckoning) {
    const std::string normalised = Normalised(text);
    std::string_view body = normalised;
    const DateMarker marker =
        TakePrefix(body, kLunarPrefixes) ? DateMarker::Lunar : DateMarker::None;
    return ReadEra(body, marker, firstYear, lastYear, reckoning);
}

std::string QuotedText(std::string_view text) {
    std::string out;
    int units = 0;  // UTF-16 code units taken, [0, kQuotedLength]
    bool cut = false;
    ForEachChar(Trimmed(text), [&](char32_t c) {
        const int width = c >= 0x10000 ? 2 : 1;
        if (units + width > kQuotedLength) {
            cut = true;
            return false;
        }
        units += width;
        AppendUtf8(out, IsControl(c) ? U' ' : c);
        return true;
    });
    return cut ? out + "…" : out;
}

namespace {

// A run of ASCII digits as a message shows it: without leading zeros, at most 8 digits.
std::string FieldText(std::string_view digits) {
    std::size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    const std::string_view shown = digits.substr(first);
    return shown.size() > 8 ? std::string(shown.substr(0, 8)) + "…" : std::string(shown);
}

constexpr std::string_view kLunarExample = "例如 农历 2024 正月 初一";

// The lunar year of a refused lunar date as a message names it: "农历2024年", or with an era
// "光绪10年（农历1884年）".
std::string LunarYearText(const DateReading& reading) {
    const std::string year = "农历" + std::to_string(reading.lunar.LunarYear) + "年";
    if (!reading.era || reading.era->eras.size() != 1) return year;
    const EraChoice& era = reading.era->eras.front();
    return era.name +
           (reading.era->year == 1 ? std::string("元") : std::to_string(reading.era->year)) +
           "年（" + year + "）";
}

// Civil years of an era as a message writes them: "25—56年", "公元前140—前135年", "1912年起".
std::string ChineseEraYears(const EraChoice& era) {
    const auto year = [](int y) { return y < 0 ? "前" + std::to_string(-y) : std::to_string(y); };
    if (era.lastYear == ChnCalendarUse::kCountedOn) return year(era.firstYear) + "年起";
    std::string text = era.firstYear < 0 ? "公元" : "";
    text += year(era.firstYear);
    if (era.lastYear != era.firstYear)
        text += "—" + std::string(era.firstYear < 0 && era.lastYear > 0 ? "公元" : "") +
                year(era.lastYear);
    return text + "年";
}

// A list of eras for a message: "东汉光武帝建武（25—56年）、东晋元帝建武（317—318年）".
std::string ChineseEraList(const std::vector<EraChoice>& eras) {
    std::string text;
    for (const EraChoice& era : eras) {
        if (!text.empty()) text += "、";
        text += ChineseEraChoice(era);
    }
    return text;
}

// A refused date written with a reign era -> why, in the user's words.
std::string EraWhy(const DateReading& reading) {
    const EraReading& era = *reading.era;
    const std::string quotedName = "“" + era.name + "”";
    switch (reading.error) {
        case DateError::EraYear:
            return "年号" + quotedName + "后须写年份，例如 " + era.name + "元年 或 " + era.name +
                   "十年";
        case DateError::EraQualifier:
            return era.qualifier + "没有年号" + quotedName + "（" + ChineseEraList(era.eras) + "）";
        case DateError::EraAmbiguous:
            return quotedName + "是几个年号：" + ChineseEraList(era.eras) +
                   "，请选择一个，或在年号前写明朝代或皇帝";
        case DateError::EraPastEnd:
            if (era.eras.size() == 1) {
                const EraChoice& only = era.eras.front();
                const int years = ChnCalendarUse::EraTableYearOfCivilYear(only.lastYear) -
                                  ChnCalendarUse::EraTableYearOfCivilYear(only.firstYear) + 1;
                return era.name + "只有" + std::to_string(years) + "年（" + ChineseEraYears(only) +
                       "），没有" + era.name +
                       (era.year >= kHugeField ? std::string("这么多") : std::to_string(era.year)) +
                       "年";
            }
            return quotedName + "这几个年号都没有" +
                   (era.year >= kHugeField ? std::string("这么多") : std::to_string(era.year)) +
                   "年：" + ChineseEraList(era.eras);
        default:
            return {};
    }
}

// A refused lunar date -> why, in the user's words.
std::string LunarWhy(const DateReading& reading) {
    const CnCalendar::LunarDate& lunar = reading.lunar;
    const std::string yearText = LunarYearText(reading);
    switch (reading.error) {
        case DateError::LunarYear:
            return "农历年份须是" + std::to_string(cncal::kFirstYear) + "至" +
                   std::to_string(cncal::kLastYear) + "之间的数（" + std::string(kLunarExample) +
                   "）";
        case DateError::LunarMonth:
            return "没有这个农历月份（正月至腊月，闰月前加“闰”）";
        case DateError::LunarLeapMonth:
            return yearText + "没有" + LunarDateText::ChineseLunarMonth(lunar.LunarMonth, true);
        case DateError::LunarDay:
            if (lunar.LunarDay >= 1 && lunar.LunarDay <= 30)
                return yearText + LunarDateText::ChineseLunarMonth(lunar.LunarMonth, lunar.IsLeap) +
                       "没有" + CnCalendar::LunarDayName(lunar.LunarDay) + "：这个月只有二十九天";
            return "农历日子须是初一至三十";
        case DateError::LunarUnplaced:
            return "万年历无法把这个农历日期换算成公历日期";
        default:
            return "不是农历日期（" + std::string(kLunarExample) + "）";
    }
}

// A refused Western date -> why, in the user's words.
std::string WesternWhy(const DateReading& reading) {
    switch (reading.error) {
        case DateError::Month:
            return "公历没有" + FieldText(reading.monthDigits) + "月，月份须是1至12";
        case DateError::ReformGap:
            return "公历1582年10月5日至14日不存在：历法改革时删去了这十天";
        case DateError::Day:
            return "公历" + std::to_string(reading.year) + "年" + std::to_string(reading.month) +
                   "月没有" + FieldText(reading.dayDigits) + "日";
        default:
            break;
    }
    // No Western form: the example fits what the text opened with.
    if (!reading.askedLunar) return "不是公历日期（例如 2024-02-10 或 2024年2月10日）";
    switch (reading.marker) {
        case DateMarker::BeforeCommonEra:
            return "不是公历日期";
        case DateMarker::Western:
            return "不是公历日期（例如 公历2024年2月10日）";
        default:
            return "不是公历日期，也不是农历日期（例如 2024-02-10、2024年2月10日 或 农历 2024 "
                   "正月 初一）";
    }
}

}  // namespace

std::string ChineseRefusal(const DateReading& reading, std::string_view typed) {
    switch (reading.error) {
        case DateError::None:
            return {};
        case DateError::Empty:
            if (reading.askedLunar)
                return "请输入日期，例如 2024-02-10、2024年2月10日 或 农历 2024 正月 初一。";
            break;
        case DateError::YearZero:
        case DateError::YearRange:
            // Every date outside the years shown, of any form, gets this one message.
            return "万年历只显示公元" + std::to_string(cncal::kFirstYear) + "年至" +
                   std::to_string(cncal::kLastYear) + "年的日期。";
        default:
            break;
    }
    std::string why = reading.era ? EraWhy(reading) : std::string();
    if (why.empty())
        why = reading.calendar == DateCalendar::Lunar ? LunarWhy(reading) : WesternWhy(reading);
    return QuotedText(typed) + "：" + why;
}

std::string ChineseEraChoice(const EraChoice& era) {
    // A period (民国's "近、现代") is no dynasty, and 中华民国 no ruler, to write before the era.
    std::string text;
    if (!ChnCalendarUse::DynastyNames(era.dynasty).empty()) {
        for (const char c : era.dynasty)
            if (c != '/' && c != '-') text += c;
        if (era.ruler != era.name) text += era.ruler;  // 高祖's era is 高祖
    }
    return text + era.name + "（" + ChineseEraYears(era) + "）";
}

}  // namespace DateReader
