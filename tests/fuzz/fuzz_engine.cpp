// Every engine operation with arbitrary int arguments: no undefined behaviour, no table read out
// of range, and the results that have a stated range stay in it.
#include <cstdlib>

#include "calendar/engine/Almanac.h"
#include "calendar/engine/CnCalendar.h"
#include "tests/fuzz/FuzzInput.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace CnCalendar;
    BuildSexagenaryNames();
    FuzzInput in(data, size);
    while (!in.Empty()) {
        const int a = in.TakeInt(), b = in.TakeInt(), c = in.TakeInt();
        const int d = in.TakeInt(), e = in.TakeInt(), f = in.TakeInt();
        SexagenaryName(a);
        AnimalName(a);
        SolarTermName(a);
        ConstellationName(a);
        LunarDayName(a);
        const int kind = SolarCalendarKind(a, b, c);
        Check(kind >= 0 && kind <= 2);
        IsSolarLeapYear(a);
        const int days = SolarMonthDays(a, b);
        Check(days == 0 || (days >= 28 && days <= 31));
        const int cmp = CompareSolarDates(a, b, c, d, e, f);
        Check(cmp >= -1 && cmp <= 1);
        SolarDayOfYear(a, b, c);
        DayNumber(a, b, c);
        CycleDayNumber(a, b, c);
        const auto fixed = FixedDayNumber(a, b, c);
        if (const auto back = FixedDayToSolar(fixed);
            back && fixed > 0 && kind != 0 && b >= 1 && b <= 12 && c >= 1 && c <= days && a >= 1) {
            Check(back->Year == a && back->Month == b && back->Day == c);
        }
        FixedDayToSolar(static_cast<std::int64_t>(a) * 1000 + b);
        SolarTermDayOfYear(a, b);
        SolarTermDate(a, b);
        if (const auto term = SolarTermOnDay(a, b, c)) {
            Check(term->Term >= 0 && term->Term <= 23);
            Check(term->Hour * 60 + term->Minute < 24 * 60);
        }
        LunarDayOf(a, b, c);
        LunarMonthOf(a, b, c);
        SolarToLunarMonthDay(a, b, c);
        if (const auto lunar = SolarToLunar(a, b, c)) {
            Check(lunar->LunarMonth >= 1 && lunar->LunarMonth <= 12);
            Check(lunar->LunarDay >= 1 && lunar->LunarDay <= 30);
        }
        LunarToSolar(a, b, c, d % 2 != 0);
        CompareLunarDates(a, b, c, d % 2 != 0, d, e, f, a % 2 != 0);
        SexagenaryIndex(a, b);
        SplitSexagenary(a);
        const int yc = YearCycleIndex(a);
        Check(yc >= 0 && yc < 60);
        AnimalIndex(a);
        const int ydc = YearCycleIndexOfDate(a, b, c);
        Check(ydc >= -1 && ydc < 60);
        ToSolarTermMonth(a, b, c);
        MonthCycleIndex(a, b, c);
        DayCycleIndex(a, b, c);
        ConstellationIndex(b, c);
        const DayAlmanac almanac = AlmanacOf(a, b, c);
        Check(almanac.Officer >= 0 && almanac.Officer < 12 && almanac.Mansion >= 0 &&
              almanac.Mansion < 28 && almanac.ClashDay >= 0 && almanac.ClashDay < 60 &&
              almanac.Sha >= 0 && almanac.Sha < 4 && almanac.Nayin >= 0 && almanac.Nayin < 30);
        Check(almanac.Fu.Period >= -1 && almanac.Fu.Period < 3 && almanac.Shujiu.Period >= -1 &&
              almanac.Shujiu.Period < 9);
        Check(DayOfficerIndex(a, b) >= 0 && DayOfficerIndex(a, b) < 12);
        PengzuText(a);
        FetalGodText(a);
        FuText({d, e});
        ShujiuText({d, e});
    }
    return 0;
}
