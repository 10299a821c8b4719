// Flat-style edit, combo box, button and panel: plain Qt widgets drawn with a one-pixel border
// and solid colours instead of the desktop's 3-D look.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "platform/qt/Colors.h"

namespace platform {

// Border colour shared by the flat controls unless one is given.
inline constexpr TColor kFlatBorderColor = 0x008396A0;

// A one-line edit. It shows ColorFlat while idle and Color while hovered or focused; with
// ParentColor on, Color follows the parent's background.
class TFlatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFlatEdit(QWidget* parent = nullptr);

    // The edit's text exactly as it stands.
    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }

    // Background while hovered or focused; turns ParentColor off.
    void SetColor(TColor value);
    // Background while idle.
    void SetColorFlat(TColor value);
    // The one-pixel border's colour.
    void SetColorBorder(TColor value);
    // On: the hovered/focused background is the parent's background.
    void SetParentColor(bool value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Restyle();

    TColor FColor = clWindow;
    TColor FColorFlat = clWindow;
    TColor FColorBorder = kFlatBorderColor;
    bool FParentColor = false;
};

// An editable drop-down list. Adding items keeps the typed text and selects nothing.
class TFlatComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFlatComboBox(QWidget* parent = nullptr);

    // The text in the edit part exactly as it stands.
    QString Text() const { return currentText(); }
    void SetText(const QString& value);
    // Appends one item; the text and the selection stay as they are.
    void AddItem(const QString& item);
    // The selected item, -1 for none.
    int ItemIndex() const { return currentIndex(); }

    // Background of the edit part.
    void SetColor(TColor value);
    // The one-pixel border's colour.
    void SetColorBorder(TColor value);
    // Height of each row of the drop-down list in pixels (at least 1).
    void SetItemHeight(int value);
    int ItemHeight() const { return FItemHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Restyle();

    TColor FColor = clWindow;
    TColor FColorBorder = kFlatBorderColor;
    int FItemHeight = 16;
};

// A push button with a flat face in its own colour, lighter while hovered, darker while down.
class TFlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit TFlatButton(QWidget* parent = nullptr);

    // The text on the button.
    QString Caption() const { return text(); }
    void SetCaption(const QString& value) { setText(value); }

    // The face colour, its own (never the parent's).
    void SetColor(TColor value);
    // The one-pixel border's colour.
    void SetColorBorder(TColor value);

private:
    void Restyle();

    TColor FColor = clBtnFace;
    TColor FColorBorder = kFlatBorderColor;
};

// A container with a one-pixel border; with ParentColor on (the default) its background is
// the parent's.
class TFlatPanel : public QFrame {
    Q_OBJECT
public:
    explicit TFlatPanel(QWidget* parent = nullptr);

    // Background of its own; turns ParentColor off.
    void SetColor(TColor value);
    // The one-pixel border's colour.
    void SetColorBorder(TColor value);
    // On: the background is the parent's.
    void SetParentColor(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor FColor = clBtnFace;
    TColor FColorBorder = kFlatBorderColor;
    bool FParentColor = true;
};

}  // namespace platform
