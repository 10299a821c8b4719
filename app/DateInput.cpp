#include "app/DateInput.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/engine/CnCalendar.h"

namespace {

// The one message for a date of any form outside the years shown.
QString OutOfRange() {
    return QStringLiteral("万年历只显示公元%1年至%2年的日期。")
        .arg(kFirstShownYear)
        .arg(kLastShownYear);
}

QString Refusal(const QString& typed, const QString& why) {
    return QuotedInput(typed) + QStringLiteral("：") + why;
}

// Full-width digits and separators (as a Chinese input method types them) as their ASCII
// forms, the ideographic space and control characters as blanks, traditional characters as
// simplified ones; blanks around removed.
QString Normalised(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            out += QChar(u - 0xFF10 + u'0');
        else if (u == 0xFF0D || u == 0x2212)  // full-width hyphen-minus, minus sign
            out += u'-';
        else if (u == 0xFF0F)
            out += u'/';
        else if (u == 0xFF0E)
            out += u'.';
        else if (u == 0x3000 || u < 0x20 || u == 0x7F)
            out += u' ';
        else
            out += c;
    }
    // Traditional characters (農曆、閏、臘月) as the simplified ones the readers know.
    if (std::any_of(out.cbegin(), out.cend(), [](QChar c) { return c.unicode() >= 0x80; }))
        out = QString::fromStdString(ChnScript::ToSimplified(out.toStdString()));
    return out.trimmed();
}

// Takes `prefix` (and the blanks after it) off the front of `text`; false when it is not there.
bool TakePrefix(QString& text, const QStringList& prefixes) {
    for (const QString& prefix : prefixes) {
        if (!text.startsWith(prefix)) continue;
        text = text.mid(prefix.size()).trimmed();
        return true;
    }
    return false;
}

const QStringList& BeforeCommonEraPrefixes() {
    static const QStringList prefixes{QStringLiteral("公元前")};
    return prefixes;
}
const QStringList& WesternPrefixes() {
    static const QStringList prefixes{QStringLiteral("公历"), QStringLiteral("公曆"),
                                      QStringLiteral("阳历"), QStringLiteral("陽曆"),
                                      QStringLiteral("公元")};
    return prefixes;
}
const QStringList& LunarPrefixes() {
    static const QStringList prefixes{QStringLiteral("农历"), QStringLiteral("農曆"),
                                      QStringLiteral("阴历"), QStringLiteral("陰曆")};
    return prefixes;
}

// ---- Western dates ----

// A field longer than this many significant digits is larger than any date has.
constexpr qsizetype kFieldDigits = 6;
constexpr int kHugeField = 1'000'000;

// A run of ASCII digits -> its value, or kHugeField for a run too long for any field (so a
// year of 300 digits neither overflows nor wraps round into the years shown).
int FieldValue(QStringView digits) {
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0') ++first;
    if (digits.size() - first > kFieldDigits) return kHugeField;
    int value = 0;  // [0, 999999]
    for (qsizetype i = first; i < digits.size(); ++i)
        value = value * 10 + (digits[i].unicode() - u'0');
    return value;
}

// A run of ASCII digits as a message shows it: without leading zeros, at most 8 digits.
QString FieldText(QStringView digits) {
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0') ++first;
    const QStringView shown = digits.mid(first);
    return shown.size() > 8 ? shown.first(8).toString() + QStringLiteral("…") : shown.toString();
}

// Year, month and day as typed, still unchecked.
struct TWesternFields {
    QStringView year, month, day;
};

std::optional<TWesternFields> WesternFields(const QString& body) {
    // The digits are ASCII only (full-width ones are already turned into them); \d would take
    // digits of every script.
    static const QRegularExpression chinese(
        QStringLiteral("^([0-9]+)\\s*年\\s*([0-9]+)\\s*月\\s*([0-9]+)\\s*[日号]?$"));
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]+)\\s*([-/.])\\s*([0-9]+)\\s*\\2\\s*([0-9]+)$"));
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    if (const QRegularExpressionMatch m = chinese.match(body); m.hasMatch())
        return TWesternFields{m.capturedView(1), m.capturedView(2), m.capturedView(3)};
    if (const QRegularExpressionMatch m = separated.match(body); m.hasMatch())
        return TWesternFields{m.capturedView(1), m.capturedView(3), m.capturedView(4)};
    if (const QRegularExpressionMatch m = compact.match(body); m.hasMatch())
        return TWesternFields{m.capturedView(1), m.capturedView(2), m.capturedView(3)};
    return std::nullopt;
}

// `body`: the normalised text without its Western prefix; `notADate`: what to say when it has
// no Western form.
TDateInput ReadWestern(const QString& typed, QString body, bool beforeCommonEra,
                       const QString& notADate) {
    if (body.startsWith(u'-')) {
        beforeCommonEra = true;
        body = body.mid(1).trimmed();
    }
    const std::optional<TWesternFields> fields = WesternFields(body);
    if (!fields) return {std::nullopt, notADate};
    const int year = FieldValue(fields->year);  // [0, kHugeField]
    if (beforeCommonEra || year < kFirstShownYear || year > kLastShownYear)
        return {std::nullopt, OutOfRange()};
    const int month = FieldValue(fields->month);
    if (month < 1 || month > 12)
        return {
            std::nullopt,
            Refusal(typed,
                    QStringLiteral("公历没有%1月，月份须是1至12").arg(FieldText(fields->month)))};
    const int day = FieldValue(fields->day);
    if (const std::optional<platform::TDateTime> date =
            platform::TryEncodeCivilDate(year, month, day))
        return {date, {}};
    if (year == 1582 && month == 10 && day >= 5 && day <= 14)
        return {std::nullopt,
                Refusal(typed,
                        QStringLiteral("公历1582年10月5日至14日不存在：历法改革时删去了这十天"))};
    return {std::nullopt, Refusal(typed, QStringLiteral("公历%1年%2月没有%3日")
                                             .arg(year)
                                             .arg(month)
                                             .arg(FieldText(fields->day)))};
}

// ---- Lunar dates ----

// The month as the user would write it: "正月", "闰四月", "腊月".
QString LunarMonthText(int month, bool leap) {
    static const char* const names[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                        "七月", "八月", "九月", "十月", "冬月", "腊月"};
    if (month < 1 || month > 12) return {};
    return (leap ? QStringLiteral("闰") : QString()) + QString::fromUtf8(names[month - 1]);
}

// Characters that only a lunar date (or a date in Chinese numerals, which the lunar reader
// takes) uses: numerals, 正 冬 腊 of the month names, 初 廿 卅 of the day names, the leap mark.
bool UsesLunarNames(const QString& text) {
    static const QString marks = QStringLiteral("〇零一二三四五六七八九十廿卅初正元冬腊臘闰閏");
    for (const QChar c : text)
        if (marks.contains(c)) return true;
    return false;
}

// True when the year of a lunar text is written as a number (so a refused year lies outside
// the years shown) rather than missing or not a number at all.
bool LunarYearIsANumber(const QString& text) {
    static const QRegularExpression year(
        QStringLiteral("^(?:农历|農曆|阴历|陰曆)?\\s*-?(?:[0-9]+|[〇零一二三四五六七八九]+)"));
    return year.match(text).hasMatch();
}

const QString kLunarExample = QStringLiteral("例如 农历 2024 正月 初一");

// A lunar date the reader refused -> why, in the user's words.
QString LunarRefusal(const LunarDateText::ParsedLunarDate& parsed) {
    using LunarDateText::LunarTextError;
    const CnCalendar::LunarDate& lunar = parsed.lunar;
    switch (parsed.error) {
        case LunarTextError::Year:
            return QStringLiteral("农历年份须是%1至%2之间的数（%3）")
                .arg(LunarDateText::kFirstYear)
                .arg(LunarDateText::kLastYear)
                .arg(kLunarExample);
        case LunarTextError::Month:
            return QStringLiteral("没有这个农历月份（正月至腊月，闰月前加“闰”）");
        case LunarTextError::LeapMonth:
            return QStringLiteral("农历%1年没有%2")
                .arg(lunar.LunarYear)
                .arg(LunarMonthText(lunar.LunarMonth, true));
        case LunarTextError::Day:
            if (lunar.LunarDay >= 1 && lunar.LunarDay <= 30)
                return QStringLiteral("农历%1年%2没有%3：这个月只有二十九天")
                    .arg(lunar.LunarYear)
                    .arg(LunarMonthText(lunar.LunarMonth, lunar.IsLeap))
                    .arg(QString::fromStdString(CnCalendar::LunarDayName(lunar.LunarDay)));
            return QStringLiteral("农历日子须是初一至三十");
        case LunarTextError::Unplaced:
            return QStringLiteral("万年历无法把这个农历日期换算成公历日期");
        case LunarTextError::Form:
        case LunarTextError::None:
            break;
    }
    return QStringLiteral("不是农历日期（%1）").arg(kLunarExample);
}

TDateInput ReadLunar(const QString& typed, const QString& normalised) {
    using LunarDateText::LunarTextError;
    const LunarDateText::ParsedLunarDate parsed =
        LunarDateText::ParseLunarDate(normalised.toStdString());
    if (!parsed.ok()) {
        // A year outside the years shown, or a day of the last lunar year that falls after
        // them, gets the message every date out of range gets.
        const bool outside =
            (parsed.error == LunarTextError::Year && LunarYearIsANumber(normalised)) ||
            (parsed.error == LunarTextError::Unplaced &&
             parsed.lunar.LunarYear >= LunarDateText::kLastYear);
        return {std::nullopt, outside ? OutOfRange() : Refusal(typed, LunarRefusal(parsed))};
    }
    const std::optional<platform::TDateTime> date =
        platform::TryEncodeCivilDate(parsed.solar.Year, parsed.solar.Month, parsed.solar.Day);
    if (!date || parsed.solar.Year < kFirstShownYear || parsed.solar.Year > kLastShownYear)
        return {std::nullopt, OutOfRange()};
    return {date, {}};
}

}  // namespace

QString QuotedInput(const QString& text) {
    QString quoted = text.trimmed();
    for (QChar& c : quoted)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    if (quoted.size() <= kQuotedInputLength) return quoted;
    qsizetype cut = kQuotedInputLength;
    if (quoted[cut - 1].isHighSurrogate()) --cut;  // never half a character
    return quoted.first(cut) + QStringLiteral("…");
}

TDateInput ReadWesternDate(const QString& text) {
    QString body = Normalised(text);
    const bool beforeCommonEra = TakePrefix(body, BeforeCommonEraPrefixes());
    if (!beforeCommonEra) TakePrefix(body, WesternPrefixes());
    return ReadWestern(
        text, body, beforeCommonEra,
        Refusal(text, QStringLiteral("不是公历日期（例如 2024-02-10 或 2024年2月10日）")));
}

TDateInput ReadDateInput(const QString& text) {
    const QString normalised = Normalised(text);
    QString body = normalised;
    if (body.isEmpty())
        return {
            std::nullopt,
            QStringLiteral("请输入日期，例如 2024-02-10、2024年2月10日 或 农历 2024 正月 初一。")};
    // A text that says which calendar it means is read in that one.
    if (TakePrefix(body, BeforeCommonEraPrefixes()))
        return ReadWestern(text, body, true, Refusal(text, QStringLiteral("不是公历日期")));
    if (TakePrefix(body, WesternPrefixes()))
        return ReadWestern(text, body, false,
                           Refusal(text, QStringLiteral("不是公历日期（例如 公历2024年2月10日）")));
    // Otherwise lunar names make it lunar; Arabic digits alone (with 年月日 or separators) are
    // the Western calendar, as everyday writing uses them.
    if (LunarPrefixes().contains(normalised.left(2)) || UsesLunarNames(normalised))
        return ReadLunar(text, normalised);
    return ReadWestern(text, body, false,
                       Refusal(text, QStringLiteral("不是公历日期，也不是农历日期（例如 "
                                                    "2024-02-10、2024年2月10日 或 农历 2024 "
                                                    "正月 初一）")));
}
