#include "platform/qt/UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {
// Auto-repeat while an arrow is held: first repeat after a pause, then steady steps.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
}  // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), repeatTimer_(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(repeatTimer_, &QTimer::timeout, this, [this] { Repeat(); });
    resize(sizeHint());
}

TUpDown::~TUpDown() = default;

void TUpDown::SetMin(int value) {
    min_ = value;
    max_ = std::max(max_, min_);
    position_ = std::clamp(position_, min_, max_);
    update();
}

void TUpDown::SetMax(int value) {
    max_ = value;
    min_ = std::min(min_, max_);
    position_ = std::clamp(position_, min_, max_);
    update();
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    update();
}

void TUpDown::SetPosition(int value) {
    position_ = std::clamp(value, min_, max_);
}

void TUpDown::SetIncrement(int value) {
    increment_ = std::max(value, 1);
}

void TUpDown::Press(TUpDownButton button) {
    // 64-bit so that a step near the ends of int cannot overflow.
    const long long next =
        static_cast<long long>(position_) +
        (button == TUpDownButton::Up ? increment_ : -static_cast<long long>(increment_));
    if (next < min_ || next > max_) return;  // no wrapping: at the end nothing moves
    position_ = static_cast<int>(next);
    if (onClick_) {
        const TClickEvent handler = onClick_;
        handler(button);
    }
}

TUpDownButton TUpDown::ButtonAt(int /*x*/, int y) const noexcept {
    return y < height() / 2 ? TUpDownButton::Up : TUpDownButton::Down;
}

QSize TUpDown::sizeHint() const {
    // One scroll-bar width wide, one and a half arrow heights tall (the arrows are square).
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(extent, extent * 3 / 2);
}

void TUpDown::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const TUpDownButton button = i == 0 ? TUpDownButton::Up : TUpDownButton::Down;
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = halves[i];
        const bool down = pressed_ && pressedButton_ == button;
        panel.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPoint pos = event->position().toPoint();
    pressed_ = true;
    pressedButton_ = ButtonAt(pos.x(), pos.y());
    update();
    repeatTimer_->start(kRepeatDelayMs);
    Press(pressedButton_);
}

void TUpDown::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    // Repeating pauses while the pointer is off the held arrow.
    const QPoint pos = event->position().toPoint();
    const bool over = rect().contains(pos) && ButtonAt(pos.x(), pos.y()) == pressedButton_;
    if (!over)
        repeatTimer_->stop();
    else if (!repeatTimer_->isActive())
        repeatTimer_->start(kRepeatIntervalMs);
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    pressed_ = false;
    repeatTimer_->stop();
    update();
}

void TUpDown::Repeat() {
    if (!pressed_) {
        repeatTimer_->stop();
        return;
    }
    repeatTimer_->setInterval(kRepeatIntervalMs);
    Press(pressedButton_);
}

void TUpDown::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (onMouseLeave_) {
        const std::function<void()> handler = onMouseLeave_;
        handler();
    }
}

}  // namespace platform
