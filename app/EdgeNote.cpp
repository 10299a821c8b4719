#include "app/EdgeNote.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace {

// How long a note at the edge stays.
constexpr int kEdgeNoteMilliseconds = 4000;

}  // namespace

TEdgeNote::TEdgeNote(QWidget& over) : QLabel(&over) {
    setObjectName(QStringLiteral("EdgeNote"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);  // on more lines when the window is narrow, never cut
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &QWidget::hide);
    over.installEventFilter(this);
    hide();
}

void TEdgeNote::Say(const QString& text, bool lasting) {
    // Taken each time, so a desktop theme changed meanwhile is followed.
    setFont(QApplication::font("QStatusBar"));
    setPalette(QApplication::palette("QStatusBar"));
    setIndent(fontMetrics().averageCharWidth());
    setText(text);
    FLasting = lasting;
    if (lasting) setToolTip(QStringLiteral("单击关闭"));
    Place();
    show();
    raise();
    if (lasting)
        FTimer.stop();
    else
        FTimer.start(kEdgeNoteMilliseconds);
}

void TEdgeNote::mousePressEvent(QMouseEvent* event) {
    hide();
    QLabel::mousePressEvent(event);
}

bool TEdgeNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize && isVisible()) Place();
    return QLabel::eventFilter(watched, event);
}

void TEdgeNote::Place() {
    const QWidget* over = parentWidget();
    const int height = std::min(heightForWidth(over->width()), over->height());
    setGeometry(0, over->height() - height, over->width(), height);
}

TEdgeNote* EdgeNoteOf(QWidget& over) {
    return dynamic_cast<TEdgeNote*>(
        over.findChild<QLabel*>(QStringLiteral("EdgeNote"), Qt::FindDirectChildrenOnly));
}

void SayAtEdge(QWidget& over, const QString& text, bool lasting) {
    TEdgeNote* note = EdgeNoteOf(over);
    if (note == nullptr) note = new TEdgeNote(over);
    note->Say(text, lasting);
}

void QuietEdge(QWidget& over) {
    if (TEdgeNote* note = EdgeNoteOf(over); note != nullptr && !note->Lasting()) note->hide();
}
