// A list of text lines in rows of one fixed height, each drawn as one line of text.
#pragma once

#include <QListWidget>
#include <QString>

#include "platform/qt/Colors.h"

namespace platform {

// The list box with fixed-height owner-drawn rows and no drawing handler of its own: each row
// is filled with the list's colour (the highlight colour when selected) and its text is drawn
// as one line, vertically centred, 2 pixels from the left edge, with "&" shown as it is; the
// focused row gets the focus rectangle.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    // Removes every line.
    void Clear() { clear(); }
    // Appends one line, exactly as given.
    void Append(const QString& line) { addItem(line); }
    // The number of lines.
    int Count() const { return count(); }
    // The line at `index` (0-based); the empty text outside 0..Count()-1.
    QString Line(int index) const;

    // Height of every row in pixels (at least 1).
    void SetItemHeight(int value);
    int ItemHeight() const { return FItemHeight; }
    // The list's background colour.
    void SetColor(TColor value);

private:
    int FItemHeight = 13;
};

}  // namespace platform
