#include "app/DateInput.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdint>

#include "calendar/engine/CnCalendar.h"

namespace {

// The fixed day number (Gregorian 0001-01-01 = 1) of the day count's day 0, 1899-12-30.
constexpr std::int64_t kDayCountOrigin = CnCalendar::FixedDayNumber(1899, 12, 30);

QString OutOfRange() {
    return QStringLiteral("万年历只显示公元%1年至%2年的日期。")
        .arg(kFirstShownYear)
        .arg(kLastShownYear);
}

}  // namespace

std::optional<platform::TDateTime> CivilDateToDateTime(int year, int month, int day) noexcept {
    if (month < 1 || month > 12 || day < 1 || day > CnCalendar::SolarMonthDays(year, month))
        return std::nullopt;
    if (CnCalendar::SolarCalendarKind(year, month, day) == CnCalendar::kReformGap)
        return std::nullopt;
    return static_cast<platform::TDateTime>(CnCalendar::FixedDayNumber(year, month, day) -
                                            kDayCountOrigin);
}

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
    const std::optional<platform::TDateTime> date = CivilDateToDateTime(year, month, day);
    if (!date) {
        const bool reform = year == 1582 && month == 10 && day >= 5 && day <= 14;
        return {std::nullopt,
                reform
                    ? QStringLiteral("1582年10月5日至14日不存在：历法改革时删去了这十天。")
                    : QStringLiteral("没有这一天：%1年%2月%3日。").arg(year).arg(month).arg(day)};
    }
    return {date, {}};
}

TDateInput ReadDateInput(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {std::nullopt,
                QStringLiteral("请输入日期，例如 2024-02-10 或 农历 2024 正月 初一。")};
    if (trimmed.startsWith(QStringLiteral("农历"))) {
        // TODO(lunar): the lunar text is read by the day-information unit's reader.
        return {std::nullopt, QStringLiteral("农历日期暂不支持。")};
    }
    return ReadWesternDate(trimmed);
}

std::optional<TCivilDate> CivilDateOf(platform::TDateTime value) noexcept {
    if (!std::isfinite(value) || value < -1e9 || value > 1e9) return std::nullopt;
    const auto day = static_cast<std::int64_t>(std::floor(value)) + kDayCountOrigin;
    const std::optional<CnCalendar::SolarDate> date = CnCalendar::FixedDayToSolar(day);
    if (!date || date->Year < 1) return std::nullopt;
    return TCivilDate{date->Year, date->Month, date->Day};
}
