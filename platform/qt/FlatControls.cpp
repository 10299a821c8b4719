#include "platform/qt/FlatControls.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <limits>

namespace platform {

namespace {

QString Css(TColor color) {
    return ToQColor(color).name(QColor::HexRgb);
}
QString Css(const QColor& color) {
    return color.name(QColor::HexRgb);
}

// The parent's background, or the fallback when there is no parent.
QColor ParentBackground(const QWidget* widget, TColor fallback) {
    if (const QWidget* parent = widget->parentWidget())
        return parent->palette().color(QPalette::Window);
    return ToQColor(fallback);
}

// Rows of a fixed height in the drop-down list.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(QObject* parent, const int& height)
        : QStyledItemDelegate(parent), FHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(FHeight);
        return size;
    }

private:
    const int& FHeight;
};

constexpr int kDropDownWidth = 15;

// Sets the sheet only when it changed: setting it raises change events that restyle again.
void ApplySheet(QWidget* widget, const QString& sheet) {
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

}  // namespace

// ---- TFlatEdit

TFlatEdit::TFlatEdit(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_Hover);
    // No length limit of its own: long texts are kept whole, never cut at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    Restyle();
}

void TFlatEdit::SetColor(TColor value) {
    FColor = value;
    FParentColor = false;
    Restyle();
}

void TFlatEdit::SetColorFlat(TColor value) {
    FColorFlat = value;
    Restyle();
}

void TFlatEdit::SetColorBorder(TColor value) {
    FColorBorder = value;
    Restyle();
}

void TFlatEdit::SetParentColor(bool value) {
    FParentColor = value;
    Restyle();
}

void TFlatEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The parent's background may have changed under a parent-coloured edit.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange) Restyle();
}

void TFlatEdit::Restyle() {
    const QColor active = FParentColor ? ParentBackground(this, FColor) : ToQColor(FColor);
    ApplySheet(this, QString("QLineEdit { border: 1px solid %1; background: %2; padding: 0 1px; }"
                             "QLineEdit:hover, QLineEdit:focus { background: %3; }")
                         .arg(Css(FColorBorder), Css(FColorFlat), Css(active)));
}

// ---- TFlatComboBox

TFlatComboBox::TFlatComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typed text stands as typed: no completion from the items ("三" must not become "三字").
    setCompleter(nullptr);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // A plain list view, so the rows take the delegate's height whatever the desktop style.
    setView(new QListView(this));
    view()->setItemDelegate(new FixedRowDelegate(view(), FItemHeight));
    Restyle();
}

void TFlatComboBox::SetText(const QString& value) {
    setEditText(value);
}

void TFlatComboBox::AddItem(const QString& item) {
    const QString text = currentText();
    const int index = currentIndex();
    addItem(item);
    // Adding the first item would otherwise select it and replace the typed text.
    if (currentIndex() != index) setCurrentIndex(index);
    if (currentText() != text) setEditText(text);
}

void TFlatComboBox::SetColor(TColor value) {
    FColor = value;
    Restyle();
}

void TFlatComboBox::SetColorBorder(TColor value) {
    FColorBorder = value;
    Restyle();
}

void TFlatComboBox::SetItemHeight(int value) {
    FItemHeight = value < 1 ? 1 : value;
    view()->doItemsLayout();
}

void TFlatComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    // The flat drop-down button carries a small solid arrow.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? ToQColor(clWindowText)
                                 : palette().color(QPalette::Disabled, QPalette::WindowText));
    const QPointF centre(width() - 1 - kDropDownWidth / 2.0, height() / 2.0 + 1);
    const QPointF arrow[3] = {centre + QPointF(-3.5, -2), centre + QPointF(3.5, -2),
                              centre + QPointF(0, 2)};
    painter.drawPolygon(arrow, 3);
}

void TFlatComboBox::Restyle() {
    ApplySheet(this, QString("QComboBox { border: 1px solid %1; background: %2; padding: 0 1px; }"
                             "QComboBox::drop-down { subcontrol-origin: border; width: %4px;"
                             " border-left: 1px solid %1; background: %3; }")
                         .arg(Css(FColorBorder), Css(FColor), Css(clBtnFace))
                         .arg(kDropDownWidth));
}

// ---- TFlatButton

TFlatButton::TFlatButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_Hover);
    Restyle();
}

void TFlatButton::SetColor(TColor value) {
    FColor = value;
    Restyle();
}

void TFlatButton::SetColorBorder(TColor value) {
    FColorBorder = value;
    Restyle();
}

void TFlatButton::Restyle() {
    const QColor face = ToQColor(FColor);
    ApplySheet(this, QString("QPushButton { border: 1px solid %1; background: %2; padding: 0; }"
                             "QPushButton:hover { background: %3; }"
                             "QPushButton:pressed { background: %4; }"
                             "QPushButton:focus { border: 1px solid %5; }")
                         .arg(Css(FColorBorder), Css(face), Css(face.lighter(110)),
                              Css(face.darker(115)), Css(ToQColor(FColorBorder).darker(150))));
}

// ---- TFlatPanel

TFlatPanel::TFlatPanel(QWidget* parent) : QFrame(parent) {}

void TFlatPanel::SetColor(TColor value) {
    FColor = value;
    FParentColor = false;
    update();
}

void TFlatPanel::SetColorBorder(TColor value) {
    FColorBorder = value;
    update();
}

void TFlatPanel::SetParentColor(bool value) {
    FParentColor = value;
    update();
}

void TFlatPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = FParentColor ? ParentBackground(this, FColor) : ToQColor(FColor);
    painter.fillRect(rect(), background);
    painter.setPen(ToQColor(FColorBorder));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace platform
