// ChnCalendarPicker: TChnCalendar, a month-calendar control for Chinese-speaking users.
//
// One civil month (Julian up to 1582-10-04, Gregorian from 1582-10-15) as a 9 x 7 grid of
// days, each with its lunar date, solar term or festival; a title with the year and month
// (each with an up-down button and a pop-up menu), a "今天" link, three title-information
// cells and a status line. The control draws itself from off-screen bitmaps. Its state of
// record is one date-time, DateTime; every change of it goes through SetDateTime and rebuilds
// the month, which the MonthModel of the day information lays out. Hosts connect to its
// signals dateChanged and dateSelected (or assign the On... events), set its properties (also
// from style sheets) and give it a look in one call with a colour set (ChnCalendarColors.h).
//
// The members are split over several sources by concern: this unit's .cpp holds construction,
// properties, the date state and the grid's selection events; ChnCalendarDraw.cpp the cell
// drawing, background and painting; ChnCalendarNav.cpp navigation, menus and layout.
#pragma once

#include <QDate>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "calendar/control/ChnCalendarColors.h"
#include "calendar/control/ChnCalendarLargeNumbers.h"
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/MonthModel.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "platform/DateTime.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Colors.h"
#include "platform/qt/DrawGrid.h"
#include "platform/qt/Label.h"
#include "platform/qt/PopupMenu.h"
#include "platform/qt/UpDown.h"

class QEvent;
class QPainter;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace chncal {

using platform::TColor;
using platform::TDateTime;

// A fixed array indexed from 1 to N, like the grid's data rows; any other index throws
// std::out_of_range instead of reaching memory it does not own.
template <typename T, int N>
class TIndexedFrom1 {
public:
    static constexpr int Low = 1;
    static constexpr int High = N;

    T& operator[](int index) { return FItems.at(Slot(index)); }
    const T& operator[](int index) const { return FItems.at(Slot(index)); }

private:
    static std::size_t Slot(int index) {
        if (index < Low || index > High) throw std::out_of_range("index outside 1..N");
        return static_cast<std::size_t>(index - Low);
    }
    std::array<T, N> FItems{};
};

// One grid cell's record: a day of the shown month (records 1..37) or a title-information
// cell (records 40..42).
struct TcnDateInf {
    std::int32_t DayOfMonth = 0;  // [1, 31] for a day; unused by the title records
    bool Valid = false;           // the cell has something to show; only valid days can be picked
    QString DayText;              // the day number in decimal; title records: the text to show
    QString SpareText1;           // kept empty
    QString CnMonth;              // lunar month of the day
    QString CnDay;                // lunar day of the day
    QString SpareText2;           // kept empty
    QString CnText;               // the lunar line under the day number
    TColor DateColor = 0;         // colour of DayText
    TColor CnColor = 0;           // colour of CnText
};

// The title-information records of FDays: the bottom-right cells of the grid (row 6, columns
// 5, 6 and 7) show the selected day's constellation, then its lunar year's sexagenary name and
// animal as one phrase ("甲辰" "龙年").
inline constexpr int kConstellationRecord = 40;
inline constexpr int kYearNameRecord = 41;
inline constexpr int kAnimalYearRecord = 42;

class TChnCalendar;

// The three levels at which the control brings its picture up to date, from the most to the
// least work: the month's records rebuilt from DateTime, the background drawn again, the grid's
// cells drawn again.
enum class TRefreshLevel { RebuildMonth, RenderBackground, RefreshGrid };

// Notification with the control as Sender.
using TNotifyEvent = std::function<void(TChnCalendar* Sender)>;

// Owner-draw hook of one line of a day cell: Day is the cell's day of month, aCanvas the cell
// bitmap's painter (font already the line's font in the line's colour), R the whole cell
// (0, 0, w, h), Selected the grid's selection state; Text (in/out) is the text about to be
// drawn; defaultDraw (in/out) arrives true, and false stops the control drawing the line.
using TDrawDateCellEvent =
    std::function<void(TChnCalendar* Sender, int Day, QPainter& aCanvas, const QRect& R,
                       bool Selected, QString& Text, bool& defaultDraw)>;

// The day fonts' font object: face, pixel height, style, character set and colour, and a
// handler told of every attribute change.
class TDayFont {
public:
    // Face name as asked for (substituted by the platform's font table when drawn).
    const QString& Name() const { return FName; }
    void SetName(const QString& value);
    // Character set: 0 ANSI, 1 default, 134 GB2312. Kept for the form data; Qt picks glyphs.
    int Charset() const { return FCharset; }
    void SetCharset(int value);
    // Glyph height in pixels (positive); 12 pixels is 9 points at 96 dpi.
    int PixelHeight() const { return FPixelHeight; }
    void SetPixelHeight(int value);
    // Size in points at 96 dpi, rounded; setting it sets the pixel height.
    int Size() const;
    void SetSize(int points);
    bool Bold() const { return FBold; }
    void SetBold(bool value);
    bool Italic() const { return FItalic; }
    void SetItalic(bool value);
    bool Underline() const { return FUnderline; }
    void SetUnderline(bool value);
    bool StrikeOut() const { return FStrikeOut; }
    void SetStrikeOut(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    // Copies every attribute of `source` (not its handler); the handler hears of it once.
    void Assign(const TDayFont& source);
    // The Qt font to draw with (face, pixel height and style).
    QFont ToQFont() const;

    // Called after every attribute change; may be empty.
    std::function<void()> OnChange;

private:
    void Changed();

    QString FName = QStringLiteral("MS Sans Serif");
    int FCharset = 1;
    int FPixelHeight = 11;
    bool FBold = false;
    bool FItalic = false;
    bool FUnderline = false;
    bool FStrikeOut = false;
    TColor FColor = platform::clWindowText;
};

class TChnCalendar : public QWidget {
    Q_OBJECT
    // The published properties, for hosts, style sheets ("qproperty-ShowFrame: false") and
    // Designer. Colours are colour values (0x00BBGGRR) as ints. The day fonts are objects of
    // their own (FontDate(), FontCnDate()) and have no property here.
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE SetShowTitle)
    Q_PROPERTY(bool ShowWeekNum READ ShowWeekNum WRITE SetShowWeekNum)
    Q_PROPERTY(bool ShowFrame READ ShowFrame WRITE SetShowFrame)
    Q_PROPERTY(bool ShowBackYearMonth READ ShowBackYearMonth WRITE SetShowBackYearMonth)
    Q_PROPERTY(bool ShowWeekNumLine READ ShowWeekNumLine WRITE SetShowWeekNumLine)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(int ColorTitleWeekLine READ ColorTitleWeekLine WRITE SetColorTitleWeekLine)
    Q_PROPERTY(int ColorTitleWeekEnd READ ColorTitleWeekEnd WRITE SetColorTitleWeekEnd)
    Q_PROPERTY(int ColorTitleWeek READ ColorTitleWeek WRITE SetColorTitleWeek)
    Q_PROPERTY(int ColorCnDate READ ColorCnDate WRITE SetColorCnDate)
    Q_PROPERTY(int ColorDate READ ColorDate WRITE SetColorDate)
    Q_PROPERTY(int ColorHoliday READ ColorHoliday WRITE SetColorHoliday)
    Q_PROPERTY(int ColorLunarHolDay READ ColorLunarHolDay WRITE SetColorLunarHolDay)
    Q_PROPERTY(int ColorCnHolDay READ ColorCnHolDay WRITE SetColorCnHolDay)
    Q_PROPERTY(int ColorSelectedStart READ ColorSelectedStart WRITE SetColorSelectedStart)
    Q_PROPERTY(int ColorSelectedEnd READ ColorSelectedEnd WRITE SetColorSelectedEnd)
    Q_PROPERTY(int ColorSelectedFrame READ ColorSelectedFrame WRITE SetColorSelectedFrame)
    Q_PROPERTY(int ColorWeekNum READ ColorWeekNum WRITE SetColorWeekNum)
    Q_PROPERTY(int ColorShowFrame READ ColorShowFrame WRITE SetColorShowFrame)
    Q_PROPERTY(int ColorGround READ ColorGround WRITE SetColorGround)
    Q_PROPERTY(int ColorBackYear READ ColorBackYear WRITE SetColorBackYear)
    Q_PROPERTY(int ColorBackMonth READ ColorBackMonth WRITE SetColorBackMonth)
    Q_PROPERTY(int ColorTitleToday READ ColorTitleToday WRITE SetColorTitleToday)
    Q_PROPERTY(int ColorTitleMonth READ ColorTitleMonth WRITE SetColorTitleMonth)
    Q_PROPERTY(int ColorTitleYear READ ColorTitleYear WRITE SetColorTitleYear)
    Q_PROPERTY(int ColorTitleSelected READ ColorTitleSelected WRITE SetColorTitleSelected)
    Q_PROPERTY(
        int ColorTitleConstellation READ ColorTitleConstellation WRITE SetColorTitleConstellation)
    Q_PROPERTY(int ColorTitleAnimalsYear READ ColorTitleAnimalsYear WRITE SetColorTitleAnimalsYear)
    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime)
    Q_PROPERTY(QDate SelectedDate READ SelectedDate NOTIFY dateChanged)
    Q_PROPERTY(QString CnDate READ CnDate WRITE SetCnDate)
    Q_PROPERTY(QString CnMonth READ CnMonth WRITE SetCnMonth)
    Q_PROPERTY(QString CnDay READ CnDay WRITE SetCnDay)
    Q_PROPERTY(QImage BackGround READ BackGround WRITE SetBackGround)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(quint8 AlphaBlend READ AlphaBlend WRITE SetAlphaBlend)
    Q_PROPERTY(int ColorDateWeekEnd READ ColorDateWeekEnd WRITE SetColorDateWeekEnd)
    Q_PROPERTY(int ColorCnMonthStart READ ColorCnMonthStart WRITE SetColorCnMonthStart)
    Q_PROPERTY(int ColorTitleUnits READ ColorTitleUnits WRITE SetColorTitleUnits)
    Q_PROPERTY(bool ShowOfficialHolidays READ ShowOfficialHolidays WRITE SetShowOfficialHolidays)
    Q_PROPERTY(int ColorDayOff READ ColorDayOff WRITE SetColorDayOff)
    Q_PROPERTY(int ColorWorkDay READ ColorWorkDay WRITE SetColorWorkDay)
    Q_PROPERTY(bool ShowHuangdao READ ShowHuangdao WRITE SetShowHuangdao)
    Q_PROPERTY(int ColorHuangdao READ ColorHuangdao WRITE SetColorHuangdao)
    Q_PROPERTY(qreal Zoom READ Zoom WRITE SetZoom)

public:
    // Builds the control with its children, bitmaps, fonts and defaults; DateTime stays 0 and
    // the menus empty until the control's window is first made (first show).
    explicit TChnCalendar(QWidget* parent = nullptr);
    // Releases the bitmaps, picture, fonts and day information; Qt deletes the children.
    ~TChnCalendar() override;

    TChnCalendar(const TChnCalendar&) = delete;
    TChnCalendar& operator=(const TChnCalendar&) = delete;

    // ---- Published properties, in their stored order ----

    // Title row with the up-downs shown; setting it runs the title layout.
    bool ShowTitle() const { return FShowTitle; }
    void SetShowTitle(bool value);
    // Week-number column: 18 pixels wide when on, 6 when off; acts only on a change.
    bool ShowWeekNum() const { return FShowWeekNum; }
    void SetShowWeekNum(bool value);
    // Frame around the control; re-renders.
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value);
    // Large year and month behind the grid; re-renders.
    bool ShowBackYearMonth() const { return FShowBackYearMonth; }
    void SetShowBackYearMonth(bool value);
    // Separator line beside the week numbers; refreshes the grid.
    bool ShowWeekNumLine() const { return FShowWeekNumLine; }
    void SetShowWeekNumLine(bool value);
    // Selection shown only while the grid has the focus; read when cells are drawn.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    // Day-number font; its attributes are copied in, and any change refreshes the grid.
    TDayFont& FontDate() { return FFontDate; }
    const TDayFont& FontDate() const { return FFontDate; }
    void SetFontDate(const TDayFont& value);
    // Lunar-line font, as FontDate.
    TDayFont& FontCnDate() { return FFontCnDate; }
    const TDayFont& FontCnDate() const { return FFontCnDate; }
    void SetFontCnDate(const TDayFont& value);
    // Header rule and week separator colour; refreshes the grid.
    TColor ColorTitleWeekLine() const { return FColorTitleWeekLine; }
    void SetColorTitleWeekLine(TColor value);
    // Sunday and Saturday header colour; refreshes the grid.
    TColor ColorTitleWeekEnd() const { return FColorTitleWeekEnd; }
    void SetColorTitleWeekEnd(TColor value);
    // Weekday header colour; refreshes the grid.
    TColor ColorTitleWeek() const { return FColorTitleWeek; }
    void SetColorTitleWeek(TColor value);
    // Lunar-day colour; outside design mode rebuilds the month.
    TColor ColorCnDate() const { return FColorCnDate; }
    void SetColorCnDate(TColor value);
    // Weekday day-number colour; outside design mode rebuilds the month.
    TColor ColorDate() const { return FColorDate; }
    void SetColorDate(TColor value);
    // Gregorian festival colour; outside design mode rebuilds the month.
    TColor ColorHoliday() const { return FColorHoliday; }
    void SetColorHoliday(TColor value);
    // Solar-term colour; outside design mode rebuilds the month.
    TColor ColorLunarHolDay() const { return FColorLunarHolDay; }
    void SetColorLunarHolDay(TColor value);
    // Lunar festival colour; outside design mode rebuilds the month.
    TColor ColorCnHolDay() const { return FColorCnHolDay; }
    void SetColorCnHolDay(TColor value);
    // Selection gradient top colour; refreshes the grid.
    TColor ColorSelectedStart() const { return FColorSelectedStart; }
    void SetColorSelectedStart(TColor value);
    // Selection gradient bottom colour; refreshes the grid.
    TColor ColorSelectedEnd() const { return FColorSelectedEnd; }
    void SetColorSelectedEnd(TColor value);
    // Selection frame colour; refreshes the grid.
    TColor ColorSelectedFrame() const { return FColorSelectedFrame; }
    void SetColorSelectedFrame(TColor value);
    // Week-number colour; refreshes the grid only while ShowWeekNum is on.
    TColor ColorWeekNum() const { return FColorWeekNum; }
    void SetColorWeekNum(TColor value);
    // Frame colour; re-renders only while ShowFrame is on.
    TColor ColorShowFrame() const { return FColorShowFrame; }
    void SetColorShowFrame(TColor value);
    // Ground behind everything the control draws (white): the background, the cells and the
    // boxes of the large year and month; re-renders. Hosts on a dark desktop set a dark one.
    TColor ColorGround() const { return FColorGround; }
    void SetColorGround(TColor value);
    // Colour of the large year; re-renders.
    TColor ColorBackYear() const { return FColorBackYear; }
    void SetColorBackYear(TColor value);
    // Colour of the large month; re-renders.
    TColor ColorBackMonth() const { return FColorBackMonth; }
    void SetColorBackMonth(TColor value);
    // Font colour of the "今天" label (the label's font is the storage).
    TColor ColorTitleToday() const;
    void SetColorTitleToday(TColor value);
    // Font colour of the month-number label.
    TColor ColorTitleMonth() const;
    void SetColorTitleMonth(TColor value);
    // Font colour of the year-number label.
    TColor ColorTitleYear() const;
    void SetColorTitleYear(TColor value);
    // Font colour of the status label.
    TColor ColorTitleSelected() const;
    void SetColorTitleSelected(TColor value);
    // Colour of the constellation title cell; stored only.
    TColor ColorTitleConstellation() const { return FColorTitleConstellation; }
    void SetColorTitleConstellation(TColor value) { FColorTitleConstellation = value; }
    // Colour of the year-name and animal title cells; stored only.
    TColor ColorTitleAnimalsYear() const { return FColorTitleAnimalsYear; }
    void SetColorTitleAnimalsYear(TColor value) { FColorTitleAnimalsYear = value; }
    // The shown date and time (days since 1899-12-30); 0 until first set.
    TDateTime DateTime() const { return FDateTime; }
    // Accepts a finite value of the civil years 1..2100 that differs from the stored one and
    // rebuilds the month; anything else changes nothing.
    void SetDateTime(TDateTime value);
    // Lunar month + day of DateTime; stored only, replaced by the next month rebuild.
    const QString& CnDate() const { return FCnDate; }
    void SetCnDate(const QString& value) { FCnDate = value; }
    // Lunar month of DateTime, such as "七月"; stored only until the next rebuild.
    const QString& CnMonth() const { return FCnMonth; }
    void SetCnMonth(const QString& value) { FCnMonth = value; }
    // Lunar day of DateTime, such as "十六"; stored only until the next rebuild.
    const QString& CnDay() const { return FCnDay; }
    void SetCnDay(const QString& value) { FCnDay = value; }
    // Background picture blended behind the grid; the image is copied in; re-renders.
    const QImage& BackGround() const { return FBackGround; }
    void SetBackGround(const QImage& value);
    // Picture centred; re-renders.
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    // Picture scaled to fit; re-renders.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    // Stored and re-renders; has no other effect.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // Picture opacity in percent, taken modulo 100; re-renders.
    std::uint8_t AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(std::uint8_t value);

    // ---- The colour set (an addition to the designed set) ----

    // Day numbers of Saturdays and Sundays (red); outside design mode rebuilds the month.
    TColor ColorDateWeekEnd() const { return FColorDateWeekEnd; }
    void SetColorDateWeekEnd(TColor value);
    // The lunar month's name on the first day of a lunar month (red); outside design mode
    // rebuilds the month.
    TColor ColorCnMonthStart() const { return FColorCnMonthStart; }
    void SetColorCnMonthStart(TColor value);
    // Font colour of the "月" and "年" labels beside the title's numbers (black); the labels'
    // fonts are the storage. Reads the "月" label's.
    TColor ColorTitleUnits() const;
    void SetColorTitleUnits(TColor value);
    // Every colour the control draws with, as its properties hold them now.
    TChnCalendarColors Colors() const;
    // Sets every colour of `colors` that differs from the control's, then brings the picture up
    // to date once, at the narrowest level that shows all the changes (a month rebuild only for
    // the day colours, and not in design mode).
    void SetColors(const TChnCalendarColors& colors);

    // ---- Official days off and make-up working days (an addition to the designed set) ----

    // Marks: each day that OfficialHolidays gives as a day off carries a small "休" in the top
    // corner of its cell, each weekend day made a working day a "班": level with the day
    // number and no taller, between it and the cell's edge, so it never covers the number or
    // the lunar line (a cell too narrow for it shows none). False by default, and then the grid
    // draws as it always has; refreshes the grid.
    bool ShowOfficialHolidays() const { return FShowOfficialHolidays; }
    void SetShowOfficialHolidays(bool value);
    // The schedule the marks come from: the built-in one (the years 2001 to 2026) until another
    // is given, of which the control keeps its own copy. Refreshes the grid while the marks show.
    const ChnCalendarUse::holidays::Schedule& OfficialHolidays() const;
    void SetOfficialHolidays(ChnCalendarUse::holidays::Schedule value);
    // Colour of the "休" mark (a red) and of the "班" mark (a dark blue-grey). Drawn darker or
    // lighter where they would not read on the ground, the large year and month or the
    // selection. Refresh the grid while the marks show.
    TColor ColorDayOff() const { return FColorDayOff; }
    void SetColorDayOff(TColor value);
    TColor ColorWorkDay() const { return FColorWorkDay; }
    void SetColorWorkDay(TColor value);

    // ---- 黄道 days (ChnCalendarHuangdao.cpp, an addition to the designed set) ----

    // Mark: each day whose 值神 is 黄道 (青龙 明堂 金匮 天德 玉堂 司命, after the 协纪辨方书)
    // carries a small round dot left of its day number, level with the digits' middle and sized
    // with them (never below a few pixels, so it reads at every size), the dots of a month in one
    // column. False by default, and then the grid draws as it always has; refreshes the grid.
    bool ShowHuangdao() const { return FShowHuangdao; }
    void SetShowHuangdao(bool value);
    // Colour of the dot (an amber), drawn darker or lighter where it would not read on the
    // ground, the large year and month or the selection; refreshes the grid while it shows.
    TColor ColorHuangdao() const { return FColorHuangdao; }
    void SetColorHuangdao(TColor value);

    // ---- Zoom (ChnCalendarZoom.cpp) ----

    // The scale a host shows the control at (1: the control's own pixels); the layout stays in
    // the control's own pixels. The off-screen bitmaps are drawn at Zoom times the screen's
    // density, so a host that scales the control's painting shows it sharp. Values are kept
    // to kMinZoom..kMaxZoom; a non-finite value changes nothing.
    static constexpr qreal kMinZoom = 0.25;
    static constexpr qreal kMaxZoom = 8.0;
    qreal Zoom() const { return FZoom; }
    void SetZoom(qreal value);

    // The day of DateTime as a QDate, invalid for a DateTime outside the years 1..9999. The
    // same day, by its Julian Day Number: QDate counts in the proleptic Gregorian calendar, so
    // before 1582-10-15, where the control shows the Julian calendar, its year, month and day
    // differ from the ones shown (the control's 1582-10-04 is QDate(1582, 10, 14));
    // cncal::CivilFromJulianDay(date.toJulianDay()) gives them back.
    QDate SelectedDate() const;

    // ---- Events (called only when assigned) ----

    TNotifyEvent OnChange;                // end of every month rebuild
    TNotifyEvent OnDateSelect;            // a grid click ended on the selected cell
    TNotifyEvent OnDateClick;             // a day was picked while the mouse-press flag is set
    TDrawDateCellEvent OnDrawDateCell;    // a day cell's number line is drawn
    TDrawDateCellEvent OnDrawCnDateCell;  // a day cell's lunar line is drawn

signals:
    // Raised where OnChange is, right after it: at the end of every month rebuild, so also after
    // one that a day colour asked for, with the date unchanged. Not raised when OnChange throws.
    // `date` is SelectedDate().
    void dateChanged(QDate date);
    // Raised where OnDateSelect is, right after it (also when it throws): a click on the grid
    // that ended on the selected day.
    void dateSelected(QDate date);

public:
    // ---- Shown texts ----

    // What the texts the control takes from the day information pass through before they are
    // kept: the lunar lines, the title information, the status line and the "历史日期" menu
    // item. Empty (as made) keeps them as they come. For a host that shows the calendar in
    // another script; it is called about forty times a month rebuild, so it should look its
    // texts up rather than convert them. Setting it rebuilds the month and the menus.
    using TShownTextFilter = std::function<QString(const QString&)>;
    void SetShownTextFilter(TShownTextFilter filter);

    // ---- Hosting: design mode, form-data loading, clock ----

    // Design mode: the five day colours only store, and size changes are not acted on.
    bool Designing() const { return FDesigning; }
    void SetDesigning(bool value) { FDesigning = value; }
    // Form-data loading brackets: between them size changes are not acted on. EndLoading is the
    // after-loading hook and does nothing else.
    void BeginLoading() { FLoading = true; }
    void EndLoading() { FLoading = false; }
    bool Loading() const { return FLoading; }
    // Told of every refresh at the moment it starts (a rebuild goes on to render and refresh
    // the grid, and is told of those too); empty for none. For hosts that mirror the control's
    // picture, and for tests.
    void SetRefreshObserver(std::function<void(TRefreshLevel)> observer) {
        FRefreshObserver = std::move(observer);
    }

    // The source of "now" for today's date (the local clock unless replaced); never empty.
    void SetClock(std::function<TDateTime()> clock);
    TDateTime CurrentDateTime() const { return FClock(); }

    // Grid cell record 1..42 as the last month rebuild left it (cells 1..37 the days, 40..42
    // the title information); throws std::out_of_range for any other index.
    const TcnDateInf& DayRecord(int index) const { return FDays[index]; }
    // Week-number text of data row 1..6, empty for a row without a week; throws
    // std::out_of_range for any other row.
    const QString& WeekNumText(int row) const { return FWeekNums[row]; }

    // The smallest size at which the grid, the header and the title hold every text whole in
    // the fonts in use (the control's font, the day fonts, the title faces); no larger than the
    // designed 313 x 253 for the designed fonts.
    QSize minimumSizeHint() const override;

    // Number of days of the civil month of `date`: 28..31, 21 for October 1582. Throws
    // platform::EConvertError for a value outside the years 1..9999.
    static int DaysInMonthOf(TDateTime date);

protected:
    // Paint (ChnCalendarDraw.cpp): copies FBackBitmap to (0, 0) and nothing else.
    void paintEvent(QPaintEvent* event) override;
    // Size change: outside loading and design mode re-runs the title layout and invalidates.
    void resizeEvent(QResizeEvent* event) override;
    // Font change of the control's own Font: invalidates.
    void changeEvent(QEvent* event) override;
    // First show or native window: runs the window-creation hook once.
    void showEvent(QShowEvent* event) override;
    // A native window made before the first show (winId()) also runs the creation hook. A move
    // to a screen of another pixel density draws the background again at that density.
    bool event(QEvent* event) override;
    // The pointer leaving the control clears the mouse-press flag (children report theirs
    // through their leave handlers).
    void leaveEvent(QEvent* event) override;
    // Records where the grid's mouse button came up, for GridClick.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct TChnCalendarTestAccess;

    // ---- Date state and grid events ----

    // Recomputes every date-dependent state for DateTime: up-downs, labels, lunar texts, title
    // records, status line, week numbers, day records, selection; renders, refreshes the grid
    // and raises OnChange. A failure after the day records were cleared ends it silently.
    void RebuildMonth();
    // The steps of RebuildMonth, in their order.
    void ShowDateOnUpDowns(const platform::DateParts& shown);
    // CnMonth, CnDay and CnDate := the lunar texts of DateTime.
    void KeepLunarTextsOfDate();
    void ShowYearAndMonthNumbers(const platform::DateParts& shown);
    // Records 40..42 valid; 41 and 42 the lunar year's name and animal (40 comes with the day).
    void FillYearTitleRecords();
    void ShowStatusLine(const platform::DateParts& shown);
    void ClearWeekNumbers();
    // Records 1..37 invalid with empty lunar texts, their day colour that of their column.
    void ClearDayRecords();
    // Walks the month's days: week numbers, each day's record, the day of DateTime selected.
    void FillDayRecords();
    void FillDayTexts(TcnDateInf& record, const ChnCalendarUse::MonthDay& day) const;
    TColor LunarLineColor(ChnCalendarUse::LunarLineKind kind) const;
    // Record 40 := the constellation; the grid's selection moved to `day` (row, then column).
    void SelectDay(const ChnCalendarUse::MonthDay& day);
    // OnChange, then dateChanged.
    void RaiseChange();
    // The grid's may-select query: refuses all but valid day cells; a valid pick sets the date
    // to that day (at 00:00) and raises OnDateClick while the mouse-press flag is set.
    void GridSelectCell(int ACol, int ARow, bool& CanSelect);
    // The grid's mouse-press event (after the press moved the selection): sets the flag.
    void GridMouseDown();
    // The grid's click: raises OnDateSelect when the pointer is over the selected cell.
    void GridClick();
    // The window-creation hook: BuildMenus, DateTime := now, ShowTitle := true.
    void CreateWnd();
    // The constructor's steps: the off-screen bitmaps; the children with their settings and
    // handlers; the mouse-press flag cleared when the pointer leaves a child; the day fonts'
    // designed looks.
    void CreateBitmaps();
    void CreateGrid();
    void CreateTitleLabels();
    void CreateUpDowns();
    void ClearPressFlagWhenThePointerLeavesAChild();
    void SetUpDayFonts();
    // Change handler of both day fonts: refreshes the grid.
    void DayFontChanged();
    // Redraws the day grid at once.
    void RefreshGrid();
    // RenderBackground, then invalidates the whole control.
    void Rerender();

    // ---- Drawing (ChnCalendarDraw.cpp) ----

    // Composes one grid cell (ACol 0..8, ARow 0..6, Rect in grid coordinates) in FCellBitmap
    // on its piece of FBackBitmap and draws it onto the grid's painter at Rect's corner.
    void DrawGridCell(int ACol, int ARow, const QRect& Rect, platform::TGridDrawState State,
                      QPainter& gridCanvas);
    // Fills `rect` with `steps` horizontal bands from `startColor` (top) to `endColor`.
    static void GradientFill(QPainter& canvas, const QRect& rect, int steps, TColor startColor,
                             TColor endColor);
    // Header caption of `column` 1..8: the locale's long weekday name or "日".."六"; other
    // columns leave `text` unchanged.
    static void WeekDayText(int column, bool longForm, QString& text);
    // Rebuilds FBackBitmap (and FPictureBitmap): the ground (ColorGround), frame, large year
    // and month, blended picture. Asks for no repaint.
    void RenderBackground();
    // Mixes Src into Dst at origin + position with weight percent mod 100, skipping pixels of
    // colour `key` (-1: Src's top-left pixel colour).
    static void BlendBitmap(platform::TBitmap& dst, platform::TBitmap& src, QPoint origin,
                            int percent, TColor key);
    // The steps of DrawGridCell, on FCellBitmap at w x h: resizes it and resets its canvas to
    // the control's font; copies the cell's piece of FBackBitmap into it; composes the cell by
    // its kind.
    void PrepareCellBitmap(int w, int h);
    void CopyBackgroundUnderCell(const QRect& Rect);
    void ComposeCell(int ACol, int ARow, int w, int h, platform::TGridDrawState State);
    // Row 0: the weekday caption (or "W"), the rule under it, the start of the week separator.
    void DrawHeaderCell(int ACol, int w, int h);
    // Column 0 of rows 1..6: the row's week number and its piece of the separator.
    void DrawWeekCell(int ARow, int w, int h);
    // Columns 1..7 of rows 1..6: selection gradient, then a day's number and lunar line with
    // their owner-draw events, its marks and the selection frame, or a title-information text.
    void DrawDayCell(int ACol, int ARow, int w, int h, platform::TGridDrawState State);
    void DrawSelectionGradient(int w, int h);
    void DrawSelectionFrame(int w, int h);
    // Title-information record `index` (40..42): its text in its alignment.
    void DrawTitleInfoCell(int index, int w, int h);
    // Where a day cell's two lines go (ChnCalendarDraw.cpp).
    struct TDayCellLayout;
    TDayCellLayout LayOutDayCell(const TcnDateInf& record, int w, int h, bool showSelection) const;
    // `color` as drawn in the cell: kept readable on the selection where it shows.
    static QColor TextColor(TColor color, const TDayCellLayout& layout);
    // The day number with OnDrawDateCell.
    void DrawDayLine(const TcnDateInf& record, int day, const TDayCellLayout& layout,
                     bool selected);
    // The lunar line with OnDrawCnDateCell; false when the handler asked for no default drawing.
    bool DrawLunarLine(const TcnDateInf& record, int day, const TDayCellLayout& layout,
                       bool selected);
    // What the marks are drawn on: the selection, or the ground and the large numbers.
    std::vector<QColor> MarkGrounds(const TDayCellLayout& layout) const;
    // `start` united with the ink boxes of the day numbers 10..31.
    static std::optional<QRectF> UnitedDayNumbers(const TDayCellLayout& layout,
                                                  std::optional<QRectF> start);
    // The "休"/"班" mark of `day` where OfficialHolidays has one; where it was drawn.
    std::optional<QRectF> DrawOfficialDayMark(const TcnDateInf& record, int day,
                                              const TDayCellLayout& layout);
    // The 黄道 dot, clear of the official-day mark.
    void DrawHuangdaoDot(const TDayCellLayout& layout, const std::optional<QRectF>& officialMark);
    // What OfficialHolidays says of day `day` of the shown month; nullopt for an ordinary day.
    std::optional<ChnCalendarUse::holidays::DayMark> HolidayMarkOf(int day) const;
    // The mark of `mark` ("休", "班", "法", "假") in a day cell w pixels wide, beside the day
    // number's ink `number` and meeting no box of `keepClear`, in a colour readable on
    // `grounds`, at the size that stands beside `widestNumber` (the box of every day number);
    // nothing where it has no room. Returns where it drew the mark.
    std::optional<QRectF> DrawHolidayMark(const ChnCalendarUse::holidays::DayMark& mark, int w,
                                          const QRectF& number, const QRectF& widestNumber,
                                          const std::vector<QRectF>& keepClear,
                                          const std::vector<QColor>& grounds);
    // Whether day `day` of the shown month is a 黄道 day.
    bool IsHuangdaoDay(int day) const;
    // The 黄道 dot left of `widestNumber` (the box of every day number) in a cell w pixels
    // wide, or right of it where `avoid` (the 休/班 mark) stands left, in a colour readable on
    // `grounds`; nothing where it has no room.
    void DrawHuangdaoMark(int w, const QRectF& widestNumber, const std::optional<QRectF>& avoid,
                          const std::vector<QColor>& grounds);

    // ---- Navigation, menus and layout (ChnCalendarNav.cpp) ----

    // SetDateTime with CurrentDateTime().
    void GoToday();
    // Month up-down step: wraps 0/13 into the neighbouring year, clamps the day, sets the date.
    void MonthUpDownClick();
    // Year up-down step: clamps the day into the new year's month, sets the date.
    void YearUpDownClick();
    // Month menu entry chosen: month up-down position := tag, then MonthUpDownClick.
    void MonthItemClick(platform::TMenuItem& Sender);
    // Year menu entry chosen: year up-down position := tag, then YearUpDownClick.
    void YearItemClick(platform::TMenuItem& Sender);
    // Pops up the month menu at the mouse pointer.
    void ShowMonthMenu();
    // Pops up the year menu at the mouse pointer.
    void ShowYearMenu();
    // Fills both menus, sets row 0 to 18 and column 0 to 6 pixels, runs LayoutGrid.
    void BuildMenus();
    // Stores ShowTitle, shows/hides the up-downs, places the grid, LayoutGrid, resizes both
    // control-sized bitmaps, RenderBackground, refreshes the grid (through RefreshGrid).
    void TitleLayout(bool showTitle);
    // Divides the grid's client area into rows 1..6 and columns 1..8 around row 0 / column 0.
    void LayoutGrid();
    // Height of the weekday header and width of the shown week-number column for the fonts in
    // use (ChnCalendarDraw.cpp): the designed 18 pixels, more for larger fonts.
    int HeaderRowHeight() const;
    int WeekColumnWidth() const;
    // Gives the status line its 9-point size, or a smaller one down to 7 points when its text
    // would run past the control's right edge (long era texts, such as those of 1312 to 1320).
    void FitStatusLine();
    // Distance of the status line's top from the control's bottom edge.
    static constexpr int kStatusLineFromBottom = 253 - 236;
    // Gives the three bitmaps the device pixel ratio of the screen the control is on times
    // Zoom, so the background and the cells are drawn at the full resolution they are shown
    // at. True when it changed (the bitmaps are then blank and need drawing again).
    bool AdoptPixelRatio();

    // ---- Hidden state ----

    platform::TUpDown* FYearUpDown = nullptr;
    platform::TUpDown* FMonthUpDown = nullptr;
    platform::TLabel* FTodayLabel = nullptr;
    platform::TLabel* FMonthLabel = nullptr;
    platform::TLabel* FMonthUnitLabel = nullptr;
    platform::TLabel* FYearLabel = nullptr;
    platform::TLabel* FYearUnitLabel = nullptr;
    platform::TLabel* FStatusLabel = nullptr;
    platform::TDrawGrid* FGrid = nullptr;
    std::unique_ptr<platform::TPopupMenu> FMonthMenu;
    std::unique_ptr<platform::TPopupMenu> FYearMenu;
    platform::TBitmap FCellBitmap;
    platform::TBitmap FBackBitmap;
    platform::TBitmap FPictureBitmap;
    render::LargeNumberPainter FYearNumber;
    render::LargeNumberPainter FMonthNumber;
    bool FGridMouseDown = false;
    // The shown month's days and title, laid out by each rebuild with the day information
    // (TChnCal) the model holds.
    ChnCalendarUse::MonthModel FMonth;
    bool FSelectingCell = false;
    TIndexedFrom1<TcnDateInf, 50> FDays;
    TIndexedFrom1<QString, 6> FWeekNums;

    // Stored property values; the colours start as the designed light set.
    static constexpr TChnCalendarColors kDesigned = TChnCalendarColors::Light();
    TDateTime FDateTime = 0;
    std::uint8_t FAlphaBlend = 50;
    TColor FColorTitleWeekLine = kDesigned.TitleWeekLine;
    TColor FColorTitleWeekEnd = kDesigned.TitleWeekEnd;
    TColor FColorTitleWeek = kDesigned.TitleWeek;
    TColor FColorCnDate = kDesigned.CnDate;
    TColor FColorDate = kDesigned.Date;
    TColor FColorHoliday = kDesigned.Holiday;
    TColor FColorLunarHolDay = kDesigned.LunarHolDay;
    TColor FColorCnHolDay = kDesigned.CnHolDay;
    TColor FColorSelectedStart = kDesigned.SelectedStart;
    TColor FColorSelectedEnd = kDesigned.SelectedEnd;
    TColor FColorSelectedFrame = kDesigned.SelectedFrame;
    TColor FColorWeekNum = kDesigned.WeekNum;
    TColor FColorShowFrame = kDesigned.ShowFrame;
    TColor FColorGround = kDesigned.Ground;
    TColor FColorBackYear = kDesigned.BackYear;
    TColor FColorBackMonth = kDesigned.BackMonth;
    TColor FColorTitleConstellation = kDesigned.TitleConstellation;
    TColor FColorTitleAnimalsYear = kDesigned.TitleAnimalsYear;
    TColor FColorDateWeekEnd = kDesigned.DateWeekEnd;
    TColor FColorCnMonthStart = kDesigned.CnMonthStart;
    bool FShowTitle = false;
    bool FShowWeekNum = false;
    bool FShowFrame = true;
    bool FShowBackYearMonth = true;
    bool FShowWeekNumLine = true;
    bool FHideSelection = false;
    bool FCenter = true;
    bool FStretch = false;
    bool FTransparent = false;
    QString FCnDate;
    QString FCnMonth;
    QString FCnDay;
    QImage FBackGround;
    TDayFont FFontDate;
    TDayFont FFontCnDate;
    bool FShowOfficialHolidays = false;
    TColor FColorDayOff = kDesigned.DayOff;
    TColor FColorWorkDay = kDesigned.WorkDay;
    // Null for the built-in schedule, which is then not even read while the marks are off.
    std::shared_ptr<const ChnCalendarUse::holidays::Schedule> FOfficialHolidays;
    bool FShowHuangdao = false;
    TColor FColorHuangdao = kDesigned.Huangdao;

    // Hosting state.
    bool FDesigning = false;
    bool FLoading = false;
    bool FWindowCreated = false;
    qreal FZoom = 1.0;
    std::function<TDateTime()> FClock;
    TShownTextFilter FShownText;
    QString Shown(const QString& text) const { return FShownText ? FShownText(text) : text; }
    QPoint FGridReleasePos;  // global position of the last button release on the grid
    bool FHaveGridReleasePos = false;
    std::function<void(TRefreshLevel)> FRefreshObserver;
};

}  // namespace chncal
