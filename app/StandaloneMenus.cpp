// The standalone calendar's menus and actions: 日期 with the steps through the calendar, the
// dialogs and the copied day; 查看 with the week numbers, the script, the region of the
// official days and where 子时 goes; and what the holiday menu says of the data in use.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/StandaloneCalendar.h"
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "cncal/CivilDate.h"

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

// Must run before RestoreSettings, which ticks WeekNumbersAction and the other choices through the
// pointers stored here. The captions are collected last, once both menus exist; ApplyScript later
// runs over FCaptions and sets Shown(caption) from the text as first written, so switching scripts
// back and forth never converts an already converted caption.
void TStandaloneCalendar::BuildMenus() {
    auto* bar = new QMenuBar(&FWindow);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // The desktop's own menu font, not the small face the window's form was designed with.
    bar->setFont(QApplication::font("QMenuBar"));
    FWindow.setMenuBar(bar);
    BuildDateMenu(*bar);
    BuildViewMenu(*bar);
    // Every caption as written, to be shown in the script chosen.
    for (QAction* action : ZiHourActions) FCaptions.emplace_back(action, action->text());
    FCaptions.emplace_back(ZiHourMenu->menuAction(), ZiHourMenu->title());
    // A separator has no caption to convert, so it is left out.
    for (QAction* action : DateMenu->actions())
        if (!action->isSeparator()) FCaptions.emplace_back(action, action->text());
    // The script names and the region names are missing here on purpose of their form: they stay
    // in their own script whatever is chosen. Slot 4, 不显示, is an ordinary caption and does follow
    // the script. The holiday information lines are missing too, since ShowHolidayChoice deletes
    // and remakes them and a stored pointer would dangle.
    for (QAction* action :
         {DateMenu->menuAction(), ViewMenu->menuAction(), WeekNumbersAction,
          ScriptMenu->menuAction(), HolidayMenu->menuAction(), HolidayRegionActions[4]})
        FCaptions.emplace_back(action, action->text());
}

void TStandaloneCalendar::BuildDateMenu(QMenuBar& bar) {
    DateMenu = bar.addMenu(QStringLiteral("日期"));
    DateMenu->setObjectName(QStringLiteral("DateMenu"));
    // Takes the handler as auto so that any of the lambdas below fits. With this as the
    // connection's context object, Qt drops the connection when the calendar is destroyed.
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& keys,
                            auto handler) {
        QAction* action = DateMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    GoToDateAction = add("GoToDateAction", QStringLiteral("转到日期…"),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { OpenGoToDate(); });
    CopyDayAction = add("CopyDayAction", QStringLiteral("复制这一天的信息"),
                        QKeySequence(QKeySequence::Copy), [this] { CopyDay(); });
    // The empty key sequence leaves this entry without a shortcut.
    ImportNoticeAction = add("ImportNoticeAction", QStringLiteral("导入放假通知…"), QKeySequence(),
                             [this] { OpenHolidayImport(); });
    DateMenu->addSeparator();
    TodayAction = add("TodayAction", QStringLiteral("今天"), QKeySequence(Qt::Key_Home),
                      [this] { GoToday(); });
    // The sign gives the direction: -1 steps back, 1 steps forward, for months and years alike.
    PreviousMonthAction = add("PreviousMonthAction", QStringLiteral("上个月"),
                              QKeySequence(Qt::Key_PageUp), [this] { StepMonths(-1); });
    NextMonthAction = add("NextMonthAction", QStringLiteral("下个月"),
                          QKeySequence(Qt::Key_PageDown), [this] { StepMonths(1); });
    PreviousYearAction = add("PreviousYearAction", QStringLiteral("上一年"),
                             QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { StepYears(-1); });
    NextYearAction = add("NextYearAction", QStringLiteral("下一年"),
                         QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { StepYears(1); });
}

void TStandaloneCalendar::BuildViewMenu(QMenuBar& bar) {
    ViewMenu = bar.addMenu(QStringLiteral("查看"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    WeekNumbersAction = ViewMenu->addAction(QStringLiteral("显示周数"));
    WeekNumbersAction->setObjectName(QStringLiteral("WeekNumbersAction"));
    WeekNumbersAction->setCheckable(true);
    // toggled fires on setChecked as well as on a click, and ShowWeekNumbers writes the setting.
    // That is why code that only brings the tick up to date blocks this action's signals first.
    connect(WeekNumbersAction, &QAction::toggled, this, [this](bool on) { ShowWeekNumbers(on); });
    BuildScriptMenu();
    BuildHolidayMenu();
    BuildZiHourMenu();
}

void TStandaloneCalendar::BuildScriptMenu() {
    // Each choice names itself in its own script, as language choosers do.
    ScriptMenu = ViewMenu->addMenu(QStringLiteral("文字"));
    ScriptMenu->setObjectName(QStringLiteral("ScriptMenu"));
    const std::pair<ChnScript::Script, QString> scripts[] = {
        {ChnScript::Script::Hans, QStringLiteral("简体中文")},
        {ChnScript::Script::HantTw, QStringLiteral("繁體中文（台灣，民國紀年）")},
        {ChnScript::Script::HantHk, QStringLiteral("繁體中文（香港、澳門）")}};
    // A structured binding cannot be captured by name in C++17, hence the script = script copy in
    // the lambda below.
    for (const auto& [script, caption] : scripts) {
        QAction* action = ScriptMenu->addAction(caption);
        action->setObjectName(QStringLiteral("ScriptAction_") +
                              QString::fromLatin1(ChnScript::NameOf(script)));
        action->setCheckable(true);
        // The choices form no QActionGroup, so a click on the ticked entry unticks it. SetScript
        // ends in ApplyScript, which sets all three ticks again from the script in force.
        // triggered, unlike toggled, does not fire on setChecked, so this causes no loop.
        connect(action, &QAction::triggered, this, [this, script = script] { SetScript(script); });
        ScriptActions[static_cast<int>(script)] = action;
    }
}

void TStandaloneCalendar::BuildHolidayMenu() {
    // Whose days off are marked: each region by its own name.
    HolidayMenu = ViewMenu->addMenu(QStringLiteral("放假安排"));
    HolidayMenu->setObjectName(QStringLiteral("HolidayMenu"));
    namespace hol = ChnCalendarUse::holidays;
    for (const hol::Region region : hol::kRegions) {
        QAction* action = HolidayMenu->addAction(Text(std::string(hol::RegionName(region))));
        action->setObjectName(QStringLiteral("HolidayRegionAction_") +
                              QString::fromLatin1(hol::RegionCode(region).data()));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, region] { SetHolidayRegion(region); });
        // The enum value is the slot, and ShowHolidayChoice finds the entry to tick the same way.
        // Region values must stay within 0 to 3, because slot 4 belongs to 不显示.
        HolidayRegionActions[static_cast<int>(region)] = action;
    }
    QAction* none = HolidayMenu->addAction(QStringLiteral("不显示"));
    none->setObjectName(QStringLiteral("HolidayRegionAction_none"));
    none->setCheckable(true);
    connect(none, &QAction::triggered, this, [this] { SetHolidayRegion(std::nullopt); });
    HolidayRegionActions[4] = none;
    // Ends the choices; ShowHolidayChoice appends its information lines below this separator.
    HolidayMenu->addSeparator();
}

void TStandaloneCalendar::BuildZiHourMenu() {
    // Where the hours put 23:00-24:00: the day beginning at 23:00, or the evening's 晚子时.
    ZiHourMenu = ViewMenu->addMenu(QStringLiteral("子时"));
    ZiHourMenu->setObjectName(QStringLiteral("ZiHourMenu"));
    for (const CnCalendar::xieji::ZiHour convention :
         {CnCalendar::xieji::ZiHour::Early, CnCalendar::xieji::ZiHour::Late}) {
        // In the words the pane says the convention in force with.
        QAction* action =
            ZiHourMenu->addAction(QString::fromStdString(ChnCalendarUse::ZiHourText(convention)));
        action->setObjectName(convention == CnCalendar::xieji::ZiHour::Early
                                  ? QStringLiteral("ZiHourEarlyAction")
                                  : QStringLiteral("ZiHourLateAction"));
        action->setCheckable(true);
        const CnCalendar::xieji::ZiHour chosen = convention;
        connect(action, &QAction::triggered, this, [this, chosen] { SetZiHour(chosen); });
        // Slots 0 and 1 by enum value, as RestoreSettings and SetZiHour expect when they tick i ==
        // static_cast<int>(...).
        ZiHourActions[static_cast<int>(convention)] = action;
    }
}

// Brings the ticks and the information lines in step with FHolidayRegion and FHolidayFile. It
// needs FScript, as the lines pass through Shown when they are made; RestoreSettings therefore
// calls it after ApplyScript.
void TStandaloneCalendar::ShowHolidayChoice() {
    namespace hol = ChnCalendarUse::holidays;
    // No region maps to slot 4, so 不显示 gets the tick; a region with value 2 ticks slot 2 and
    // clears the other four.
    const int chosen = FHolidayRegion ? static_cast<int>(*FHolidayRegion) : 4;
    for (int i = 0; i < 5; ++i) HolidayRegionActions[i]->setChecked(i == chosen);
    // Deleting a QAction also takes it out of the menu, so repeated calls do not pile up lines.
    // The list is cleared at once because its pointers are now dead.
    for (QAction* action : HolidayInfoActions) delete action;
    HolidayInfoActions.clear();
    const auto info = [this](const QString& text) {
        QAction* action = HolidayMenu->addAction(Shown(text));
        action->setEnabled(false);
        HolidayInfoActions.push_back(action);
    };
    // Returns here because the code below dereferences FHolidayRegion.
    if (!FHolidayRegion) {
        info(QStringLiteral("不标出放假与调休"));
        return;
    }
    // The schedule the calendar is using, which can hold years from the user's file; builtIn below
    // lists only the program's own years for the region.
    const hol::Schedule& shown = FView->Calendar()->OfficialHolidays();
    const std::vector<int> builtIn = hol::BuiltIn(*FHolidayRegion).Years();
    info(builtIn.empty() ? QStringLiteral("内置数据：无")
                         : QStringLiteral("内置数据：%1年").arg(Text(hol::YearListText(builtIn))));
    const std::string& path = FHolidayFile;
    if (!path.empty()) {
        // Years in use whose source is exactly the user's file path. A year taken from elsewhere
        // is not counted, even if the file exists.
        std::vector<int> own;
        for (const int year : shown.Years())
            if (const hol::YearInfo* yearInfo = shown.Year(year);
                yearInfo && yearInfo->source == path)
                own.push_back(year);
        // With an error_code, exists does not throw; a failed lookup returns false and reads as
        // 未找到. A file that exists but supplies no year in use gives 无此地区的年份, and one that supplies
        // years lists them.
        std::error_code error;
        const QString state = !std::filesystem::exists(path, error) ? QStringLiteral("（未找到）")
                              : own.empty()
                                  ? QStringLiteral("（无此地区的年份）")
                                  : QStringLiteral("（%1年）").arg(Text(hol::YearListText(own)));
        info(QStringLiteral("用户文件：") + QString::fromStdString(path) + state);
    }
    // Years, up to and including kLastYear, for which the schedule knows only the statutory
    // holidays. When there are none, no line is added.
    std::vector<int> statutory;
    for (int year = hol::kFirstStatutoryYear; year <= cncal::kLastYear; ++year)
        if (shown.StatusOf(year) == hol::YearStatus::Statutory) statutory.push_back(year);
    if (!statutory.empty())
        info(QStringLiteral("%1年：仅法定假日（放假安排尚未发布）")
                 .arg(Text(hol::YearListText(statutory))));
}
