// Month and weekday names of the user's locale (QLocale::system(), so LANG/LC_ALL decide).
#pragma once

#include <QString>

#include "platform/DateTime.h"

namespace platform {

// "mmmm": the long month name of the value's month.
QString LongMonthName(TDateTime value);
// "dddd": the long weekday name of the value's day.
QString LongDayName(TDateTime value);

}  // namespace platform
