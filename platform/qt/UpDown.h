// A pair of vertical arrow buttons that step an integer position inside a range.
#pragma once

#include <QWidget>
#include <functional>

class QTimer;

namespace platform {

enum class TUpDownButton { Up, Down };

class TUpDown : public QWidget {
public:
    // Raised after a user press moved the position one step inside the range.
    using TClickEvent = std::function<void(TUpDownButton button)>;

    // Range 0..100, position 0, step 1, no wrapping; sized one scroll-bar width wide and one and
    // a half arrow heights tall. Takes no keyboard focus.
    explicit TUpDown(QWidget* parent = nullptr);
    ~TUpDown() override;

    // The range; setting one end past the other moves the other end along. The position is kept
    // inside the range.
    int Min() const noexcept { return min_; }
    void SetMin(int value);
    int Max() const noexcept { return max_; }
    void SetMax(int value);
    void SetRange(int min, int max);

    // The position, clamped into Min..Max. Setting it by program raises no click.
    int Position() const noexcept { return position_; }
    void SetPosition(int value);

    // Step of one user press, at least 1.
    int Increment() const noexcept { return increment_; }
    void SetIncrement(int value);

    // Up arrow (upper half) or down arrow (lower half) as a user press: moves the position one
    // step and raises the click, or does nothing at the end of the range.
    void Press(TUpDownButton button);

    void SetOnClick(TClickEvent handler) { onClick_ = std::move(handler); }
    // Raised when the pointer leaves the buttons.
    void SetOnMouseLeave(std::function<void()> handler) { onMouseLeave_ = std::move(handler); }

    // The arrow under (x, y) in widget coordinates.
    TUpDownButton ButtonAt(int x, int y) const noexcept;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Repeat();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool pressed_ = false;  // a left press is held
    TUpDownButton pressedButton_ = TUpDownButton::Up;
    QTimer* repeatTimer_;  // auto-repeat while an arrow is held
    TClickEvent onClick_;
    std::function<void()> onMouseLeave_;
};

}  // namespace platform
