#include "platform/qt/LocaleNames.h"

#include <QLocale>

namespace platform {

QString LongMonthName(TDateTime value) {
    return QLocale::system().standaloneMonthName(DecodeDate(value).month, QLocale::LongFormat);
}

QString LongDayName(TDateTime value) {
    // QLocale counts Monday = 1 ... Sunday = 7.
    const int dow = DayOfWeek(value);  // 1 = Sunday
    return QLocale::system().dayName(dow == 1 ? 7 : dow - 1, QLocale::LongFormat);
}

}  // namespace platform
