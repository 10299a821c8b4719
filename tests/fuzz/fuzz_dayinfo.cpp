// The day-information object with arbitrary date-time values (NaN, infinities, huge and negative
// values included) and the era lookups with arbitrary rows, field numbers and years.
#include <string>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/engine/CnCalendar.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CnCalendar::BuildSexagenaryNames();
    FuzzInput in(data, size);
    ChnCalendarUse::TChnCal cal;
    const auto mode = in.Take<std::uint8_t>();
    if (mode % 3 == 0) {
        // Rows and field numbers of any shape.
        const int field = in.TakeInt();
        const std::string row(in.Rest());
        ChnCalendarUse::RowField(row, field);
        return 0;
    }
    while (!in.Empty()) {
        double value = in.Take<double>();
        if (mode % 3 == 1) value = static_cast<double>(in.TakeInt());  // whole days, near range
        cal.Calculate(value);
        ChnCalendarUse::SolarTermOf(value);
        ChnCalendarUse::HolidayOf(in.TakeInt(), value);
        {
            const int lunarMonth = in.TakeInt();
            const int lunarDay = in.TakeInt();
            ChnCalendarUse::CnHolidayOf(lunarMonth, lunarDay, in.TakeInt() % 2 != 0, value);
        }
        ChnCalendarUse::DateToCnDate(value);
        ChnCalendarUse::EraTextOf(in.TakeInt());
    }
    return 0;
}
