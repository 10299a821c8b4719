// The standalone calendar's remembered settings: the window's size, the week numbers, the
// region of the official days, where 子时 goes and the script, read when the window is made
// and written at each change.
#include <QAction>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <optional>

#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/CalendarWindow.h"
#include "app/EdgeNote.h"
#include "app/ShownScript.h"
#include "app/StandaloneCalendar.h"

const char* const TStandaloneCalendar::kSizeKey = TCalendarSettings::kSizeKey;
const char* const TStandaloneCalendar::kWeekNumbersKey = TCalendarSettings::kWeekNumbersKey;
const char* const TStandaloneCalendar::kScriptKey = TCalendarSettings::kScriptKey;
const char* const TStandaloneCalendar::kHolidayRegionKey = TCalendarSettings::kHolidayRegionKey;
const char* const TStandaloneCalendar::kZiHourKey = TCalendarSettings::kZiHourKey;

void TStandaloneCalendar::RestoreSettings(const TScriptSource& script) {
    namespace hol = ChnCalendarUse::holidays;
    chncal::TChnCalendar* calendar = FView->Calendar();
    // The week numbers: the window's own setting (none) until first chosen.
    const QVariant weeks = FSettings.value(QString::fromLatin1(kWeekNumbersKey));
    {
        const QSignalBlocker quiet(WeekNumbersAction);
        if (weeks.isValid()) {
            WeekNumbersAction->setChecked(weeks.toBool());
            calendar->SetShowWeekNum(weeks.toBool());
        } else {
            WeekNumbersAction->setChecked(calendar->ShowWeekNum());
        }
    }
    // The region of the official days: the region's built-in days until the program hands over
    // what it read of the user's file.
    FDefaultRegion = hol::RegionOfLocale(
        (script.locale.isEmpty() ? QLocale::system().name() : script.locale).toStdString());
    FHolidayRegion = HolidayRegionSetting(FSettings, script.locale);
    if (FHolidayRegion) calendar->SetOfficialHolidays(hol::BuiltIn(*FHolidayRegion));
    calendar->SetShowOfficialHolidays(FHolidayRegion.has_value());
    // Where 子时 goes.
    FZiHour = FSettings.value(QString::fromLatin1(kZiHourKey)).toString() == QStringLiteral("late")
                  ? CnCalendar::xieji::ZiHour::Late
                  : CnCalendar::xieji::ZiHour::Early;
    for (int i = 0; i < 2; ++i) ZiHourActions[i]->setChecked(i == static_cast<int>(FZiHour));
    // The script, else the one the locale asks for.
    const std::optional<ChnScript::Script> remembered = ChnScript::ScriptNamed(
        FSettings.value(QString::fromLatin1(kScriptKey)).toString().toStdString());
    ApplyScript(remembered.value_or(TShownScript::OfLocale(script.locale)), true);
    RestoreSize();
    ShowHolidayChoice();
}

void TStandaloneCalendar::RestoreSize() {
    // The window is as large as the calendar (and the menu) at the remembered or starting size.
    const int menu = FWindow.menuBar()->sizeHint().height();
    QSize size = FSettings.value(QString::fromLatin1(kSizeKey)).toSize();
    const QSize smallest = FView->minimumSizeHint() + QSize(0, menu);
    FStartSize = FView->SizeAt(kStartZoom) + QSize(0, menu);
    if (!size.isValid() || size.width() < smallest.width() || size.height() < smallest.height()) {
        size = FStartSize;
    } else {
        FSizeRemembered = true;
        // A size remembered on a larger screen (or written into the settings by hand) is
        // bounded by the screen the window opens on, but never below the smallest size.
        if (const QScreen* screen = FWindow.screen())
            size = size.boundedTo(screen->availableGeometry().size()).expandedTo(smallest);
    }
    FWindow.setMinimumSize(smallest);
    FWindow.resize(size);
}

void TStandaloneCalendar::SaveSize() {
    FSettings.setValue(QString::fromLatin1(kSizeKey), FWindow.size());
}

void TStandaloneCalendar::SaySaveFailed(const QString& reason) {
    // It stays until read: what this run changed is not kept yet.
    SayAtEdge(*FView,
              Shown(QStringLiteral("设置未能保存，原来的设置文件保持不变（单击关闭）：")) +
                  QLatin1Char('\n') + reason,
              true);
}

void TStandaloneCalendar::ShowWeekNumbers(bool show) {
    FView->Calendar()->SetShowWeekNum(show);
    {
        const QSignalBlocker quiet(WeekNumbersAction);
        WeekNumbersAction->setChecked(show);
    }
    FSettings.setValue(QString::fromLatin1(kWeekNumbersKey), show);
}

std::optional<ChnCalendarUse::holidays::Region> TStandaloneCalendar::HolidayRegionSetting(
    const TCalendarSettings& settings, const QString& locale) {
    namespace hol = ChnCalendarUse::holidays;
    const QString remembered = settings.value(QString::fromLatin1(kHolidayRegionKey)).toString();
    if (remembered == QStringLiteral("none")) return std::nullopt;
    if (const std::optional<hol::Region> region = hol::RegionOfCode(remembered.toStdString()))
        return region;
    return hol::RegionOfLocale(
        (locale.isEmpty() ? QLocale::system().name() : locale).toStdString());
}

void TStandaloneCalendar::SetHolidayRegion(std::optional<ChnCalendarUse::holidays::Region> region) {
    FHolidayRegion = region;
    FSettings.setValue(
        QString::fromLatin1(kHolidayRegionKey),
        region ? QString::fromLatin1(ChnCalendarUse::holidays::RegionCode(*region).data())
               : QStringLiteral("none"));
    ReloadHolidays();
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
