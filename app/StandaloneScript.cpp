// The standalone calendar's script: every text of the window in simplified characters or in
// the traditional ones of Taiwan or Hong Kong, the control's and the panes' through a filter.
#include <QAction>
#include <memory>

#include "app/CalendarSettings.h"
#include "app/CalendarView.h"
#include "app/ShownScript.h"
#include "app/StandaloneCalendar.h"
#include "platform/qt/Fonts.h"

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
        platform::UseChineseForms(
            Script() == ChnScript::Script::HantTw   ? platform::TChineseForms::Taiwan
            : Script() == ChnScript::Script::HantHk ? platform::TChineseForms::HongKong
                                                    : platform::TChineseForms::Simplified);
    TShownScript* shown = FScript.get();
    FView->Calendar()->SetShownTextFilter(
        Script() == ChnScript::Script::Hans
            ? chncal::TChnCalendar::TShownTextFilter{}
            : [shown](const QString& text) { return shown->ShowStatus(text); });
}
