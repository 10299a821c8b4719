// A view that shows one calendar control scaled to fill it: the control keeps its own layout
// in its own pixels, and the view draws it larger or smaller, so cells, texts, the title and
// the background picture all grow together with the window.
#pragma once

#include <QGraphicsView>
#include <QSize>

#include "calendar/control/ChnCalendarPicker.h"

class QGraphicsProxyWidget;
class QGraphicsScene;

class TCalendarView : public QGraphicsView {
public:
    // The control's own size at zoom 1, the size the layout was drawn for.
    static constexpr QSize kDesignSize{313, 253};
    // The control's size at zoom 1 for the fonts it has now: the designed size, larger where a
    // larger desktop font needs more room to hold every text whole.
    QSize BaseSize() const;

    // Takes `calendar` (a control without a parent) into the view; the view owns it from now.
    explicit TCalendarView(chncal::TChnCalendar* calendar, QWidget* parent = nullptr);
    ~TCalendarView() override;

    chncal::TChnCalendar* Calendar() const { return FCalendar; }
    // The scale the control is drawn at (see ZoomFor).
    qreal Zoom() const { return FCalendar->Zoom(); }
    // For a viewport of `size`: the zoom, the smaller of the two axes' ratios to BaseSize(), at
    // least 1: drawn smaller, texts that fit at the base size would be cut.
    qreal ZoomFor(QSize size) const;
    // The viewport size that shows the control at `zoom` with its base proportions.
    QSize SizeAt(qreal zoom) const;
    // A point of the viewport -> the same point in the control's own pixels.
    QPointF ToCalendar(QPoint viewportPoint) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new desktop font changes the base size.
    bool event(QEvent* event) override;

private:
    // Gives the control the size and zoom that fill the viewport.
    void FitCalendar();

    QGraphicsScene* FScene;
    chncal::TChnCalendar* FCalendar;
    QGraphicsProxyWidget* FProxy;
};
