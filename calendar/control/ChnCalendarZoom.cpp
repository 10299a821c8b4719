// TChnCalendar: the zoom a host shows the control at.
//
// The control keeps its own layout in its own pixels; a host that scales the control's painting
// (a zooming view) sets Zoom, and the off-screen bitmaps are then drawn with that many more
// pixels, so cells, texts and the picture stay sharp instead of being blown up.
#include <algorithm>
#include <cmath>

#include "calendar/control/ChnCalendarPicker.h"

namespace chncal {

void TChnCalendar::SetZoom(qreal value) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, kMinZoom, kMaxZoom);
    if (value == FZoom) return;
    FZoom = value;
    if (AdoptPixelRatio()) {
        Rerender();
        RefreshGrid();
    }
}

}  // namespace chncal
