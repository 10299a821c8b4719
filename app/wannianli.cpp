// The perpetual calendar on its own: the calendar window as the main window, on today's date.
#include <QApplication>

#include "app/Program.h"
#include "calendar/engine/CnCalendar.h"
#include "platform/qt/Fonts.h"

int main(int argc, char** argv) {
    CnCalendar::BuildSexagenaryNames();
    platform::InstallFontSubstitutions();
    QApplication qtApplication(argc, argv);
    RunCalendarProgram();
    return 0;
}
