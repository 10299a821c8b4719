#include "platform/qt/DrawGrid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/PopupMenu.h"

namespace platform {

namespace {
// One wheel notch, in the eighths of a degree that wheel events report.
constexpr int kWheelStep = 120;
}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent)
    : QWidget(parent), colWidths_(5, kDefaultColWidth), rowHeights_(5, kDefaultRowHeight) {
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    resize(sizeHint());
}

TDrawGrid::~TDrawGrid() = default;

void TDrawGrid::SetColCount(int count) {
    count = std::max(count, 1);
    colWidths_.resize(static_cast<std::size_t>(count), defaultColWidth_);
    ClampSelection();
    update();
}

void TDrawGrid::SetRowCount(int count) {
    count = std::max(count, 1);
    rowHeights_.resize(static_cast<std::size_t>(count), defaultRowHeight_);
    ClampSelection();
    update();
}

void TDrawGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = std::max(width, 0);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    update();
}

void TDrawGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = std::max(height, 0);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    update();
}

int TDrawGrid::ColWidth(int col) const noexcept {
    return col >= 0 && col < ColCount() ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void TDrawGrid::SetColWidth(int col, int width) {
    if (col < 0 || col >= ColCount()) return;
    colWidths_[static_cast<std::size_t>(col)] = std::max(width, 0);
    update();
}

int TDrawGrid::RowHeight(int row) const noexcept {
    return row >= 0 && row < RowCount() ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void TDrawGrid::SetRowHeight(int row, int height) {
    if (row < 0 || row >= RowCount()) return;
    rowHeights_[static_cast<std::size_t>(row)] = std::max(height, 0);
    update();
}

bool TDrawGrid::SetCol(int col) {
    if (col < 0 || col >= ColCount()) return false;
    if (col == col_) return true;
    return MoveTo(col, row_);
}

bool TDrawGrid::SetRow(int row) {
    if (row < 0 || row >= RowCount()) return false;
    if (row == row_) return true;
    return MoveTo(col_, row);
}

bool TDrawGrid::Select(int col, int row) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return false;
    if (col == col_ && row == row_) return true;
    return MoveTo(col, row);
}

bool TDrawGrid::MoveTo(int col, int row) {
    bool canSelect = true;
    if (onSelectCell_) {
        // A copy: the callback may replace the handler while it runs.
        const TSelectCellEvent handler = onSelectCell_;
        handler(col, row, canSelect);
    }
    if (!canSelect) return false;
    // The callback may have changed the counts; the cell must still exist.
    if (col >= ColCount() || row >= RowCount()) return false;
    if (col != col_ || row != row_) {
        InvalidateCell(col_, row_);
        col_ = col;
        row_ = row;
        InvalidateCell(col_, row_);
    }
    return true;
}

void TDrawGrid::ClampSelection() {
    col_ = std::min(col_, ColCount() - 1);
    row_ = std::min(row_, RowCount() - 1);
}

int TDrawGrid::ColLeft(int col) const noexcept {
    int x = 0;
    for (int i = 0; i < col && i < ColCount(); ++i) x += colWidths_[static_cast<std::size_t>(i)];
    return x;
}

int TDrawGrid::RowTop(int row) const noexcept {
    int y = 0;
    for (int i = 0; i < row && i < RowCount(); ++i) y += rowHeights_[static_cast<std::size_t>(i)];
    return y;
}

TGridCoord TDrawGrid::MouseCoord(int x, int y) const noexcept {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    TGridCoord cell;
    for (int i = 0, left = 0; i < ColCount(); ++i) {
        left += colWidths_[static_cast<std::size_t>(i)];
        if (x < left) {
            cell.X = i;
            break;
        }
    }
    for (int i = 0, top = 0; i < RowCount(); ++i) {
        top += rowHeights_[static_cast<std::size_t>(i)];
        if (y < top) {
            cell.Y = i;
            break;
        }
    }
    if (cell.X < 0 || cell.Y < 0) return {};
    return cell;
}

void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const noexcept {
    const TGridCoord cell = MouseCoord(x, y);
    col = cell.X;
    row = cell.Y;
}

QRect TDrawGrid::CellRect(int col, int row) const noexcept {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
    return QRect(ColLeft(col), RowTop(row), ColWidth(col), RowHeight(row));
}

void TDrawGrid::InvalidateCell(int col, int row) {
    const QRect rect = CellRect(col, row);
    if (!rect.isEmpty()) update(rect);
}

void TDrawGrid::InvalidateGrid() {
    update();
}

void TDrawGrid::Refresh() {
    repaint();
}

QSize TDrawGrid::sizeHint() const {
    return QSize(ColLeft(ColCount()), RowTop(RowCount()));
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Beyond the last column and row there are no cells: show the plain window colour there.
    const QRect cells(0, 0, ColLeft(ColCount()), RowTop(RowCount()));
    const QRegion outside = QRegion(dirty) - QRegion(cells);
    for (const QRect& r : outside) painter.fillRect(r, palette().color(QPalette::Window));
    if (!onDrawCell_) return;
    const TDrawCellEvent handler = onDrawCell_;
    const bool focused = hasFocus();
    for (int row = 0, top = 0; row < RowCount(); top += RowHeight(row), ++row) {
        if (top >= dirty.bottom() + 1) break;
        if (top + RowHeight(row) <= dirty.top() || RowHeight(row) == 0) continue;
        for (int col = 0, left = 0; col < ColCount(); left += ColWidth(col), ++col) {
            if (left >= dirty.right() + 1) break;
            const QRect rect(left, top, ColWidth(col), RowHeight(row));
            if (rect.isEmpty() || !rect.intersects(dirty)) continue;
            TGridDrawState state;
            state.Selected = col == col_ && row == row_;
            state.Focused = state.Selected && focused;
            // Each cell starts from a clean painter clipped to itself.
            painter.save();
            painter.setClipRect(rect);
            handler(col, row, rect, state, painter);
            painter.restore();
        }
    }
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        leftDown_ = true;
        dragCell_ = MouseCoord(pos.x(), pos.y());
        // A press asks even for the selected cell: picking it again is a pick.
        if (dragCell_.X >= 0) MoveTo(dragCell_.X, dragCell_.Y);
    }
    event->accept();
    if (onMouseDown_) {
        const TMouseDownEvent handler = onMouseDown_;
        handler(event->button(), event->modifiers(), pos.x(), pos.y());
    }
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!leftDown_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint pos = event->position().toPoint();
    const TGridCoord cell = MouseCoord(pos.x(), pos.y());
    // Only entering another cell asks again; outside the cells nothing moves.
    if (cell.X < 0 || cell == dragCell_) return;
    dragCell_ = cell;
    if (cell != Selection()) MoveTo(cell.X, cell.Y);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftDown_) return;
    leftDown_ = false;
    dragCell_ = {};
    event->accept();
    if (rect().contains(event->position().toPoint()) && onClick_) {
        const TNotifyEvent handler = onClick_;
        handler();
    }
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
    int col = col_;
    int row = row_;
    switch (event->key()) {
        case Qt::Key_Left:
            --col;
            break;
        case Qt::Key_Right:
            ++col;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Home:
            col = 0;
            break;
        case Qt::Key_End:
            col = ColCount() - 1;
            break;
        case Qt::Key_PageUp:
            row = 0;
            break;
        case Qt::Key_PageDown:
            row = RowCount() - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    col = std::clamp(col, 0, ColCount() - 1);
    row = std::clamp(row, 0, RowCount() - 1);
    if (col != col_ || row != row_) MoveTo(col, row);
}

void TDrawGrid::wheelEvent(QWheelEvent* event) {
    // Each notch moves the selection one row: down for a turn towards the user.
    // In 64 bits: the remainder plus any delta a wheel event can carry must not overflow.
    const long long total = static_cast<long long>(wheelRemainder_) + event->angleDelta().y();
    wheelRemainder_ = static_cast<int>(total % kWheelStep);
    event->accept();
    for (long long notches = total / kWheelStep; notches < 0; ++notches) {
        if (row_ >= RowCount() - 1) break;  // further notches cannot move past the last row
        MoveTo(col_, row_ + 1);
    }
    for (long long notches = total / kWheelStep; notches > 0; --notches) {
        if (row_ <= 0) break;
        MoveTo(col_, row_ - 1);
    }
}

void TDrawGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (popupMenu_ == nullptr || popupMenu_->Count() == 0) {
        event->ignore();
        return;
    }
    event->accept();
    popupMenu_->Popup(event->globalPos());
}

void TDrawGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (onMouseLeave_) {
        const TNotifyEvent handler = onMouseLeave_;
        handler();
    }
}

void TDrawGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    InvalidateCell(col_, row_);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    InvalidateCell(col_, row_);
}

}  // namespace platform
