// The perpetual-calendar window. The program creates it hidden and never shows it; closing it
// brings the naming window back.
#pragma once

#include "calendar/control/ChnCalendarPicker.h"
#include "platform/qt/Application.h"

class TStandaloneCalendar;

class TForm2 : public platform::TForm {
    Q_OBJECT
public:
    // Lays the window out and writes the calendar's stored settings, in their stored order.
    TForm2();

    chncal::TChnCalendar* ChnCalendar1;
    // The standalone program's additions, when the window is that program's main window.
    TStandaloneCalendar* Standalone = nullptr;

protected:
    // Shows the naming window; this window hides.
    void FormClose(QObject* Sender, platform::TCloseAction& Action) override;
};

// The calendar window of the running program.
extern TForm2* Form2;
