// The days of an iCalendar file's range that can carry one of its events, so that the facts of
// a day are computed only where an event may come of them: a file of the official days alone
// goes from marked day to marked day, and the festivals and terms are told by their own cheap
// tests before a day's facts are made.
#pragma once

#include <optional>

#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/CnCalendar.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/Ics.h"

namespace cli {

class IcsDays {
public:
    // `everyDay`: every date is visited (the anniversaries are looked up day by day).
    IcsDays(const IcsSelection& only, const ChnCalendarUse::holidays::Schedule& official,
            CnCalendar::Reckoning reckoning, bool everyDay)
        : only_(only), official_(official), reckoning_(reckoning), everyDay_(everyDay) {}

    // The first date from `date` to `last` to visit; nullopt when none is left.
    std::optional<CivilDate> NextVisit(CivilDate date, CivilDate last) const;

    // Whether an event of the selected kinds may fall on `date`: it holds an official mark, a
    // festival or a solar term, as the day's facts would find them.
    bool MayCarryEvents(CivilDate date) const;

private:
    // Only the official days are written: the marked days are walked, not the days between.
    bool MarkedDaysOnly() const noexcept {
        return !everyDay_ && only_.officialDays && !only_.lunarFestivals && !only_.solarTerms &&
               !only_.westernFestivals;
    }

    IcsSelection only_;
    const ChnCalendarUse::holidays::Schedule& official_;
    CnCalendar::Reckoning reckoning_;
    bool everyDay_;
};

}  // namespace cli
