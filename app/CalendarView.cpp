#include "app/CalendarView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

TCalendarView::TCalendarView(chncal::TChnCalendar* calendar, QWidget* parent)
    : QGraphicsView(parent), FScene(new QGraphicsScene(this)), FCalendar(calendar) {
    setObjectName(QStringLiteral("CalendarView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // Text and lines are drawn through the view's scale; antialiasing keeps scaled text smooth.
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setScene(FScene);
    FProxy = FScene->addWidget(FCalendar);
    FProxy->setPos(0, 0);
    FitCalendar();
}

TCalendarView::~TCalendarView() {
    // The scene deletes the proxy and with it the control.
    setScene(nullptr);
}

QSize TCalendarView::BaseSize() const {
    return kDesignSize.expandedTo(FCalendar->minimumSizeHint());
}

qreal TCalendarView::ZoomFor(QSize size) const {
    const QSize base = BaseSize();
    const qreal zoom = std::min(static_cast<qreal>(size.width()) / base.width(),
                                static_cast<qreal>(size.height()) / base.height());
    return std::clamp(zoom, qreal(1), chncal::TChnCalendar::kMaxZoom);
}

QSize TCalendarView::SizeAt(qreal zoom) const {
    const QSize base = BaseSize();
    return QSize(static_cast<int>(std::lround(base.width() * zoom)),
                 static_cast<int>(std::lround(base.height() * zoom)));
}

QPointF TCalendarView::ToCalendar(QPoint viewportPoint) const {
    return FProxy->mapFromScene(mapToScene(viewportPoint));
}

QSize TCalendarView::sizeHint() const {
    return BaseSize();
}

QSize TCalendarView::minimumSizeHint() const {
    return BaseSize();
}

bool TCalendarView::event(QEvent* event) {
    const bool handled = QGraphicsView::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        updateGeometry();
        FitCalendar();
    }
    return handled;
}

void TCalendarView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    FitCalendar();
}

void TCalendarView::FitCalendar() {
    const QSize area = viewport()->size();
    const qreal zoom = ZoomFor(area);
    // The control takes the whole area: one side at its designed length (rounded, so it is not
    // cut a pixel short), the other longer.
    const QSize own(std::max(1, static_cast<int>(std::lround(area.width() / zoom))),
                    std::max(1, static_cast<int>(std::lround(area.height() / zoom))));
    FCalendar->SetZoom(zoom);
    FProxy->resize(own);
    setTransform(QTransform::fromScale(zoom, zoom));
    setSceneRect(0, 0, own.width(), own.height());
}
