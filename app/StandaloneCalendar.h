// What the standalone calendar program (wannianli) adds to the calendar window: the calendar
// fills the window and grows with it, the window's size is remembered, today stays marked,
// traditional festivals and solar terms read red, a "日期" menu, keys and the wheel move the
// date, a "转到日期" dialog jumps to a typed Western or lunar date, Ctrl+C copies the selected
// day's facts as text, a "查看" menu switches the week numbers (remembered), and the calendar
// follows a dark desktop palette with dark colours of its own. Official days off and working
// weekend days carry their "休" and "班" (the law's days of a year whose arrangement is not
// published their "法"), of the region "查看" → "放假安排" chooses (remembered; by default the
// locale's), and what the user's holiday file holds wrong is shown in the window; "导入放假通知"
// reads a new year's notice into the user's holiday file and shows it at once.
//
// The members are split over several sources by concern: StandaloneCalendar.cpp holds
// construction, the layout and the panes, the steps through the calendar, the dialogs, the
// copied day and the official holidays shown; StandaloneColors.cpp the colours,
// StandaloneMenus.cpp the menus and actions, StandaloneScript.cpp the script and
// StandaloneSettings.cpp the remembered settings.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/control/ChnCalendarColors.h"
#include "calendar/dayinfo/ChnScript.h"
#include "calendar/dayinfo/OfficialHolidays.h"
#include "calendar/engine/XiejiHours.h"
#include "platform/DateTime.h"
#include "platform/qt/Colors.h"

class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class TCalendarSettings;
class QWidget;
class TCalendarView;
class TForm2;
class TGoToDateDialog;
class THolidayImportDialog;
class TShownScript;

// The calendar's colours as the program sets them: the control's colour set, and the outline
// the program draws round today's cell.
struct TCalendarColors {
    chncal::TChnCalendarColors Calendar;
    platform::TColor Today;
};

// Where the standalone calendar's script comes from when none is remembered, and where its
// conversion's data is read.
struct TScriptSource {
    QString locale;                // "zh_TW", "en_US"; the desktop's locale when empty
    std::string profileDirectory;  // OpenCC's profiles; OpenCC's own data directory when empty
};

class TStandaloneCalendar : public QObject {
public:
    // Colours of the lunar line: traditional festivals and solar terms in red, Western
    // festivals in blue, so the two kinds read apart.
    static constexpr platform::TColor kTraditionalColor = platform::clRed;
    static constexpr platform::TColor kWesternColor = 0x00C06000;
    // Outline of today's cell.
    static constexpr platform::TColor kTodayColor = 0x000070F0;
    // The window's starting size when none is remembered: the calendar at this zoom.
    static constexpr double kStartZoom = 1.5;
    // The colours on a dark desktop: the control's dark set with the festivals in light tints
    // of the two hues above; every text at least 4.5 times the ground's contrast, also over the
    // large year and month.
    static const TCalendarColors kDarkColors;

    // Rebuilds `window` (the calendar window, not shown yet) as the program's main window;
    // `settings` keeps the window size between runs and must outlive this object; `script`
    // says where the texts' script comes from when no choice is remembered. Becomes a child
    // of the window.
    TStandaloneCalendar(TForm2& window, TCalendarSettings& settings,
                        const TScriptSource& script = {});
    // Gives the process's fonts back their simplified forms.
    ~TStandaloneCalendar() override;

    TCalendarView* View() const { return FView; }
    // The row the calendar sits in; further panes go beside it.
    QHBoxLayout* Body() const { return FBody; }
    // Puts `pane` right of the calendar at the pane's own width, top-aligned; a window at its
    // starting size grows by that width (a remembered size already holds it). `scale`, if
    // given, is called now and whenever the window's size changes with the window's size
    // relative to its starting size (the smaller of the two axes' ratios, at least 1), so the
    // pane can grow together with the calendar. `colors`, if given, is called now and whenever
    // the window changes its colours (the desktop's palette turning dark or light), with the
    // calendar's colour set and whether it is the dark one, so the pane can match it.
    void AddPane(QWidget* pane, std::function<void(qreal)> scale = {},
                 std::function<void(const TCalendarColors&, bool dark)> colors = {});
    // The window's size relative to its starting size, as AddPane's `scale` receives it.
    qreal PaneScale() const;

    QMenu* DateMenu;
    QMenu* ViewMenu;               // 查看
    QAction* GoToDateAction;       // Ctrl+G
    QAction* CopyDayAction;        // Ctrl+C
    QAction* ImportNoticeAction;   // 导入放假通知…
    QAction* WeekNumbersAction;    // 显示周数, checkable
    QAction* TodayAction;          // Home
    QAction* PreviousMonthAction;  // Page Up
    QAction* NextMonthAction;      // Page Down
    QAction* PreviousYearAction;   // Ctrl+Page Up
    QAction* NextYearAction;       // Ctrl+Page Down
    QMenu* ScriptMenu;             // 文字: simplified or traditional (Taiwan, Hong Kong)
    QAction* ScriptActions[3];     // by ChnScript::Script, checkable, one checked
    QMenu* HolidayMenu;            // 放假安排: the regions, 不显示, and the data in use
    // By ChnCalendarUse::holidays::Region, then 不显示 last; checkable, one checked.
    QAction* HolidayRegionActions[5];
    // Below them, not choosable: the built-in years, the user's file and its years, and (for
    // the mainland) the years with only their statutory days.
    std::vector<QAction*> HolidayInfoActions;
    QMenu* ZiHourMenu;          // 子时: where the hour 23:00-24:00 goes
    QAction* ZiHourActions[2];  // by xieji::ZiHour (Early, Late), checkable, one checked

    // Moves the calendar as the title's up-downs do: months or years forward (positive) or back.
    void StepMonths(int count);
    void StepYears(int count);
    // Moves the selected day by `days` (negative: back), into the neighbouring month if need be.
    void StepDays(int days);
    // The current date.
    void GoToday();
    // Opens the "转到日期" dialog without waiting for it (it deletes itself when closed) and
    // returns it.
    TGoToDateDialog* OpenGoToDate();
    // Date-time -> the day's facts as plain text for pasting, one item a line: the Western date
    // and weekday, the lunar date with its year's name, the sexagenary year, month and day,
    // then, where the day has them, its solar term and festivals on one line, its place in an
    // official holiday of `holidays` (when given: "春节假期 第3天，共8天", "补班（春节调休）",
    // with the region's name first when `nameRegion`) and the era. Only the first line outside
    // the lunar calendar's years; empty outside 1..9999.
    static QString DayFactsText(platform::TDateTime value,
                                const ChnCalendarUse::holidays::Schedule* holidays = nullptr,
                                bool nameRegion = false);
    // Puts DayFactsText of the selected day on the clipboard.
    void CopyDay();
    // Opens the "导入放假通知" dialog without waiting for it (it deletes itself when closed) and
    // returns it; a year it saves is shown at once (ReloadHolidays).
    THolidayImportDialog* OpenHolidayImport();
    // The user's holiday file, read by ReloadHolidays and written by the import:
    // ChnCalendarUse::holidays::DefaultUserFilePath() unless set.
    const std::string& HolidayFile() const { return FHolidayFile; }
    void SetHolidayFile(std::string path) { FHolidayFile = std::move(path); }
    // The script every text of the window is shown in: the remembered choice, else the one the
    // locale asks for (zh_TW, zh_HK, zh_MO: traditional). The calendar control and the pane
    // keep simplified texts of their own and show them converted. The fonts draw in the CJK
    // faces' forms of the region of the script the window started with, where installed
    // (platform::UseChineseForms); a script chosen later takes its forms at the next start.
    ChnScript::Script Script() const;
    // Shows every text in `script` and remembers the choice.
    void SetScript(ChnScript::Script script);
    // Simplified text -> as the window shows it now (looked up once converted).
    QString Shown(const QString& text) const;

    // Shows or hides the week numbers and remembers the choice.
    void ShowWeekNumbers(bool show);

    // Whose official days the calendar marks; nullopt for none (不显示).
    std::optional<ChnCalendarUse::holidays::Region> HolidayRegion() const { return FHolidayRegion; }
    // The region the user's locale expects (zh_TW Taiwan, zh_HK Hong Kong, zh_MO Macau, else
    // the mainland); the pane and the copied text name any other.
    ChnCalendarUse::holidays::Region DefaultHolidayRegion() const { return FDefaultRegion; }
    // Marks the days of `region` (its built-in schedule with the user's file over it), or none,
    // and remembers the choice.
    void SetHolidayRegion(std::optional<ChnCalendarUse::holidays::Region> region);
    // Reads the chosen region's schedule again (after the user's file changed).
    void ReloadHolidays();
    // Marks the days of `schedule` (of the chosen region), and shows `problems` (lines of the
    // user's file that could not be read, "file:12: reason") in a note over the calendar
    // until clicked.
    void UseHolidays(ChnCalendarUse::holidays::Schedule schedule,
                     const std::vector<std::string>& problems);
    // The note's text, empty when it is not shown.
    QString HolidayNoteText() const;
    // `changed` is called whenever the marked schedule or region changes (a pane showing the
    // day's holiday line follows it).
    void WhenHolidaysChange(std::function<void()> changed) {
        FHolidayListeners.push_back(std::move(changed));
    }
    // Where the hour 23:00-24:00 goes in the hours the panes show: the remembered choice, else
    // ZiHour::Early (the day begins at 23:00).
    CnCalendar::xieji::ZiHour ZiHour() const { return FZiHour; }
    // Takes `convention`, remembers it and tells the panes.
    void SetZiHour(CnCalendar::xieji::ZiHour convention);
    // `changed` is called with each new choice (a pane that shows hours).
    void OnZiHourChange(std::function<void(CnCalendar::xieji::ZiHour)> changed);
    // The text Ctrl+C copies: DayFactsText, then the day's judgements and hours after the
    // 协纪辨方书 with their reasons (JudgementFactsText) under `convention`.
    static QString CopyText(platform::TDateTime value,
                            const ChnCalendarUse::holidays::Schedule* holidays, bool nameRegion,
                            CnCalendar::xieji::ZiHour convention);

    // The colours the calendar wears now: kDarkColors under a dark desktop palette, else the
    // window's own light ones.
    const TCalendarColors& Colors() const { return FDark ? kDarkColors : FLightColors; }
    bool Dark() const { return FDark; }

    // Settings keys of the remembered window size and week-number switch.
    static const char* const kSizeKey;
    static const char* const kWeekNumbersKey;
    static const char* const kScriptKey;         // "hans", "hant-tw" or "hant-hk"
    static const char* const kHolidayRegionKey;  // "cn", "tw", "hk", "mo" or "none"
    static const char* const kZiHourKey;         // "early" or "late"

    // The region the settings remember, else the one `locale` expects (the desktop's when
    // empty); nullopt when the user chose none.
    static std::optional<ChnCalendarUse::holidays::Region> HolidayRegionSetting(
        const TCalendarSettings& settings, const QString& locale = {});

protected:
    // Arrow keys on the calendar, the wheel over its title, size changes of the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of construction, in their order.
    // Colours (StandaloneColors.cpp): the festivals' colours, the marks shown, the light set
    // taken from the window and the set the palette asks for put on.
    void SetUpColors();
    // The calendar, taken out of the window's layout, fills it through the zooming view.
    void FillWindowWithCalendar();
    // Menus and actions (StandaloneMenus.cpp): the menu bar with 日期 and 查看 and their entries,
    // each connected to what it does; the captions kept for the script.
    void BuildMenus();
    void BuildDateMenu(QMenuBar& bar);
    void BuildViewMenu(QMenuBar& bar);
    void BuildScriptMenu();
    void BuildHolidayMenu();
    void BuildZiHourMenu();
    // Remembered settings (StandaloneSettings.cpp): week numbers, region of the official days,
    // where 子时 goes, the script, then the window's size.
    void RestoreSettings(const TScriptSource& script);
    void RestoreSize();
    // Keys, wheel, palette and size changes reach eventFilter; a failed save is told.
    void Listen();

    void SaveSize();
    // Tells in the window that the settings could not be saved, and why.
    void SaySaveFailed(const QString& reason);
    // Takes the dark or the light colours as the application palette asks.
    void FollowPalette();
    // Sets the colours the palette asks for on the calendar, its mark of today and the panes.
    void ApplyColors();
    // Loads `script` and puts every text of the window into it; `starting`: the window is being
    // made, and the fonts take the script's regional forms too.
    void ApplyScript(ChnScript::Script script, bool starting = false);

    TForm2& FWindow;
    TCalendarSettings& FSettings;
    TCalendarView* FView = nullptr;
    // The view and its viewport as the filter tells them apart: the view goes before this
    // object when the window is destroyed, and the filter only compares addresses.
    const QObject* FViewObject;
    const QObject* FViewportObject;
    QHBoxLayout* FBody;
    int FWheelRest = 0;  // wheel movement short of one step
    bool FSizeRemembered = false;
    QSize FStartSize;  // of the window when no size is remembered, panes included
    std::vector<std::function<void(qreal)>> FPaneScales;
    std::vector<std::function<void(const TCalendarColors&, bool)>> FPaneColors;
    TCalendarColors FLightColors{};  // as the window set them up
    bool FDark = false;
    std::unique_ptr<TShownScript> FScript;
    std::string FProfileDirectory;
    std::string FHolidayFile;
    // The window's own captions as written (simplified), to be shown in the current script.
    std::vector<std::pair<QAction*, QString>> FCaptions;
    std::optional<ChnCalendarUse::holidays::Region> FHolidayRegion;
    std::vector<std::function<void()>> FHolidayListeners;
    ChnCalendarUse::holidays::Region FDefaultRegion = ChnCalendarUse::holidays::Region::Mainland;
    // Checks the region's entry and says what data the schedule shown comes from.
    void ShowHolidayChoice();
    CnCalendar::xieji::ZiHour FZiHour = CnCalendar::xieji::ZiHour::Early;
    std::vector<std::function<void(CnCalendar::xieji::ZiHour)>> FZiHourListeners;
};
