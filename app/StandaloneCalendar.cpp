// The standalone calendar: construction, the window's layout and its panes, the steps through
// the years, the dialogs, the copied day and the official holidays shown. Its colours, menus,
// script and remembered settings have sources of their own (StandaloneColors.cpp,
// StandaloneMenus.cpp, StandaloneScript.cpp, StandaloneSettings.cpp).
#include "app/StandaloneCalendar.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStringList>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/AlmanacJudgement.h"
#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/DayTexts.h"
#include "app/EdgeNote.h"
#include "app/GoToDateDialog.h"
#include "app/HolidayImportDialog.h"
#include "app/ShownScript.h"
#include "calendar/dayinfo/ChnCalendarUse.h"
#include "cncal/CivilDate.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/UpDown.h"

namespace {

// A wheel notch.
constexpr int kWheelStep = 120;

// Finds one of the control's inner up-downs by its object name. The result is null when no child
// has that name or the child is of another type, so StepMonths and StepYears check it before
// pressing.
platform::TUpDown* UpDownOf(chncal::TChnCalendar& calendar, const char* name) {
    return dynamic_cast<platform::TUpDown*>(
        calendar.findChild<QWidget*>(QString::fromLatin1(name)));
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// ---- The ends of the years shown ----

// A month as a count of months from January of the year 0.
constexpr int MonthNumber(int year, int month) noexcept {
    // Consecutive months differ by one across a year's end too: December 2024 gives 24299 and
    // January 2025 gives 24300. StepMonths can therefore add or subtract one and compare with the
    // two ends without handling the change of year.
    return year * 12 + month - 1;
}
constexpr int kFirstMonth = MonthNumber(cncal::kFirstYear, 1);
constexpr int kLastMonth = MonthNumber(cncal::kLastYear, 12);

platform::TDateTime FirstShownDay() {
    return platform::TryEncodeCivilDate(cncal::kFirstYear, 1, 1).value_or(0);
}
// This is the last day at 00:00, so it can only be compared with a day whose time has been
// dropped, as StepDays does. A time later on 31 December would count as past the end.
platform::TDateTime LastShownDay() {
    return platform::TryEncodeCivilDate(cncal::kLastYear, 12, 31).value_or(0);
}

// Written in simplified characters like the other texts here; the callers pass it through Shown
// before it reaches the window.
QString FirstMonthText() {
    return QStringLiteral("已是万年历的第一个月（公元%1年1月）").arg(cncal::kFirstYear);
}
QString LastMonthText() {
    return QStringLiteral("已是万年历的最后一个月（%1年12月）").arg(cncal::kLastYear);
}

}  // namespace

// The order of the steps matters. SetUpColors reaches the calendar through the window, so it can
// run before there is a view. The menus exist before RestoreSettings, whose remembered choices
// appear as checked entries in them. Listen comes last, so the event filter sees nothing of the
// earlier steps. As a child of the window, this object is destroyed with it.
TStandaloneCalendar::TStandaloneCalendar(TForm2& window, TCalendarSettings& settings,
                                         const TScriptSource& script)
    : QObject(&window),
      FWindow(window),
      FSettings(settings),
      FProfileDirectory(script.profileDirectory),
      FHolidayFile(ChnCalendarUse::holidays::DefaultUserFilePath()) {
    setObjectName(QStringLiteral("Standalone"));
    SetUpColors();
    FillWindowWithCalendar();
    BuildMenus();
    RestoreSettings(script);
    Listen();
}

TStandaloneCalendar::~TStandaloneCalendar() {
    platform::UseChineseForms(platform::TChineseForms::Simplified);
}

void TStandaloneCalendar::FillWindowWithCalendar() {
    // No margins, and the calendar grows with the window.
    chncal::TChnCalendar* calendar = FWindow.ChnCalendar1;
    // Leaves the window's own layout before the view takes the calendar over. FWindow.ChnCalendar1
    // goes on pointing at the same control, and the colour code keeps using it.
    calendar->setParent(nullptr);
    FView = new TCalendarView(calendar);
    FBody = new QHBoxLayout(FWindow.Client());
    FBody->setContentsMargins(0, 0, 0, 0);
    FBody->setSpacing(0);
    // Stretch 1 against the panes' 0 gives the calendar the width the panes do not take.
    FBody->addWidget(FView, 1);
    FWindow.Client()->setAutoFillBackground(false);
}

void TStandaloneCalendar::Listen() {
    FViewObject = FView;
    FViewportObject = FView->viewport();
    FView->installEventFilter(this);
    FView->viewport()->installEventFilter(this);
    FWindow.installEventFilter(this);
    // The arrow keys are caught only on the view, so it must hold the focus for them to work from
    // the start.
    FView->setFocus();
    // With this object as the context, Qt drops the connection when it is destroyed; the settings
    // live longer and could otherwise call into a dead object.
    connect(&FSettings, &TCalendarSettings::saveFailed, this,
            [this](const QString& reason) { SaySaveFailed(reason); });
}

// Measures the pane, makes room for it in the window's minimum, starting and actual sizes, and
// only then calls the two callbacks, so the first scale is worked out from sizes that already
// include the pane.
void TStandaloneCalendar::AddPane(QWidget* pane, std::function<void(qreal)> scale,
                                  std::function<void(const TCalendarColors&, bool)> colors) {
    FBody->addWidget(pane, 0, Qt::AlignTop);
    QSize hint = pane->sizeHint();
    // A pane whose lines wrap needs the height they take at its width.
    if (pane->hasHeightForWidth()) hint.setHeight(pane->heightForWidth(hint.width()));
    // The maximum is applied last and wins should the two limits conflict.
    hint = hint.expandedTo(pane->minimumSize()).boundedTo(pane->maximumSize());
    const int menu = FWindow.menuBar() != nullptr ? FWindow.menuBar()->sizeHint().height() : 0;
    const QSize before = FWindow.size();  // the larger minimum may widen the window at once
    // The pane stands beside the calendar, so widths add up while heights only have to cover the
    // taller of the two. A minimum of 600x400 with a 300x450 pane and a 20-pixel menu bar becomes
    // 900x470.
    FWindow.setMinimumSize(FWindow.minimumWidth() + hint.width(),
                           qMax(FWindow.minimumHeight(), hint.height() + menu));
    // The starting size grows by the same rule as the window, so adding a pane does not by itself
    // change the ratio PaneScale returns.
    FStartSize =
        QSize(FStartSize.width() + hint.width(), qMax(FStartSize.height(), hint.height() + menu));
    if (!FSizeRemembered)
        FWindow.resize(before.width() + hint.width(), qMax(before.height(), hint.height() + menu));
    if (scale) {
        // Called before it is stored, because the move leaves `scale` empty. The same holds for
        // `colors` below.
        scale(PaneScale());
        FPaneScales.push_back(std::move(scale));
    }
    if (colors) {
        colors(Colors(), FDark);
        FPaneColors.push_back(std::move(colors));
    }
}

// With a starting size of 1200x600, a window of 1800x750 has the ratios 1.5 and 1.25 and gives
// 1.25; one of 1200x500 gives 1, not 0.83. The divisors are at least 1 because a QSize that was
// never set holds -1 in both directions.
qreal TStandaloneCalendar::PaneScale() const {
    // Both the calendar and the panes grow by this much, so the calendar keeps its share.
    const qreal ratio =
        std::min(static_cast<qreal>(FWindow.width()) / std::max(1, FStartSize.width()),
                 static_cast<qreal>(FWindow.height()) / std::max(1, FStartSize.height()));
    return std::max<qreal>(1, ratio);
}

// Presses the title's own up-down once a month and reads the date again before each press. A count
// that runs past an end still takes the steps that fit: 3 with one month left moves one month,
// then shows the note. A count of 0 only quiets the note.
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
    // Reached only when no step met an end; the return above leaves the note standing.
    QuietEdge(*FView);
}

// Works like StepMonths, but only the year is checked against the ends, before each press.
void TStandaloneCalendar::StepYears(int count) {
    platform::TUpDown* years = UpDownOf(*FView->Calendar(), "FYearUpDown");
    if (years == nullptr) return;
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<platform::DateParts> shown =
            platform::TryDecodeCivilDate(FView->Calendar()->DateTime());
        if (!shown) return;
        const int year = shown->year + (count > 0 ? 1 : -1);
        if (year < cncal::kFirstYear || year > cncal::kLastYear) {
            SayAtEdge(
                *FView,
                Shown(
                    count > 0
                        ? QStringLiteral("已是万年历的最后一年（%1年）").arg(cncal::kLastYear)
                        : QStringLiteral("已是万年历的第一年（公元%1年）").arg(cncal::kFirstYear)));
            return;
        }
        years->Press(count > 0 ? platform::TUpDownButton::Up : platform::TUpDownButton::Down);
    }
    QuietEdge(*FView);
}

void TStandaloneCalendar::StepDays(int days) {
    // For example, 45000.75 (18:00) with 7 days added gives 45007.0.
    chncal::TChnCalendar* calendar = FView->Calendar();
    // A picked day starts at 00:00, as a click on it would.
    const platform::TDateTime day = std::floor(calendar->DateTime()) + days;
    // Unlike the month and year steps, a jump past an end is refused whole: 7 days forward from
    // three days before the end leaves the selection where it was.
    if (day < FirstShownDay() || day > LastShownDay()) {
        SayAtEdge(*FView, Shown(days > 0 ? LastMonthText() : FirstMonthText()));
        return;
    }
    calendar->SetDateTime(day);
    QuietEdge(*FView);
}

void TStandaloneCalendar::GoToday() {
    chncal::TChnCalendar* calendar = FView->Calendar();
    // Uses the control's own current date, the one the outline of today is compared with, so the
    // two agree on which day it is.
    calendar->SetDateTime(calendar->CurrentDateTime());
}

TGoToDateDialog* TStandaloneCalendar::OpenGoToDate() {
    // The callback tells the dialog whether the jump worked by reading the date back from the
    // calendar; only whole days are compared, so a time of day makes no difference.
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
    // An empty path means there is no user file, and the built-in schedule is used alone.
    if (!FHolidayFile.empty()) files.push_back(FHolidayFile);
    auto* dialog = new THolidayImportDialog(
        &FWindow, FHolidayFile,
        ChnCalendarUse::holidays::LoadWithUserFiles(files,
                                                    ChnCalendarUse::holidays::Region::Mainland)
            .schedule,
        [this](const ChnCalendarUse::holidays::ImportResult& result) {
            // Reloaded first, so the calendar already marks the new days when the message speaks
            // of them.
            ReloadHolidays();
            // The path goes in after Shown has converted the sentence; converting it too could
            // change Chinese characters in a file name.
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

// Builds the text in simplified characters and leaves the conversion to the caller. The early
// returns give no text when there is no Western date, and the Western line alone when the day has
// no lunar date.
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
    // Solar term and festivals share one line, separated by spaces; a day with none of them gets
    // no empty line.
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
    // The line break is added only with a judgement to follow, so the copied text does not end in
    // an empty line.
    if (!judgement.isEmpty()) text += QLatin1Char('\n') + judgement;
    return text;
}

void TStandaloneCalendar::CopyDay() {
    const chncal::TChnCalendar* calendar = FView->Calendar();
    // While the marks are hidden the calendar may still hold a schedule, so the switch decides
    // whether the copied text mentions holidays. The region is named only when it differs from the
    // locale's, as with Taiwan's schedule under a mainland locale.
    const bool marks = calendar->ShowOfficialHolidays();
    QApplication::clipboard()->setText(
        Shown(CopyText(calendar->DateTime(), marks ? &calendar->OfficialHolidays() : nullptr,
                       marks && calendar->OfficialHolidays().region() != FDefaultRegion, FZiHour)));
}

void TStandaloneCalendar::ReloadHolidays() {
    namespace hol = ChnCalendarUse::holidays;
    chncal::TChnCalendar* calendar = FView->Calendar();
    // With no region chosen the user's file is not read and the calendar keeps its old schedule,
    // merely hidden. The menu and the listeners are still told, as at the end of UseHolidays.
    if (!FHolidayRegion) {
        calendar->SetShowOfficialHolidays(false);
        ShowHolidayChoice();
        for (const auto& changed : FHolidayListeners) changed();
        return;
    }
    std::vector<std::string> files;
    if (!FHolidayFile.empty()) files.push_back(FHolidayFile);
    // Lines that cannot be read do not stop the load: the schedule is used as far as it was read,
    // and the diagnostics go along as problems to show.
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
        // A load without problems takes away a lasting note; a passing one, such as that of an
        // edge, is left alone.
        note->hide();
    }
    ShowHolidayChoice();
    // Told last, so a listener that asks the calendar finds the new schedule and switch already in
    // place.
    for (const auto& changed : FHolidayListeners) changed();
}

QString TStandaloneCalendar::HolidayNoteText() const {
    const TEdgeNote* note = EdgeNoteOf(*FView);
    return note != nullptr && note->isVisible() && note->Lasting() ? note->text() : QString();
}

bool TStandaloneCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FViewObject && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys on the numeric keypad carry KeypadModifier and count as plain ones.
        // Combinations such as Ctrl+Left go on to the view.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            const int days = key->key() == Qt::Key_Left    ? -1
                             : key->key() == Qt::Key_Right ? 1
                             : key->key() == Qt::Key_Up    ? -7
                             : key->key() == Qt::Key_Down  ? 7
                                                           : 0;
            if (days != 0) {
                StepDays(days);
                // Consumed, or the view, a scroll area, would handle the same key as well.
                return true;
            }
        }
    } else if (watched == FViewportObject && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        chncal::TChnCalendar* calendar = FView->Calendar();
        const QWidget* grid = calendar->findChild<QWidget*>(QStringLiteral("FGrid"));
        // The event's position is in the viewport's coordinates, while the grid's top is in the
        // calendar's, which the view shows zoomed.
        const QPointF at = FView->ToCalendar(wheel->position().toPoint());
        if (calendar->ShowTitle() && grid != nullptr && at.y() < grid->y()) {
            // Over the title: a notch away from the user goes back a month.
            FWheelRest += wheel->angleDelta().y();
            // Fine-grained wheels send parts of a notch: three movements of 50 add up to 150,
            // which makes one step and leaves 30. Division truncates toward zero, so -150 gives -1
            // and leaves -30, and both directions behave alike.
            const int steps = FWheelRest / kWheelStep;
            FWheelRest -= steps * kWheelStep;
            if (steps != 0) StepMonths(-steps);
            // Consumed even when the movement is still short of a step, so the view does not act
            // on it too.
            return true;
        }
    } else if (watched == &FWindow && (event->type() == QEvent::PaletteChange ||
                                       event->type() == QEvent::ApplicationPaletteChange)) {
        // A window hears of a new desktop palette as a change of its own.
        FollowPalette();
    } else if (watched == &FWindow && event->type() == QEvent::Resize) {
        // Sizes set before the window is shown, as while the panes are added, are not the user's
        // choice and are not saved; the panes are scaled either way.
        if (FWindow.isVisible()) SaveSize();
        for (const auto& scale : FPaneScales) scale(PaneScale());
    }
    // Palette and size changes are only observed, so they go on to the window as usual.
    return QObject::eventFilter(watched, event);
}
