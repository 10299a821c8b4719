// TChnCal::CalculateAlmanac: the almanac of the day, asked for apart from Calculate so that
// the month rebuild does not pay for it.
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/engine/Almanac.h"

namespace ChnCalendarUse {

void TChnCal::CalculateAlmanac() {
    for (std::string* field : {&Nayin, &DayOfficer, &Mansion, &ClashDay, &ClashAnimal, &Sha,
                               &Pengzu, &FetalGod, &XiShen, &FuShen, &CaiShen, &Fu, &Shujiu})
        field->clear();
    // The civil date of the last Calculate, also where the engine had no lunar date for it.
    if (!date_) return;
    const int y = date_->year;
    const int m = date_->month;
    const int d = date_->day;

    using namespace CnCalendar;
    const DayAlmanac a = AlmanacOf(y, m, d, Source);
    const auto text = [](std::string_view v) { return std::string(v); };
    Nayin = text(NayinNames[static_cast<std::size_t>(a.Nayin)]);
    DayOfficer = text(DayOfficerNames[static_cast<std::size_t>(a.Officer)]);
    Mansion = text(MansionFullNames[static_cast<std::size_t>(a.Mansion)]);
    ClashDay = SexagenaryName(a.ClashDay);
    ClashAnimal = AnimalName(a.ClashDay % 12);
    Sha = text(ShaDirectionNames[static_cast<std::size_t>(a.Sha)]);
    Pengzu = PengzuText(a.DayCycle);
    FetalGod = FetalGodText(a.DayCycle);
    XiShen = text(XiShenDirection(a.DayCycle));
    FuShen = text(FuShenDirection(a.DayCycle));
    CaiShen = text(CaiShenDirection(a.DayCycle));
    Fu = FuText(a.Fu);
    Shujiu = ShujiuText(a.Shujiu);
}

}  // namespace ChnCalendarUse
