// Counts the refreshes a calendar control reports through its refresh observer, level by level.
#pragma once

#include "calendar/control/ChnCalendarPicker.h"

namespace chncal {

struct TRefreshCounts {
    int rebuilds = 0;
    int renders = 0;
    int gridRefreshes = 0;

    // Starts counting what `cal` reports from now on (replacing any other observer).
    void Attach(TChnCalendar& cal) {
        cal.SetRefreshObserver([this](TRefreshLevel level) {
            switch (level) {
                case TRefreshLevel::RebuildMonth:
                    ++rebuilds;
                    break;
                case TRefreshLevel::RenderBackground:
                    ++renders;
                    break;
                case TRefreshLevel::RefreshGrid:
                    ++gridRefreshes;
                    break;
            }
        });
    }
};

}  // namespace chncal
