#include "platform/qt/ListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/qt/Colors.h"

namespace platform {

namespace {

class FixedRowDrawing : public QStyledItemDelegate {
public:
    explicit FixedRowDrawing(TListBox* list) : QStyledItemDelegate(list), FList(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), FList->ItemHeight()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QRect row = option.rect;
        painter->save();
        painter->fillRect(
            row, selected ? ToQColor(clHighlight) : FList->palette().color(QPalette::Base));
        painter->setFont(FList->font());
        painter->setPen(selected ? ToQColor(clHighlightText) : ToQColor(clWindowText));
        // One line, clipped to the row; no mnemonic handling, so "&" stays visible.
        painter->setClipRect(row);
        painter->drawText(row.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = row;
            focus.backgroundColor =
                selected ? ToQColor(clHighlight) : FList->palette().color(QPalette::Base);
            FList->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, FList);
        }
    }

private:
    TListBox* FList;
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedRowDrawing(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setTextElideMode(Qt::ElideNone);
}

QString TListBox::Line(int index) const {
    const QListWidgetItem* line = item(index);
    return line != nullptr ? line->text() : QString();
}

void TListBox::SetItemHeight(int value) {
    FItemHeight = value < 1 ? 1 : value;
    doItemsLayout();
}

void TListBox::SetColor(TColor value) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(value));
    setPalette(colors);
}

}  // namespace platform
