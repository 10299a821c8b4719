// TAlmanacPane: the almanac (黄历) of the calendar's selected day, shown beside the month in the
// standalone calendar program.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/AlmanacJudgement.h"
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/XiejiHours.h"
#include "platform/DateTime.h"
#include "platform/qt/Colors.h"

class QLabel;
class QTimer;
class TForm2;

// The pane's colours: its ground and frame, and the ink of each kind of text.
struct TAlmanacPaneColors {
    platform::TColor Ground;
    platform::TColor Frame;
    platform::TColor Title;    // the Gregorian date line
    platform::TColor Lunar;    // the lunar date line
    platform::TColor Caption;  // row captions (干支, 生肖 ...)
    platform::TColor Value;    // row values
    platform::TColor DayOff;   // the holiday line of a day off
    platform::TColor WorkDay;  // the holiday line of a make-up working day
};

class TAlmanacPane : public QWidget {
    Q_OBJECT
public:
    // Black and coloured inks on white, as the calendar's own light look.
    static const TAlmanacPaneColors kLightColors;

    explicit TAlmanacPane(QWidget* parent = nullptr);

    // Paints the pane in `colors` from now on (kLightColors to start).
    void SetColors(const TAlmanacPaneColors& colors);
    const TAlmanacPaneColors& Colors() const { return colors_; }

    // Date-time -> shows the texts of its day: Gregorian date and weekday, lunar date, the
    // day's place in an official holiday of `holidays` when given ("春节假期 第3天，共8天",
    // "补班（春节调休）", "法定假日（2028年放假安排尚未发布）", or that the region's list of the
    // year is missing; with `nameRegion` the region's name first; the line stays blank on
    // other days, its room kept), sexagenary names
    // and animal, 纳音, solar term with 三伏/数九, 建除, 星宿, 冲煞, 彭祖百忌, 胎神, the directions
    // of 喜神, 福神 and 财神 (row 方位) and, before 1949, the era. A value the calendar cannot
    // convert leaves only the Gregorian line (or nothing, outside the years 1..9999).
    void ShowDate(platform::TDateTime value,
                  const ChnCalendarUse::holidays::Schedule* holidays = nullptr,
                  bool nameRegion = false);

    // Draws the pane `scale` times its starting size: fonts, margins and gaps (1 to start;
    // values below 1 count as 1, so no text gets smaller than it starts).
    void SetScale(qreal scale);
    qreal Scale() const { return scale_; }

    // What every text the pane shows passes through (captions and values alike, each line set
    // through SetRow): the standalone calendar's script. Empty shows them as written; takes
    // effect from the next ShowDate.
    void SetShownText(std::function<QString(const QString&)> shown) { shown_ = std::move(shown); }

    // The title line (Gregorian date and weekday) and the lunar line, as shown.
    QString TitleText() const;
    QString LunarText() const;
    // What the lunar date is, shown when the lunar line is pointed at: before 1368 that it is
    // computed; empty from 1368 on.
    QString LunarNoteText() const;
    // The official holiday line, as shown; empty on an ordinary day.
    QString HolidayText() const;
    // The value shown in the row with this caption ("星宿", "冲煞" ...); empty for no such row.
    QString RowText(const QString& caption) const;

    // The judgements after the 协纪辨方书 beside the rows (值神, 宜, 忌, 吉神, 凶神 with the reason
    // of the item chosen, the source line) and the twelve hours under them.
    TJudgementBlock* Judgement() const { return judgement_; }
    THoursBlock* Hours() const { return hours_; }
    // Where the hour 23:00-24:00 goes (ZiHour::Early to start); shows the hours again.
    void SetZiHour(CnCalendar::xieji::ZiHour convention);
    CnCalendar::xieji::ZiHour ZiHour() const { return ziHour_; }
    // Where "now" comes from, for the current hour marked on today (the system clock to start).
    void SetClock(std::function<platform::TDateTime()> clock);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        QString caption;
        QLabel* label;
        QLabel* value;
    };
    QLabel* title_;
    QLabel* lunar_;
    QLabel* holiday_;
    TJudgementBlock* judgement_;
    THoursBlock* hours_;
    CnCalendar::xieji::ZiHour ziHour_ = CnCalendar::xieji::ZiHour::Early;
    std::function<platform::TDateTime()> clock_;
    std::optional<cncal::CivilDate> shownDate_;  // the day the blocks show
    QTimer* hourTimer_;
    int firstUnderRow_ = 0;  // the layout's row of the gap under the rows
    std::vector<Row> rows_;
    // Every label with its font's pixel height at scale 1.
    std::vector<std::pair<QLabel*, int>> sized_;
    qreal scale_ = 1;
    TAlmanacPaneColors colors_ = kLightColors;
    // The ink of the holiday line: a day of rest's, a make-up working day's, or a caption's
    // for the note that a year's list is missing.
    enum class HolidayInk { DayOff, WorkDay, Note };
    HolidayInk holidayInk_ = HolidayInk::DayOff;
    platform::TColor HolidayInkColor() const {
        return holidayInk_ == HolidayInk::WorkDay ? colors_.WorkDay
               : holidayInk_ == HolidayInk::Note  ? colors_.Caption
                                                  : colors_.DayOff;
    }
    std::function<QString(const QString&)> shown_;
    QString Shown(const QString& text) const { return shown_ ? shown_(text) : text; }

    void SetRow(const QString& caption, const QString& text);
    // Shows the rows SetRow gave a text and hides the others.
    void ShowFilledRows();
    // Sets the fonts and the layout's spacing for scale_.
    void ApplyScale();
    // The judgements and hours of shownDate_.
    void ShowJudgement();
    platform::TDateTime Now() const;
};

// Puts an almanac pane beside the window's calendar, grows the window to hold it, keeps it
// beside the calendar when that moves or resizes, and shows every date the calendar changes to
// (through its dateChanged signal, leaving OnChange to the host), with its official holiday
// line while the calendar shows the holiday marks. Returns the pane, owned by the window.
TAlmanacPane* AttachAlmanacPane(TForm2& form);
