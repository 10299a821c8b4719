// The day-information object with arbitrary date-time values (NaN, infinities, huge and negative
// values included), the era lookups with arbitrary rows, field numbers and years, and lunar
// dates typed as arbitrary text.
#include <string>

#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/LunarDateText.h"
#include "calendar/engine/CnCalendar.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CnCalendar::BuildSexagenaryNames();
    FuzzInput in(data, size);
    ChnCalendarUse::TChnCal cal;
    const auto mode = in.Take<std::uint8_t>();
    if (mode % 6 == 3) {
        // Any text as a lunar date, and as a month and day; and any anniversary year and day.
        const std::string text(in.Rest());
        LunarDateText::ParseLunarDate(text);
        LunarDateText::ParseLunarMonthDay(text);
        FuzzInput numbers(data, size);
        LunarDateText::LunarAnniversary(
            numbers.TakeInt(), {numbers.TakeInt(), numbers.TakeInt(), numbers.TakeInt() % 2 == 0});
        return 0;
    }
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
        ChnCalendarUse::CnHolidayOf(in.TakeInt(), in.TakeInt(), value);
        ChnCalendarUse::DateToCnDate(value);
        ChnCalendarUse::EraTextOf(in.TakeInt());
    }
    return 0;
}
