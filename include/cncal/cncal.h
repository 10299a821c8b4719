// The calendar library, all of it: civil dates and their bridge to std::chrono, dates as text,
// lunar dates, solar terms, sexagenary names, festivals, reign eras, the almanac and the
// official holidays; and the error and result types its functions answer with.
#pragma once

#include "cncal/Almanac.h"
#include "cncal/Chrono.h"
#include "cncal/CivilDate.h"
#include "cncal/DateText.h"
#include "cncal/DayInfo.h"
#include "cncal/Holidays.h"
#include "cncal/Lunar.h"
#include "cncal/Result.h"
#include "cncal/Sexagenary.h"
#include "cncal/SolarTerms.h"
#include "cncal/Version.h"
