// A one-line text label: transparent by default, sized to its text, and able to keep its right
// edge when right-aligned; clickable, with an optional right-click menu.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/qt/Colors.h"

namespace platform {

class TPopupMenu;

enum class TAlignment { LeftJustify, RightJustify, Center };

class TLabel : public QWidget {
public:
    using TNotifyEvent = std::function<void()>;

    // An empty, transparent, auto-sized, left-aligned label in the window-text colour.
    explicit TLabel(QWidget* parent = nullptr);
    ~TLabel() override;

    // The text, drawn on one line exactly as given ('&' included).
    QString Text() const { return text_; }
    void SetText(const QString& text);

    // The font (QWidget::font / setFont); a change re-sizes an auto-sized label.
    QFont Font() const { return font(); }
    void SetFont(const QFont& font) { setFont(font); }

    // Colour of the text as stored (0x00BBGGRR or a system colour); reads back what was set.
    TColor FontColor() const noexcept { return fontColor_; }
    void SetFontColor(TColor color);

    // Sized to the text after every change of text or font (default on).
    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool on);

    // Horizontal alignment of the text. A right-justified auto-sized label keeps its right edge
    // when it re-sizes, a centred one its centre; a left-justified one keeps its left edge.
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // Without a background of its own, the parent shows through (default on); otherwise the
    // label fills itself with its palette's window colour.
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool on);

    // Menu popped up at the pointer on a right click (context-menu request); nullptr for none.
    // Not owned: the menu must outlive the label or be reset first.
    TPopupMenu* PopupMenu() const noexcept { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) noexcept { popupMenu_ = menu; }

    // Raised when the left button, pressed on the label, is released over it.
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Raised when the pointer leaves the label.
    void SetOnMouseLeave(TNotifyEvent handler) { onMouseLeave_ = std::move(handler); }

    // The size of the text in the label's font (an empty text measures as one space).
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void AdjustSize();

    QString text_;
    TColor fontColor_ = clWindowText;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::LeftJustify;
    bool transparent_ = true;
    bool leftDown_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    TNotifyEvent onClick_;
    TNotifyEvent onMouseLeave_;
};

}  // namespace platform
