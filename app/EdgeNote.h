// TEdgeNote: a note along the bottom of the standalone calendar, over its status line, in the
// desktop's status-bar font and colours. A step that cannot happen is said here instead of
// doing nothing; what the user must read and act on stays until clicked.
#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

class TEdgeNote : public QLabel {
public:
    // Over `over`, hidden until Say; named "EdgeNote".
    explicit TEdgeNote(QWidget& over);

    // Shows `text` along the bottom of the widget it lies over and follows that widget's size
    // meanwhile; it goes after a few seconds, or with `lasting` stays until clicked.
    void Say(const QString& text, bool lasting = false);
    bool Lasting() const { return FLasting; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QTimer FTimer;
    bool FLasting = false;
};

// The note lying over `over`; nullptr when none was said yet.
TEdgeNote* EdgeNoteOf(QWidget& over);
// Says `text` in the note over `over`, made on first use.
void SayAtEdge(QWidget& over, const QString& text, bool lasting = false);
// A step that happened takes back what the note said, unless it waits to be read.
void QuietEdge(QWidget& over);
