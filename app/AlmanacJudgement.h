// The almanac pane's judgements after the 协纪辨方书: the day's 值神 with 黄道/黑道, its 宜 and 忌
// as lines that wrap, its 吉神 and 凶神, the reason of whichever item is hovered, clicked or
// chosen with the keyboard, the source, and the twelve hours (时辰) with the current one marked
// on today. Two blocks the pane lays out: the judgements beside its rows, the hours under both.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/dayinfo/DayJudgement.h"
#include "platform/DateTime.h"
#include "platform/qt/Colors.h"

class QGridLayout;

// The reason line: as many lines of text as its height holds, at least two; a longer text ends
// in "…" and is given whole in the tooltip.
class TReasonLine : public QLabel {
    Q_OBJECT
public:
    explicit TReasonLine(QWidget* parent = nullptr);
    void SetFullText(const QString& text);
    QString FullText() const { return full_; }
    // The lines shown at the present height.
    int Lines() const;
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Fit();
    QString full_;
};

// The inks of the two blocks.
struct TJudgementColors {
    platform::TColor Caption;  // 值神, 吉神, 凶神, 时辰 and the source line
    platform::TColor Value;    // the items
    platform::TColor Good;     // 宜 and the 吉 hours
    platform::TColor Bad;      // 忌 and the 凶 hours
    platform::TColor Reason;   // the reason line
    platform::TColor Now;      // the ground of the current hour
};

using TShownText = std::function<QString(const QString&)>;

// 值神 with the source beside it, 宜, 忌, 吉神, 凶神, and under them the reason line in the room
// the block has left.
class TJudgementBlock : public QWidget {
    Q_OBJECT
public:
    explicit TJudgementBlock(QWidget* parent = nullptr);

    // The day's judgements, or none (an empty block) for a date outside 1..2100.
    void Show(const std::optional<ChnCalendarUse::DayJudgementText>& day);
    void SetShownText(TShownText shown) { shown_ = std::move(shown); }
    void SetColors(const TJudgementColors& colors);
    // Fonts and spacing `scale` times their starting size; the block keeps one width and the
    // height of its longest day, so the pane does not change size from day to day.
    void SetScale(qreal scale);
    // The line that gives the reason of the item chosen.
    TReasonLine* ReasonLine() const { return reason_; }
    // The day whose four lines take the most rows at the block's width, the block keeps its
    // height for it: the test walks 1901-2100, the years 1-1900 were walked once when it was
    // chosen and none takes more.
    static constexpr cncal::CivilDate kLongestDay{1904, 5, 3};

    // The texts as shown: the 值神 line, the items of each line, the reason line.
    QString ZhishenText() const;
    QStringList YiItems() const { return Texts(yi_); }
    QStringList JiItems() const { return Texts(ji_); }
    QStringList JishenItems() const { return Texts(jishen_); }
    QStringList XiongshaItems() const { return Texts(xiongsha_); }
    QString ReasonText() const;
    // Shows the reason of item `index` of a line ("yi", "ji", "jishen", "xiongsha") as a
    // click on it does; false for no such item.
    bool ShowReason(const QString& line, int index);
    // The labels of the four lines, for the keyboard and the tests.
    QLabel* YiLabel() const { return yiLabel_; }
    QLabel* JiLabel() const { return jiLabel_; }

private:
    struct Item {
        QString text;
        QString reason;
    };
    static QStringList Texts(const std::vector<Item>& items);
    QString Shown(const QString& text) const { return shown_ ? shown_(text) : text; }
    void Fill(QLabel* label, const std::vector<Item>& items, const QString& line,
              platform::TColor ink);
    void OnLink(const QString& link, bool clicked);
    void ApplyScale();

    QLabel* zhishen_;
    QLabel* yiLabel_;
    QLabel* jiLabel_;
    QLabel* jishenLabel_;
    QLabel* xiongshaLabel_;
    TReasonLine* reason_;
    QLabel* source_;
    std::vector<QLabel*> captions_;
    std::vector<std::pair<QLabel*, int>> sized_;
    std::vector<Item> yi_, ji_, jishen_, xiongsha_;
    QString hint_;
    qreal scale_ = 1;
    TJudgementColors colors_{};
    TShownText shown_;
};

// The twelve hours: a caption with the 子时 convention in force, then the hours four by row.
class THoursBlock : public QWidget {
    Q_OBJECT
public:
    explicit THoursBlock(QWidget* parent = nullptr);

    // The hours of `date` under `convention`, the one that holds `now` marked when `now` falls
    // on that day; none for a date outside 1..2100.
    void Show(std::optional<cncal::CivilDate> date, CnCalendar::xieji::ZiHour convention,
              platform::TDateTime now);
    void SetShownText(TShownText shown) { shown_ = std::move(shown); }
    void SetColors(const TJudgementColors& colors);
    void SetScale(qreal scale);
    // The block's width, in which the hours go four by row.
    void SetWidth(int width);

    // The hours as shown, one text each ("子时 甲子 天牢 凶"), and the one marked as now (-1).
    QStringList HourTexts() const;
    int CurrentHour() const { return current_; }
    QString ConventionText() const;
    // The spirits of hour `index` in words, as its tooltip gives them.
    QString HourDetail(int index) const;

private:
    QString Shown(const QString& text) const { return shown_ ? shown_(text) : text; }
    void ApplyScale();
    void Paint();

    QLabel* caption_;
    QLabel* convention_;
    std::vector<QLabel*> cells_;
    std::vector<std::pair<QLabel*, int>> sized_;
    std::vector<ChnCalendarUse::HourText> hours_;
    int current_ = -1;
    int laidOut_ = -1;  // the count of hours the layout holds
    int width_ = 0;
    qreal scale_ = 1;
    TJudgementColors colors_{};
    TShownText shown_;
};

// The pane's judgements and hours of a date as text for the clipboard: 值神, 宜, 忌, 吉神, 凶神,
// the hours, the reason of every item and the source, one a line; empty outside 1..2100.
QString JudgementFactsText(platform::TDateTime value, CnCalendar::xieji::ZiHour convention);
