#include "app/StandaloneCalendar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/AlmanacJudgement.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/DayTexts.h"
#include "app/DateInput.h"
#include "app/GoToDateDialog.h"
#include "app/HolidayImportDialog.h"
#include "app/ShownScript.h"
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "calendar/dayinfo/DayJudgement.h"
#include "cncal/CivilDate.h"
#include "platform/qt/Label.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/UpDown.h"

const char* const TStandaloneCalendar::kSizeKey = TCalendarSettings::kSizeKey;
const char* const TStandaloneCalendar::kWeekNumbersKey = TCalendarSettings::kWeekNumbersKey;
const char* const TStandaloneCalendar::kScriptKey = TCalendarSettings::kScriptKey;
const char* const TStandaloneCalendar::kHolidayRegionKey = TCalendarSettings::kHolidayRegionKey;
const char* const TStandaloneCalendar::kZiHourKey = TCalendarSettings::kZiHourKey;

// Near-black ground with the large numbers a shade lighter; light greys for plain texts and
// light tints of the light set's hues for the coloured ones; a darker green selection, so that
// the texts on it turn light as they do on the dark ground.
const TCalendarColors TStandaloneCalendar::kDarkColors = {
    /*Ground*/ platform::FromRgb(0x1E, 0x1E, 0x1E),
    /*TitleWeekLine*/ platform::FromRgb(0x5A, 0x5A, 0x5A),
    /*TitleWeekEnd*/ platform::FromRgb(0xFF, 0x78, 0x78),
    /*TitleWeek*/ platform::FromRgb(0xC8, 0xC8, 0xC8),
    /*CnDate*/ platform::FromRgb(0x6F, 0xCF, 0x6F),
    /*Date*/ platform::FromRgb(0xE6, 0xE6, 0xE6),
    /*Holiday*/ platform::FromRgb(0x6A, 0xB0, 0xFF),
    /*Traditional*/ platform::FromRgb(0xFF, 0x78, 0x78),
    /*SelectedStart*/ platform::FromRgb(0x23, 0x7F, 0x47),
    /*SelectedEnd*/ platform::FromRgb(0x2E, 0x9A, 0x58),
    /*SelectedFrame*/ platform::FromRgb(0x5C, 0xD0, 0x80),
    /*WeekNum*/ platform::FromRgb(0xA8, 0xA8, 0xA8),
    /*ShowFrame*/ platform::FromRgb(0x6E, 0x6E, 0x6E),
    /*BackYear*/ platform::FromRgb(0x3A, 0x2E, 0x22),
    /*BackMonth*/ platform::FromRgb(0x30, 0x30, 0x30),
    /*TitleToday*/ platform::FromRgb(0x7A, 0xB8, 0xFF),
    /*TitleMonth*/ platform::FromRgb(0xB4, 0xB4, 0xF0),
    /*TitleYear*/ platform::FromRgb(0x7A, 0xB8, 0xFF),
    /*TitleUnits*/ platform::FromRgb(0xE0, 0xE0, 0xE0),
    /*TitleSelected*/ platform::FromRgb(0xB4, 0xB4, 0xB4),
    /*TitleInfo*/ platform::FromRgb(0xE0, 0xE0, 0xE0),
    /*Today*/ platform::FromRgb(0xFF, 0x9A, 0x3C),
    /*DayOff*/ platform::FromRgb(0xFF, 0x80, 0x80),
    /*WorkDay*/ platform::FromRgb(0xA8, 0xC4, 0xE6),
};

namespace {

// A wheel notch.
constexpr int kWheelStep = 120;

platform::TUpDown* UpDownOf(chncal::TChnCalendar& calendar, const char* name) {
    return dynamic_cast<platform::TUpDown*>(
        calendar.findChild<QWidget*>(QString::fromLatin1(name)));
}

platform::TLabel* LabelOf(chncal::TChnCalendar& calendar, const char* name) {
    return dynamic_cast<platform::TLabel*>(
        calendar.findChild<QWidget*>(QString::fromLatin1(name)));
}

// The colours `calendar` has now; the units' colour is that of the "月" label, today's mark
// the light one.
TCalendarColors ColorsOf(chncal::TChnCalendar& calendar) {
    const platform::TLabel* units = LabelOf(calendar, "FMonthUnitLabel");
    return {calendar.ColorGround(),
            calendar.ColorTitleWeekLine(),
            calendar.ColorTitleWeekEnd(),
            calendar.ColorTitleWeek(),
            calendar.ColorCnDate(),
            calendar.ColorDate(),
            calendar.ColorHoliday(),
            calendar.ColorCnHolDay(),
            calendar.ColorSelectedStart(),
            calendar.ColorSelectedEnd(),
            calendar.ColorSelectedFrame(),
            calendar.ColorWeekNum(),
            calendar.ColorShowFrame(),
            calendar.ColorBackYear(),
            calendar.ColorBackMonth(),
            calendar.ColorTitleToday(),
            calendar.ColorTitleMonth(),
            calendar.ColorTitleYear(),
            units != nullptr ? units->FontColor() : platform::clBlack,
            calendar.ColorTitleSelected(),
            calendar.ColorTitleAnimalsYear(),
            TStandaloneCalendar::kTodayColor,
            calendar.ColorDayOff(),
            calendar.ColorWorkDay()};
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

TStandaloneCalendar::TStandaloneCalendar(TForm2& window, TCalendarSettings& settings,
                                         const TScriptSource& script)
    : QObject(&window), FWindow(window), FSettings(settings),
      FProfileDirectory(script.profileDirectory),
      FHolidayFile(ChnCalendarUse::holidays::DefaultUserFilePath()) {
    setObjectName(QStringLiteral("Standalone"));
    chncal::TChnCalendar* calendar = window.ChnCalendar1;

    // Traditional festivals and solar terms in red, Western festivals apart from them.
    calendar->SetColorCnHolDay(kTraditionalColor);
    calendar->SetColorLunarHolDay(kTraditionalColor);
    calendar->SetColorHoliday(kWesternColor);
    calendar->SetShowOfficialHolidays(true);
    // The 黄道 days carry their dot here.
    calendar->SetShowHuangdao(true);
    FLightColors = ColorsOf(*calendar);
    FollowPalette();

    // The calendar fills the window: no margins, and it grows with the window.
    calendar->setParent(nullptr);
    FView = new TCalendarView(calendar);
    FBody = new QHBoxLayout(window.Client());
    FBody->setContentsMargins(0, 0, 0, 0);
    FBody->setSpacing(0);
    FBody->addWidget(FView, 1);
    window.Client()->setAutoFillBackground(false);

    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // The desktop's own menu font, not the small face the window's form was designed with.
    bar->setFont(QApplication::font("QMenuBar"));
    window.setMenuBar(bar);
    DateMenu = bar->addMenu(QStringLiteral("日期"));
    DateMenu->setObjectName(QStringLiteral("DateMenu"));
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
    ImportNoticeAction = add("ImportNoticeAction", QStringLiteral("导入放假通知…"), QKeySequence(),
                             [this] { OpenHolidayImport(); });
    DateMenu->addSeparator();
    TodayAction = add("TodayAction", QStringLiteral("今天"), QKeySequence(Qt::Key_Home),
                      [this] { GoToday(); });
    PreviousMonthAction = add("PreviousMonthAction", QStringLiteral("上个月"),
                              QKeySequence(Qt::Key_PageUp), [this] { StepMonths(-1); });
    NextMonthAction = add("NextMonthAction", QStringLiteral("下个月"),
                          QKeySequence(Qt::Key_PageDown), [this] { StepMonths(1); });
    PreviousYearAction = add("PreviousYearAction", QStringLiteral("上一年"),
                             QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { StepYears(-1); });
    NextYearAction = add("NextYearAction", QStringLiteral("下一年"),
                         QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { StepYears(1); });

    ViewMenu = bar->addMenu(QStringLiteral("查看"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    WeekNumbersAction = ViewMenu->addAction(QStringLiteral("显示周数"));
    WeekNumbersAction->setObjectName(QStringLiteral("WeekNumbersAction"));
    WeekNumbersAction->setCheckable(true);
    // Remembered as the window size is; the window's own setting (none) until first chosen.
    const QVariant weeks = FSettings.value(QString::fromLatin1(kWeekNumbersKey));
    if (weeks.isValid()) {
        WeekNumbersAction->setChecked(weeks.toBool());
        calendar->SetShowWeekNum(weeks.toBool());
    } else {
        WeekNumbersAction->setChecked(calendar->ShowWeekNum());
    }
    connect(WeekNumbersAction, &QAction::toggled, this, [this](bool on) { ShowWeekNumbers(on); });

    // Each choice names itself in its own script, as language choosers do.
    ScriptMenu = ViewMenu->addMenu(QStringLiteral("文字"));
    ScriptMenu->setObjectName(QStringLiteral("ScriptMenu"));
    const std::pair<ChnScript::Script, QString> scripts[] = {
        {ChnScript::Script::Hans, QStringLiteral("简体中文")},
        {ChnScript::Script::HantTw, QStringLiteral("繁體中文（台灣，民國紀年）")},
        {ChnScript::Script::HantHk, QStringLiteral("繁體中文（香港、澳門）")}};
    for (const auto& [script, caption] : scripts) {
        QAction* action = ScriptMenu->addAction(caption);
        action->setObjectName(QStringLiteral("ScriptAction_") +
                              QString::fromLatin1(ChnScript::NameOf(script)));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, script] { SetScript(script); });
        ScriptActions[static_cast<int>(script)] = action;
    }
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
        HolidayRegionActions[static_cast<int>(region)] = action;
    }
    QAction* none = HolidayMenu->addAction(QStringLiteral("不显示"));
    none->setObjectName(QStringLiteral("HolidayRegionAction_none"));
    none->setCheckable(true);
    connect(none, &QAction::triggered, this, [this] { SetHolidayRegion(std::nullopt); });
    HolidayRegionActions[4] = none;
    HolidayMenu->addSeparator();
    FDefaultRegion = hol::RegionOfLocale(
        (script.locale.isEmpty() ? QLocale::system().name() : script.locale).toStdString());
    FHolidayRegion = HolidayRegionSetting(FSettings, script.locale);
    // The region's built-in days until the program hands over what it read of the user's file.
    if (FHolidayRegion) calendar->SetOfficialHolidays(hol::BuiltIn(*FHolidayRegion));
    calendar->SetShowOfficialHolidays(FHolidayRegion.has_value());

    // Where the hours put 23:00-24:00: the day beginning at 23:00, or the evening's 晚子时.
    ZiHourMenu = ViewMenu->addMenu(QStringLiteral("子时"));
    ZiHourMenu->setObjectName(QStringLiteral("ZiHourMenu"));
    for (const CnCalendar::xieji::ZiHour convention :
         {CnCalendar::xieji::ZiHour::Early, CnCalendar::xieji::ZiHour::Late}) {
        // In the words the pane says the convention in force with.
        const QString caption = QString::fromStdString(ChnCalendarUse::ZiHourText(convention));
        QAction* action = ZiHourMenu->addAction(caption);
        action->setObjectName(convention == CnCalendar::xieji::ZiHour::Early
                                  ? QStringLiteral("ZiHourEarlyAction")
                                  : QStringLiteral("ZiHourLateAction"));
        action->setCheckable(true);
        const CnCalendar::xieji::ZiHour chosen = convention;
        connect(action, &QAction::triggered, this, [this, chosen] { SetZiHour(chosen); });
        ZiHourActions[static_cast<int>(convention)] = action;
        FCaptions.emplace_back(action, caption);
    }
    FCaptions.emplace_back(ZiHourMenu->menuAction(), ZiHourMenu->title());
    FZiHour = FSettings.value(QString::fromLatin1(kZiHourKey)).toString() == QStringLiteral("late")
                  ? CnCalendar::xieji::ZiHour::Late
                  : CnCalendar::xieji::ZiHour::Early;
    for (int i = 0; i < 2; ++i) ZiHourActions[i]->setChecked(i == static_cast<int>(FZiHour));
    for (QAction* action : DateMenu->actions())
        if (!action->isSeparator()) FCaptions.emplace_back(action, action->text());
    for (QAction* action : {DateMenu->menuAction(), ViewMenu->menuAction(), WeekNumbersAction,
                            ScriptMenu->menuAction(), HolidayMenu->menuAction(), none})
        FCaptions.emplace_back(action, action->text());
    const std::optional<ChnScript::Script> remembered = ChnScript::ScriptNamed(
        FSettings.value(QString::fromLatin1(kScriptKey)).toString().toStdString());
    ApplyScript(remembered.value_or(TShownScript::OfLocale(script.locale)), true);

    // The window is as large as the calendar (and the menu) at the remembered or starting size.
    QSize size = FSettings.value(QString::fromLatin1(kSizeKey)).toSize();
    const QSize smallest = FView->minimumSizeHint() + QSize(0, bar->sizeHint().height());
    FStartSize = FView->SizeAt(kStartZoom) + QSize(0, bar->sizeHint().height());
    if (!size.isValid() || size.width() < smallest.width() || size.height() < smallest.height()) {
        size = FStartSize;
    } else {
        FSizeRemembered = true;
        // A size remembered on a larger screen (or written into the settings by hand) is
        // bounded by the screen the window opens on, but never below the smallest size.
        if (const QScreen* screen = window.screen())
            size = size.boundedTo(screen->availableGeometry().size()).expandedTo(smallest);
    }
    window.setMinimumSize(smallest);
    window.resize(size);

    FViewObject = FView;
    FViewportObject = FView->viewport();
    FView->installEventFilter(this);
    FView->viewport()->installEventFilter(this);
    window.installEventFilter(this);
    FView->setFocus();
    ShowHolidayChoice();
    connect(&FSettings, &TCalendarSettings::saveFailed, this,
            [this](const QString& reason) { SaySaveFailed(reason); });
}

TStandaloneCalendar::~TStandaloneCalendar() {
    platform::UseChineseForms(platform::TChineseForms::Simplified);
}

void TStandaloneCalendar::AddPane(QWidget* pane, std::function<void(qreal)> scale,
                                  std::function<void(const TCalendarColors&, bool)> colors) {
    FBody->addWidget(pane, 0, Qt::AlignTop);
    QSize hint = pane->sizeHint();
    // A pane whose lines wrap needs the height they take at its width.
    if (pane->hasHeightForWidth()) hint.setHeight(pane->heightForWidth(hint.width()));
    hint = hint.expandedTo(pane->minimumSize()).boundedTo(pane->maximumSize());
    const int menu = FWindow.menuBar() != nullptr ? FWindow.menuBar()->sizeHint().height() : 0;
    const QSize before = FWindow.size();  // the larger minimum may widen the window at once
    FWindow.setMinimumSize(FWindow.minimumWidth() + hint.width(),
                           qMax(FWindow.minimumHeight(), hint.height() + menu));
    FStartSize = QSize(FStartSize.width() + hint.width(),
                       qMax(FStartSize.height(), hint.height() + menu));
    if (!FSizeRemembered)
        FWindow.resize(before.width() + hint.width(), qMax(before.height(), hint.height() + menu));
    if (scale) {
        scale(PaneScale());
        FPaneScales.push_back(std::move(scale));
    }
    if (colors) {
        colors(Colors(), FDark);
        FPaneColors.push_back(std::move(colors));
    }
}

qreal TStandaloneCalendar::PaneScale() const {
    // Both the calendar and the panes grow by this much, so the calendar keeps its share.
    const qreal ratio =
        std::min(static_cast<qreal>(FWindow.width()) / std::max(1, FStartSize.width()),
                 static_cast<qreal>(FWindow.height()) / std::max(1, FStartSize.height()));
    return std::max<qreal>(1, ratio);
}

namespace {

// ---- The ends of the years shown ----

// A month as a count of months from January of the year 0.
constexpr int MonthNumber(int year, int month) noexcept {
    return year * 12 + month - 1;
}
constexpr int kFirstMonth = MonthNumber(cncal::kFirstYear, 1);
constexpr int kLastMonth = MonthNumber(cncal::kLastYear, 12);

platform::TDateTime FirstShownDay() {
    return platform::TryEncodeCivilDate(cncal::kFirstYear, 1, 1).value_or(0);
}
platform::TDateTime LastShownDay() {
    return platform::TryEncodeCivilDate(cncal::kLastYear, 12, 31).value_or(0);
}

QString FirstMonthText() {
    return QStringLiteral("已是万年历的第一个月（公元%1年1月）").arg(cncal::kFirstYear);
}
QString LastMonthText() {
    return QStringLiteral("已是万年历的最后一个月（%1年12月）").arg(cncal::kLastYear);
}

// How long a note at the edge stays.
constexpr int kEdgeNoteMilliseconds = 4000;

// A note along the bottom of the calendar, over its status line, in the desktop's
// status-bar font and colours; it goes after a few seconds and follows the calendar's size
// meanwhile. A step that cannot happen is said here instead of doing nothing.
class TEdgeNote : public QLabel {
public:
    explicit TEdgeNote(QWidget& over) : QLabel(&over) {
        setObjectName(QStringLiteral("EdgeNote"));
        setAutoFillBackground(true);
        setFrameShape(QFrame::StyledPanel);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);  // on more lines when the window is narrow, never cut
        FTimer.setSingleShot(true);
        connect(&FTimer, &QTimer::timeout, this, &QWidget::hide);
        over.installEventFilter(this);
        hide();
    }

    // `lasting`: stays until clicked, for what the user must read and act on.
    void Say(const QString& text, bool lasting = false) {
        // Taken each time, so a desktop theme changed meanwhile is followed.
        setFont(QApplication::font("QStatusBar"));
        setPalette(QApplication::palette("QStatusBar"));
        setIndent(fontMetrics().averageCharWidth());
        setText(text);
        FLasting = lasting;
        if (lasting) setToolTip(QStringLiteral("单击关闭"));
        Place();
        show();
        raise();
        if (lasting)
            FTimer.stop();
        else
            FTimer.start(kEdgeNoteMilliseconds);
    }
    bool Lasting() const { return FLasting; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        hide();
        QLabel::mousePressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize && isVisible()) Place();
        return QLabel::eventFilter(watched, event);
    }

private:
    void Place() {
        const QWidget* over = parentWidget();
        const int height = std::min(heightForWidth(over->width()), over->height());
        setGeometry(0, over->height() - height, over->width(), height);
    }

    QTimer FTimer;
    bool FLasting = false;
};

TEdgeNote* EdgeNoteOf(QWidget& over) {
    return dynamic_cast<TEdgeNote*>(
        over.findChild<QLabel*>(QStringLiteral("EdgeNote"), Qt::FindDirectChildrenOnly));
}

void SayAtEdge(QWidget& over, const QString& text, bool lasting = false) {
    TEdgeNote* note = EdgeNoteOf(over);
    if (note == nullptr) note = new TEdgeNote(over);
    note->Say(text, lasting);
}

// A step that happened takes back what the note said, unless it waits to be read.
void QuietEdge(QWidget& over) {
    if (TEdgeNote* note = EdgeNoteOf(over); note != nullptr && !note->Lasting()) note->hide();
}

}  // namespace

void TStandaloneCalendar::SaySaveFailed(const QString& reason) {
    // It stays until read: what this run changed is not kept yet.
    SayAtEdge(*FView,
              Shown(QStringLiteral("设置未能保存，原来的设置文件保持不变（单击关闭）：")) +
                  QLatin1Char('\n') + reason,
              true);
}

void TStandaloneCalendar::StepMonths(int count) {
    platform::TUpDown* months = UpDownOf(*FView->Calendar(), "FMonthUpDown");
    if (months == nullptr) return;
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(FView->Calendar()->DateTime());
        if (!shown) return;
        const int month = MonthNumber(shown->year, shown->month) + (count > 0 ? 1 : -1);
        if (month < kFirstMonth || month > kLastMonth) {
            SayAtEdge(*FView, Shown(count > 0 ? LastMonthText() : FirstMonthText()));
            return;
        }
        months->Press(count > 0 ? platform::TUpDownButton::Up : platform::TUpDownButton::Down);
    }
    QuietEdge(*FView);
}

void TStandaloneCalendar::StepYears(int count) {
    platform::TUpDown* years = UpDownOf(*FView->Calendar(), "FYearUpDown");
    if (years == nullptr) return;
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(FView->Calendar()->DateTime());
        if (!shown) return;
        const int year = shown->year + (count > 0 ? 1 : -1);
        if (year < cncal::kFirstYear || year > cncal::kLastYear) {
            SayAtEdge(*FView,
                      Shown(count > 0
                          ? QStringLiteral("已是万年历的最后一年（%1年）").arg(cncal::kLastYear)
                          : QStringLiteral("已是万年历的第一年（公元%1年）").arg(cncal::kFirstYear)));
            return;
        }
        years->Press(count > 0 ? platform::TUpDownButton::Up : platform::TUpDownButton::Down);
    }
    QuietEdge(*FView);
}

void TStandaloneCalendar::StepDays(int days) {
    chncal::TChnCalendar* calendar = FView->Calendar();
    // A picked day starts at 00:00, as a click on it would.
    const platform::TDateTime day = std::floor(calendar->DateTime()) + days;
    if (day < FirstShownDay() || day > LastShownDay()) {
        SayAtEdge(*FView, Shown(days > 0 ? LastMonthText() : FirstMonthText()));
        return;
    }
    calendar->SetDateTime(day);
    QuietEdge(*FView);
}

void TStandaloneCalendar::GoToday() {
    chncal::TChnCalendar* calendar = FView->Calendar();
    calendar->SetDateTime(calendar->CurrentDateTime());
}

TGoToDateDialog* TStandaloneCalendar::OpenGoToDate() {
    auto* dialog = new TGoToDateDialog(&FWindow, [this](platform::TDateTime date) {
        chncal::TChnCalendar* calendar = FView->Calendar();
        calendar->SetDateTime(date);
        // The calendar refuses what it cannot show.
        return std::floor(calendar->DateTime()) == std::floor(date);
    });
    dialog->ShowTextsWith([this](const QString& text) { return Shown(text); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFont(QApplication::font("QDialog"));
    dialog->open();
    return dialog;
}

THolidayImportDialog* TStandaloneCalendar::OpenHolidayImport() {
    // A notice is the mainland's: it lengthens a holiday of the mainland's schedule, whichever
    // region the calendar shows.
    std::vector<std::string> files;
    if (!FHolidayFile.empty()) files.push_back(FHolidayFile);
    auto* dialog = new THolidayImportDialog(
        &FWindow, FHolidayFile,
        ChnCalendarUse::holidays::LoadWithUserFiles(files, ChnCalendarUse::holidays::Region::Mainland)
            .schedule,
        [this](const ChnCalendarUse::holidays::ImportResult& result) {
            ReloadHolidays();
            SayAtEdge(*FView, Shown(result.changes.empty()
                                        ? QStringLiteral("已保存到%1；日历上的日子没有变化。")
                                        : QStringLiteral("已保存到%1，日历已按新的安排显示。"))
                                  .arg(QString::fromStdString(result.path)));
        });
    dialog->ShowTextsWith([this](const QString& text) { return Shown(text); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFont(QApplication::font("QDialog"));
    dialog->open();
    return dialog;
}

void TStandaloneCalendar::SaveSize() {
    FSettings.setValue(QString::fromLatin1(kSizeKey), FWindow.size());
}

QString TStandaloneCalendar::DayFactsText(platform::TDateTime value,
                                          const ChnCalendarUse::holidays::Schedule* holidays,
                                          bool nameRegion) {
    QStringList lines{WesternDayText(value)};
    if (lines.front().isEmpty()) return {};
    if (!ChnCalendarUse::DateToCnDate(value)) return lines.front();

    ChnCalendarUse::TChnCal cal;
    cal.Calculate(value);
    // The lunar date names its own year, the one that begins at 春节; the sexagenary year
    // beside the month and day begins at 立春.
    lines << QStringLiteral("农历") + Text(cal.GzCnYear) + QStringLiteral("年") +
                 LunarMonthDayText(cal);
    lines << PillarsText(cal);
    QStringList marks;
    for (const std::string* mark : {&cal.SolarTerm, &cal.Holiday, &cal.CnHoliday})
        if (!mark->empty()) marks << Text(*mark);
    if (!marks.isEmpty()) lines << marks.join(QLatin1Char(' '));
    if (holidays != nullptr)
        if (const auto shown = platform::TryDecodeCivilDate(value))
            if (const std::string line =
                    ChnCalendarUse::holidays::LineOfDay(*holidays, *shown, nameRegion).text;
                !line.empty())
                lines << Text(line);
    if (!cal.EraText.empty()) lines << Text(cal.EraText);
    return lines.join(QLatin1Char('\n'));
}

QString TStandaloneCalendar::CopyText(platform::TDateTime value,
                                      const ChnCalendarUse::holidays::Schedule* holidays,
                                      bool nameRegion, CnCalendar::xieji::ZiHour convention) {
    QString text = DayFactsText(value, holidays, nameRegion);
    const QString judgement = JudgementFactsText(value, convention);
    if (!judgement.isEmpty()) text += QLatin1Char('\n') + judgement;
    return text;
}

void TStandaloneCalendar::CopyDay() {
    const chncal::TChnCalendar* calendar = FView->Calendar();
    const bool marks = calendar->ShowOfficialHolidays();
    QApplication::clipboard()->setText(Shown(CopyText(
        calendar->DateTime(), marks ? &calendar->OfficialHolidays() : nullptr,
        marks && calendar->OfficialHolidays().region() != FDefaultRegion, FZiHour)));
}

void TStandaloneCalendar::SetZiHour(CnCalendar::xieji::ZiHour convention) {
    FZiHour = convention;
    FSettings.setValue(QString::fromLatin1(kZiHourKey),
                       convention == CnCalendar::xieji::ZiHour::Late ? QStringLiteral("late")
                                                                      : QStringLiteral("early"));
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker quiet(ZiHourActions[i]);
        ZiHourActions[i]->setChecked(i == static_cast<int>(convention));
    }
    for (const auto& listener : FZiHourListeners) listener(convention);
}

void TStandaloneCalendar::OnZiHourChange(std::function<void(CnCalendar::xieji::ZiHour)> changed) {
    FZiHourListeners.push_back(std::move(changed));
}

std::optional<ChnCalendarUse::holidays::Region> TStandaloneCalendar::HolidayRegionSetting(
    const TCalendarSettings& settings, const QString& locale) {
    namespace hol = ChnCalendarUse::holidays;
    const QString remembered = settings.value(QString::fromLatin1(kHolidayRegionKey)).toString();
    if (remembered == QStringLiteral("none")) return std::nullopt;
    if (const std::optional<hol::Region> region = hol::RegionOfCode(remembered.toStdString()))
        return region;
    return hol::RegionOfLocale((locale.isEmpty() ? QLocale::system().name() : locale).toStdString());
}

void TStandaloneCalendar::SetHolidayRegion(std::optional<ChnCalendarUse::holidays::Region> region) {
    FHolidayRegion = region;
    FSettings.setValue(QString::fromLatin1(kHolidayRegionKey),
                       region ? QString::fromLatin1(ChnCalendarUse::holidays::RegionCode(*region).data())
                              : QStringLiteral("none"));
    ReloadHolidays();
}

void TStandaloneCalendar::ReloadHolidays() {
    namespace hol = ChnCalendarUse::holidays;
    chncal::TChnCalendar* calendar = FView->Calendar();
    if (!FHolidayRegion) {
        calendar->SetShowOfficialHolidays(false);
        ShowHolidayChoice();
        for (const auto& changed : FHolidayListeners) changed();
        return;
    }
    std::vector<std::string> files;
    if (!FHolidayFile.empty()) files.push_back(FHolidayFile);
    hol::LoadResult loaded = hol::LoadWithUserFiles(files, *FHolidayRegion);
    std::vector<std::string> problems;
    for (const hol::Diagnostic& diagnostic : loaded.diagnostics)
        problems.push_back(hol::FormatDiagnostic(diagnostic));
    UseHolidays(std::move(loaded.schedule), problems);
}

void TStandaloneCalendar::UseHolidays(ChnCalendarUse::holidays::Schedule schedule,
                                      const std::vector<std::string>& problems) {
    chncal::TChnCalendar* calendar = FView->Calendar();
    calendar->SetOfficialHolidays(std::move(schedule));
    calendar->SetShowOfficialHolidays(FHolidayRegion.has_value());
    if (!problems.empty()) {
        QStringList lines{QStringLiteral("放假安排文件中有%1处无法读取，已略过（单击关闭）：")
                              .arg(problems.size())};
        for (const std::string& problem : problems) lines << Text(problem);
        SayAtEdge(*FView, lines.join(QLatin1Char('\n')), true);
    } else if (TEdgeNote* note = EdgeNoteOf(*FView); note != nullptr && note->Lasting()) {
        note->hide();
    }
    ShowHolidayChoice();
    for (const auto& changed : FHolidayListeners) changed();
}

QString TStandaloneCalendar::HolidayNoteText() const {
    const TEdgeNote* note = EdgeNoteOf(*FView);
    return note != nullptr && note->isVisible() && note->Lasting() ? note->text() : QString();
}

void TStandaloneCalendar::ShowHolidayChoice() {
    namespace hol = ChnCalendarUse::holidays;
    const int chosen = FHolidayRegion ? static_cast<int>(*FHolidayRegion) : 4;
    for (int i = 0; i < 5; ++i) HolidayRegionActions[i]->setChecked(i == chosen);
    for (QAction* action : HolidayInfoActions) delete action;
    HolidayInfoActions.clear();
    const auto info = [this](const QString& text) {
        QAction* action = HolidayMenu->addAction(Shown(text));
        action->setEnabled(false);
        HolidayInfoActions.push_back(action);
    };
    if (!FHolidayRegion) {
        info(QStringLiteral("不标出放假与调休"));
        return;
    }
    const hol::Schedule& shown = FView->Calendar()->OfficialHolidays();
    const std::vector<int> builtIn = hol::BuiltIn(*FHolidayRegion).Years();
    info(builtIn.empty() ? QStringLiteral("内置数据：无")
                         : QStringLiteral("内置数据：%1年").arg(Text(hol::YearListText(builtIn))));
    const std::string& path = FHolidayFile;
    if (!path.empty()) {
        std::vector<int> own;
        for (const int year : shown.Years())
            if (const hol::YearInfo* yearInfo = shown.Year(year); yearInfo && yearInfo->source == path)
                own.push_back(year);
        std::error_code error;
        const QString state = !std::filesystem::exists(path, error) ? QStringLiteral("（未找到）")
                              : own.empty() ? QStringLiteral("（无此地区的年份）")
                                            : QStringLiteral("（%1年）").arg(Text(hol::YearListText(own)));
        info(QStringLiteral("用户文件：") + QString::fromStdString(path) + state);
    }
    std::vector<int> statutory;
    for (int year = hol::kFirstStatutoryYear; year <= cncal::kLastYear; ++year)
        if (shown.StatusOf(year) == hol::YearStatus::Statutory) statutory.push_back(year);
    if (!statutory.empty())
        info(QStringLiteral("%1年：仅法定假日（放假安排尚未发布）")
                 .arg(Text(hol::YearListText(statutory))));
}

ChnScript::Script TStandaloneCalendar::Script() const {
    return FScript->Script();
}

QString TStandaloneCalendar::Shown(const QString& text) const {
    return FScript->Show(text);
}

void TStandaloneCalendar::SetScript(ChnScript::Script script) {
    FSettings.setValue(QString::fromLatin1(kScriptKey),
                       QString::fromLatin1(ChnScript::NameOf(script)));
    ApplyScript(script);
}

void TStandaloneCalendar::ApplyScript(ChnScript::Script script, bool starting) {
    if (!FScript || FScript->Script() != script)
        FScript = std::make_unique<TShownScript>(script, FProfileDirectory);
    // Without OpenCC's data the texts stay simplified, and the menu says so.
    for (int i = 0; i < 3; ++i) ScriptActions[i]->setChecked(i == static_cast<int>(Script()));
    for (const auto& [action, caption] : FCaptions) action->setText(Shown(caption));
    // The fonts' regional forms follow the script the window starts with, before the rebuild
    // below draws the month. Qt lets the fonts of existing widgets forget their faces only
    // once, so a choice from the menu takes its forms at the next start.
    if (starting)
        platform::UseChineseForms(Script() == ChnScript::Script::HantTw
                                      ? platform::TChineseForms::Taiwan
                                  : Script() == ChnScript::Script::HantHk
                                      ? platform::TChineseForms::HongKong
                                      : platform::TChineseForms::Simplified);
    TShownScript* shown = FScript.get();
    FView->Calendar()->SetShownTextFilter(
        Script() == ChnScript::Script::Hans
            ? chncal::TChnCalendar::TShownTextFilter{}
            : [shown](const QString& text) { return shown->ShowStatus(text); });
}

void TStandaloneCalendar::ShowWeekNumbers(bool show) {
    FView->Calendar()->SetShowWeekNum(show);
    {
        const QSignalBlocker quiet(WeekNumbersAction);
        WeekNumbersAction->setChecked(show);
    }
    FSettings.setValue(QString::fromLatin1(kWeekNumbersKey), show);
}

void TStandaloneCalendar::FollowPalette() {
    FDark = platform::IsDarkPalette(QApplication::palette());
    ApplyColors(Colors(), FDark);
}

void TStandaloneCalendar::ApplyColors(const TCalendarColors& c, bool dark) {
    chncal::TChnCalendar* calendar = FWindow.ChnCalendar1;
    // The control fixes a pure red for weekend day numbers and first days of lunar months; on
    // the dark ground that red takes the set's own, and any other text colour too faint on the
    // ground or the large numbers is lifted. The selection's texts the control fits itself.
    std::vector<QColor> grounds;
    if (dark)
        grounds = {platform::ToQColor(c.Ground), platform::ToQColor(c.BackYear),
                   platform::ToQColor(c.BackMonth)};
    const QColor red = platform::ToQColor(c.TitleWeekEnd);
    const auto lift = [grounds, red](QPainter& canvas, bool selected) {
        if (grounds.empty() || selected) return;
        QPen pen = canvas.pen();
        const QColor wanted =
            pen.color() == platform::ToQColor(platform::clRed) ? red : pen.color();
        pen.setColor(platform::ReadableOn(wanted, grounds));
        canvas.setPen(pen);
    };
    const QColor mark = platform::ToQColor(c.Today);
    calendar->OnDrawDateCell = [lift, mark](chncal::TChnCalendar* sender, int day,
                                            QPainter& canvas, const QRect& cell, bool selected,
                                            QString&, bool&) {
        lift(canvas, selected);
        const std::optional<platform::DateParts> today =
            platform::TryDecodeCivilDate(sender->CurrentDateTime());
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(sender->DateTime());
        if (!today || !shown || today->year != shown->year || today->month != shown->month ||
            today->day != day)
            return;
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(mark, 2));
        canvas.drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        canvas.restore();
    };
    if (dark)
        calendar->OnDrawCnDateCell = [lift](chncal::TChnCalendar*, int, QPainter& canvas,
                                            const QRect&, bool selected, QString&,
                                            bool&) { lift(canvas, selected); };
    else
        calendar->OnDrawCnDateCell = nullptr;

    // Only what differs is set: five of the setters rebuild the month.
    const auto set = [calendar](platform::TColor (chncal::TChnCalendar::*get)() const,
                                void (chncal::TChnCalendar::*put)(platform::TColor),
                                platform::TColor value) {
        if ((calendar->*get)() != value) (calendar->*put)(value);
    };
    using C = chncal::TChnCalendar;
    set(&C::ColorGround, &C::SetColorGround, c.Ground);
    set(&C::ColorTitleWeekLine, &C::SetColorTitleWeekLine, c.TitleWeekLine);
    set(&C::ColorTitleWeekEnd, &C::SetColorTitleWeekEnd, c.TitleWeekEnd);
    set(&C::ColorTitleWeek, &C::SetColorTitleWeek, c.TitleWeek);
    set(&C::ColorSelectedStart, &C::SetColorSelectedStart, c.SelectedStart);
    set(&C::ColorSelectedEnd, &C::SetColorSelectedEnd, c.SelectedEnd);
    set(&C::ColorSelectedFrame, &C::SetColorSelectedFrame, c.SelectedFrame);
    set(&C::ColorWeekNum, &C::SetColorWeekNum, c.WeekNum);
    set(&C::ColorShowFrame, &C::SetColorShowFrame, c.ShowFrame);
    set(&C::ColorBackYear, &C::SetColorBackYear, c.BackYear);
    set(&C::ColorBackMonth, &C::SetColorBackMonth, c.BackMonth);
    set(&C::ColorTitleToday, &C::SetColorTitleToday, c.TitleToday);
    set(&C::ColorTitleMonth, &C::SetColorTitleMonth, c.TitleMonth);
    set(&C::ColorTitleYear, &C::SetColorTitleYear, c.TitleYear);
    set(&C::ColorTitleSelected, &C::SetColorTitleSelected, c.TitleSelected);
    set(&C::ColorTitleConstellation, &C::SetColorTitleConstellation, c.TitleInfo);
    set(&C::ColorTitleAnimalsYear, &C::SetColorTitleAnimalsYear, c.TitleInfo);
    for (const char* name : {"FMonthUnitLabel", "FYearUnitLabel"})
        if (platform::TLabel* units = LabelOf(*calendar, name);
            units != nullptr && units->FontColor() != c.TitleUnits)
            units->SetFontColor(c.TitleUnits);
    set(&C::ColorCnDate, &C::SetColorCnDate, c.CnDate);
    set(&C::ColorDate, &C::SetColorDate, c.Date);
    set(&C::ColorHoliday, &C::SetColorHoliday, c.Holiday);
    set(&C::ColorLunarHolDay, &C::SetColorLunarHolDay, c.Traditional);
    set(&C::ColorCnHolDay, &C::SetColorCnHolDay, c.Traditional);
    set(&C::ColorDayOff, &C::SetColorDayOff, c.DayOff);
    set(&C::ColorWorkDay, &C::SetColorWorkDay, c.WorkDay);
    for (const auto& pane : FPaneColors) pane(c, dark);
}

bool TStandaloneCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FViewObject && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            const int days = key->key() == Qt::Key_Left    ? -1
                             : key->key() == Qt::Key_Right ? 1
                             : key->key() == Qt::Key_Up    ? -7
                             : key->key() == Qt::Key_Down  ? 7
                                                           : 0;
            if (days != 0) {
                StepDays(days);
                return true;
            }
        }
    } else if (watched == FViewportObject && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        chncal::TChnCalendar* calendar = FView->Calendar();
        const QWidget* grid = calendar->findChild<QWidget*>(QStringLiteral("FGrid"));
        const QPointF at = FView->ToCalendar(wheel->position().toPoint());
        if (calendar->ShowTitle() && grid != nullptr && at.y() < grid->y()) {
            // Over the title: a notch away from the user goes back a month.
            FWheelRest += wheel->angleDelta().y();
            const int steps = FWheelRest / kWheelStep;
            FWheelRest -= steps * kWheelStep;
            if (steps != 0) StepMonths(-steps);
            return true;
        }
    } else if (watched == &FWindow && (event->type() == QEvent::PaletteChange ||
                                       event->type() == QEvent::ApplicationPaletteChange)) {
        // A window hears of a new desktop palette as a change of its own.
        FollowPalette();
    } else if (watched == &FWindow && event->type() == QEvent::Resize) {
        if (FWindow.isVisible()) SaveSize();
        for (const auto& scale : FPaneScales) scale(PaneScale());
    }
    return QObject::eventFilter(watched, event);
}
