#include "app/DateInput.h"

#include <QRegularExpression>

#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/engine/CnCalendar.h"

namespace {

QString OutOfRange() {
    return QStringLiteral("万年历只显示公元%1年至%2年的日期。")
        .arg(kFirstShownYear)
        .arg(kLastShownYear);
}

}  // namespace

TDateInput ReadWesternDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {std::nullopt,
                QStringLiteral("“%1”不是公历日期（例如 2024-02-10）。").arg(text.trimmed())};
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (year < kFirstShownYear || year > kLastShownYear) return {std::nullopt, OutOfRange()};
    const std::optional<platform::TDateTime> date = platform::TryEncodeCivilDate(year, month, day);
    if (!date) {
        const bool reform = year == 1582 && month == 10 && day >= 5 && day <= 14;
        return {std::nullopt,
                reform
                    ? QStringLiteral("1582年10月5日至14日不存在：历法改革时删去了这十天。")
                    : QStringLiteral("没有这一天：%1年%2月%3日。").arg(year).arg(month).arg(day)};
    }
    return {date, {}};
}

namespace {

const QString kExample = QStringLiteral("例如 2024-02-10 或 农历 2024 正月 初一");

// The month as the user would write it: "正月", "闰四月", "腊月".
QString LunarMonthText(int month, bool leap) {
    static const char* const names[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                        "七月", "八月", "九月", "十月", "冬月", "腊月"};
    if (month < 1 || month > 12) return {};
    return (leap ? QStringLiteral("闰") : QString()) + QString::fromUtf8(names[month - 1]);
}

// A lunar date the reader refused -> why, in the user's words.
QString LunarRefusal(const LunarDateText::ParsedLunarDate& parsed, const QString& text) {
    using LunarDateText::LunarTextError;
    const CnCalendar::LunarDate& lunar = parsed.lunar;
    switch (parsed.error) {
        case LunarTextError::Year:
            return QStringLiteral("农历年份须是%1至%2之间的数。")
                .arg(LunarDateText::kFirstYear)
                .arg(LunarDateText::kLastYear);
        case LunarTextError::Month:
            return QStringLiteral("没有这个农历月份（正月至腊月，闰月前加“闰”）。");
        case LunarTextError::LeapMonth:
            return QStringLiteral("农历%1年没有%2。")
                .arg(lunar.LunarYear)
                .arg(LunarMonthText(lunar.LunarMonth, true));
        case LunarTextError::Day:
            if (lunar.LunarDay >= 1 && lunar.LunarDay <= 30)
                return QStringLiteral("农历%1年%2没有%3：这个月只有二十九天。")
                    .arg(lunar.LunarYear)
                    .arg(LunarMonthText(lunar.LunarMonth, lunar.IsLeap))
                    .arg(QString::fromStdString(CnCalendar::LunarDayName(lunar.LunarDay)));
            return QStringLiteral("农历日子须是初一至三十。");
        case LunarTextError::Unplaced:
            return QStringLiteral("这个农历日期不在万年历能换算的范围内。");
        case LunarTextError::Form:
        case LunarTextError::None:
            break;
    }
    return QStringLiteral("“%1”不是农历日期（%2）。").arg(text, kExample);
}

}  // namespace

TDateInput ReadDateInput(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {std::nullopt, QStringLiteral("请输入日期，%1。").arg(kExample)};
    // Digits and dashes are a Western date; Chinese (农历, month or day names) a lunar one.
    bool chinese = false;
    for (const QChar c : trimmed) chinese = chinese || c.unicode() > 0x7F;
    if (!chinese) return ReadWesternDate(trimmed);

    const LunarDateText::ParsedLunarDate parsed =
        LunarDateText::ParseLunarDate(trimmed.toStdString());
    if (!parsed.ok()) return {std::nullopt, LunarRefusal(parsed, trimmed)};
    const std::optional<platform::TDateTime> date =
        platform::TryEncodeCivilDate(parsed.solar.Year, parsed.solar.Month, parsed.solar.Day);
    if (!date || parsed.solar.Year < kFirstShownYear || parsed.solar.Year > kLastShownYear)
        return {std::nullopt,
                QStringLiteral("这个农历日期不在万年历能显示的范围内（公元1年至2100年）。")};
    return {date, {}};
}
