// An owner-drawn grid of cells with one selected cell: no grid lines, no scroll bars, no border.
// Every selection move, whatever causes it, first asks the may-select callback; all drawing goes
// through the cell-drawing callback.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace platform {

class TPopupMenu;

// A cell position: X is the column, Y the row; (-1, -1) when no cell is meant.
struct TGridCoord {
    int X = -1;
    int Y = -1;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// What the cell-drawing callback is told about the cell it draws.
struct TGridDrawState {
    bool Selected = false;  // the cell is the grid's selected cell
    bool Focused = false;   // the cell is the selected cell and the grid has the keyboard focus
};

class TDrawGrid : public QWidget {
public:
    // Asked before the selection moves to (col, row); canSelect arrives true, false refuses.
    using TSelectCellEvent = std::function<void(int col, int row, bool& canSelect)>;
    // Draws cell (col, row) into `rect` (grid coordinates) on `painter`, which is clipped to it.
    using TDrawCellEvent = std::function<void(int col, int row, const QRect& rect,
                                              TGridDrawState state, QPainter& painter)>;
    // A mouse button went down at (x, y) in grid coordinates; raised after the selection moved.
    using TMouseDownEvent =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)>;
    using TNotifyEvent = std::function<void()>;

    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

    // A 5 x 5 grid with 64 x 24 pixel cells and cell (0, 0) selected; takes the keyboard focus
    // on click and tab.
    explicit TDrawGrid(QWidget* parent = nullptr);
    ~TDrawGrid() override;

    // Number of columns / rows, at least 1. Shrinking moves the selection inside the grid
    // without asking the may-select callback; new columns and rows get the default size.
    int ColCount() const noexcept { return static_cast<int>(colWidths_.size()); }
    void SetColCount(int count);
    int RowCount() const noexcept { return static_cast<int>(rowHeights_.size()); }
    void SetRowCount(int count);

    // Size given to every column / row when it is created, or to all of them when the default is
    // set (pixels, at least 0).
    int DefaultColWidth() const noexcept { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const noexcept { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);

    // Width of column `col` / height of row `row` in pixels (at least 0); 0 for an index outside
    // the grid, whose setting is ignored.
    int ColWidth(int col) const noexcept;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const noexcept;
    void SetRowHeight(int row, int height);

    // The selected cell.
    int Col() const noexcept { return col_; }
    int Row() const noexcept { return row_; }
    TGridCoord Selection() const noexcept { return {col_, row_}; }
    // Move the selection by program. Each asks the may-select callback for the new cell when it
    // differs from the selected one (a refusal leaves the selection alone); an index outside the
    // grid is ignored. Returns whether the selection is now at the asked cell.
    bool SetCol(int col);
    bool SetRow(int row);
    bool Select(int col, int row);

    // Cell under (x, y) in grid coordinates, or (-1, -1) when no cell is there.
    TGridCoord MouseCoord(int x, int y) const noexcept;
    // As MouseCoord, into `col` and `row`.
    void MouseToCell(int x, int y, int& col, int& row) const noexcept;
    // Rectangle of cell (col, row) in grid coordinates; empty outside the grid.
    QRect CellRect(int col, int row) const noexcept;

    // Schedule a repaint of one cell / of the whole grid.
    void InvalidateCell(int col, int row);
    void InvalidateGrid();
    // Repaint the whole grid now (when it is visible).
    void Refresh();

    // Menu shown on a right click (context-menu request); nullptr for none. Not owned: the menu
    // must outlive the grid or be reset first.
    TPopupMenu* PopupMenu() const noexcept { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) noexcept { popupMenu_ = menu; }

    void SetOnSelectCell(TSelectCellEvent handler) { onSelectCell_ = std::move(handler); }
    void SetOnDrawCell(TDrawCellEvent handler) { onDrawCell_ = std::move(handler); }
    void SetOnMouseDown(TMouseDownEvent handler) { onMouseDown_ = std::move(handler); }
    // Raised when the left button, pressed on the grid, is released over the grid (after the
    // press's selection move and mouse-down callback). Keyboard and wheel moves raise no click.
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Raised when the pointer leaves the grid.
    void SetOnMouseLeave(TNotifyEvent handler) { onMouseLeave_ = std::move(handler); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Asks the may-select callback for (col, row) and moves the selection there when allowed.
    bool MoveTo(int col, int row);
    int ColLeft(int col) const noexcept;
    int RowTop(int row) const noexcept;
    void ClampSelection();

    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int defaultColWidth_ = kDefaultColWidth;
    int defaultRowHeight_ = kDefaultRowHeight;
    int col_ = 0;
    int row_ = 0;
    bool leftDown_ = false;   // the left button went down on the grid and is still held
    TGridCoord dragCell_;     // cell under the pointer when the held button last moved
    int wheelRemainder_ = 0;  // wheel delta not yet turned into whole steps
    TPopupMenu* popupMenu_ = nullptr;
    TSelectCellEvent onSelectCell_;
    TDrawCellEvent onDrawCell_;
    TMouseDownEvent onMouseDown_;
    TNotifyEvent onClick_;
    TNotifyEvent onMouseLeave_;
};

}  // namespace platform
