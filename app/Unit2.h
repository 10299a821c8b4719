// The perpetual-calendar window. The program creates it hidden and never shows it; closing it
// brings the naming window back.
#pragma once

#include "platform/qt/Application.h"

class TForm2 : public platform::TForm {
    Q_OBJECT
public:
    TForm2();

protected:
    // Shows the naming window; this window hides.
    void FormClose(QObject* Sender, platform::TCloseAction& Action) override;
};

// The calendar window of the running program.
extern TForm2* Form2;
