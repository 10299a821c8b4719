// Texts of one day that both the almanac pane shows and the standalone calendar copies.
#pragma once

#include <QString>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "platform/DateTime.h"

// Civil date and weekday, "2024年2月10日 星期六"; empty outside the years 1..9999.
QString WesternDayText(platform::TDateTime value);
// Lunar month and day of a calculated day, "正月初一", "闰二月十五".
QString LunarMonthDayText(const ChnCalendarUse::TChnCal& cal);
// Sexagenary year, month and day of a calculated day, "甲辰年 丙寅月 甲辰日".
QString PillarsText(const ChnCalendarUse::TChnCal& cal);
