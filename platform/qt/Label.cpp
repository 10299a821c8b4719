/*
 * Paints one line of text in a widget that resizes itself to fit and reports clicks and pointer
 * exits through callbacks. Text, font and auto-size changes all meet in AdjustSize, which takes
 * its target from sizeHint and picks the edge to hold from the alignment. Painting reads the
 * stored fields afresh, so setters that affect only looks just schedule a repaint. A click spans
 * two events, joined by leftDown_.
 */
#include "platform/qt/Label.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/PopupMenu.h"

namespace platform {

TLabel::TLabel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    AdjustSize();
}

TLabel::~TLabel() = default;

void TLabel::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    AdjustSize();
    update();
}

void TLabel::SetFontColor(TColor color) {
    fontColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(pal);
    update();
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    AdjustSize();
}

// Moves nothing by itself; the new alignment decides which edge stays put at the next resize.
void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    update();
}

void TLabel::SetTransparent(bool on) {
    transparent_ = on;
    update();
}

QSize TLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    // The space keeps an empty label from shrinking to zero width.
    const QString measured = text_.isEmpty() ? QStringLiteral(" ") : text_;
    return QSize(metrics.horizontalAdvance(measured), metrics.height());
}

void TLabel::AdjustSize() {
    if (!autoSize_) return;
    const QSize size = sizeHint();
    if (size == this->size()) return;
    QRect geom = geometry();
    switch (alignment_) {
        case TAlignment::LeftJustify:
            break;
        case TAlignment::RightJustify:
            // With left 100 and width 50, growing to 80 gives left 70, so the right edge stays at
            // 150.
            geom.moveLeft(geom.left() + geom.width() - size.width());
            break;
        case TAlignment::Center:
            // Integer division drops the half pixel: going from width 50 to 81 shifts left by 15,
            // not 15.5.
            geom.moveLeft(geom.left() + (geom.width() - size.width()) / 2);
            break;
    }
    setGeometry(geom.left(), geom.top(), size.width(), size.height());
}

void TLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    painter.setPen(ToQColor(fontColor_));
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    switch (alignment_) {
        case TAlignment::LeftJustify:
            flags |= Qt::AlignLeft;
            break;
        case TAlignment::RightJustify:
            flags |= Qt::AlignRight;
            break;
        case TAlignment::Center:
            flags |= Qt::AlignHCenter;
            break;
    }
    painter.drawText(rect(), flags, text_);
}

void TLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // setFont reaches AdjustSize only through this event.
    if (event->type() == QEvent::FontChange) {
        AdjustSize();
        update();
    }
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    leftDown_ = true;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftDown_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the handler runs, so events handled inside it see no press pending.
    leftDown_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint()) && onClick_) {
        // The copy keeps the running function alive if the handler replaces onClick_.
        const TNotifyEvent handler = onClick_;
        handler();
    }
}

void TLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (popupMenu_ == nullptr || popupMenu_->Count() == 0) {
        // An ignored request goes on to the parent widget, which may show its own menu.
        event->ignore();
        return;
    }
    event->accept();
    popupMenu_->Popup(event->globalPos());
}

void TLabel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (onMouseLeave_) {
        const TNotifyEvent handler = onMouseLeave_;
        handler();
    }
}

}  // namespace platform
