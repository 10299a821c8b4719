#include "app/DayTexts.h"

#include <cstddef>
#include <optional>
#include <string>

#include "calendar/engine/CnCalendar.h"

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

QString WesternDayText(platform::TDateTime value) {
    const std::optional<platform::DateParts> parts = platform::TryDecodeCivilDate(value);
    if (!parts) return {};
    return QStringLiteral("%1年%2月%3日 星期%4")
        .arg(parts->year)
        .arg(parts->month)
        .arg(parts->day)
        .arg(QString::fromUtf8(CnCalendar::WeekdayNames[static_cast<std::size_t>(
            platform::CivilDayOfWeek(value) - 1)]));
}

QString LunarMonthDayText(const ChnCalendarUse::TChnCal& cal) {
    QString month = Text(cal.CnMonth);
    // A leap month's name is kept short ("闰二"); written out it takes its "月".
    if (month.startsWith(QStringLiteral("闰"))) month += QStringLiteral("月");
    return month + Text(cal.CnDay);
}

QString PillarsText(const ChnCalendarUse::TChnCal& cal) {
    return Text(cal.GzYear + "年 " + cal.GzMonth + "月 " + cal.GzDay + "日");
}
