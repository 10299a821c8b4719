#include "app/CalendarWindow.h"

#include "app/NamingWindow.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"

TForm2* Form2 = nullptr;

namespace {

// Character sets as the window stores them.
constexpr int kDefaultCharset = 1;
constexpr int kGb2312Charset = 134;

chncal::TDayFont DayFont(const char* face, int pixelHeight, bool bold, platform::TColor color,
                         int charset) {
    chncal::TDayFont font;
    font.SetName(QString::fromUtf8(face));
    font.SetPixelHeight(pixelHeight);
    font.SetBold(bold);
    font.SetColor(color);
    font.SetCharset(charset);
    return font;
}

}  // namespace

TForm2::TForm2() {
    setObjectName("Form2");
    setWindowTitle(QStringLiteral("万年历"));
    setFont(platform::MakeFont("MS Sans Serif", 11));
    SetBounds(333, 114, 483, 480);
    SetColor(platform::clBtnFace);

    ChnCalendar1 = new chncal::TChnCalendar(Client());
    ChnCalendar1->setObjectName("ChnCalendar1");
    ChnCalendar1->BeginLoading();
    ChnCalendar1->setGeometry(80, 80, 313, 253);
    // The stored settings, one by one through their setters in the order they are stored.
    ChnCalendar1->SetShowTitle(true);
    ChnCalendar1->SetShowWeekNum(false);
    ChnCalendar1->SetShowFrame(true);
    ChnCalendar1->SetShowWeekNumLine(true);
    ChnCalendar1->SetHideSelection(false);
    ChnCalendar1->SetFontDate(DayFont("黑体", 12, true, platform::clWindowText, kDefaultCharset));
    ChnCalendar1->SetFontCnDate(DayFont("宋体", 12, false, 0x00EEEEEE, kGb2312Charset));
    ChnCalendar1->SetColorTitleWeekLine(0x00C5C5C5);
    ChnCalendar1->SetColorTitleWeekEnd(platform::clRed);
    ChnCalendar1->SetColorTitleWeek(0x004F4F4F);
    ChnCalendar1->SetColorCnDate(platform::clGreen);
    ChnCalendar1->SetColorDate(0x004F4F4F);
    ChnCalendar1->SetColorHoliday(0x000080FF);
    ChnCalendar1->SetColorLunarHolDay(0x00FF5353);
    ChnCalendar1->SetColorCnHolDay(0x000080FF);
    ChnCalendar1->SetColorSelectedStart(0x0053AE00);
    ChnCalendar1->SetColorSelectedEnd(0x0065D500);
    ChnCalendar1->SetColorSelectedFrame(0x00469300);
    ChnCalendar1->SetColorWeekNum(platform::clGray);
    ChnCalendar1->SetColorShowFrame(platform::clGray);
    ChnCalendar1->SetColorBackYear(0x00DDE8FF);
    ChnCalendar1->SetColorBackMonth(0x00EBEBEB);
    ChnCalendar1->SetColorTitleToday(platform::clBlue);
    ChnCalendar1->SetColorTitleMonth(0x00C08080);
    ChnCalendar1->SetColorTitleYear(platform::clBlue);
    ChnCalendar1->SetColorTitleSelected(platform::clGray);
    ChnCalendar1->SetColorTitleConstellation(platform::clBlack);
    ChnCalendar1->SetColorTitleAnimalsYear(platform::clBlack);
    ChnCalendar1->SetDateTime(40060.27149178241);  // 2009-09-04 06:30:56.89
    ChnCalendar1->SetCnDate(QStringLiteral("七月十六"));
    ChnCalendar1->SetCnMonth(QStringLiteral("七月"));
    ChnCalendar1->SetCnDay(QStringLiteral("十六"));
    ChnCalendar1->SetCenter(false);
    ChnCalendar1->SetAlphaBlend(50);
    ChnCalendar1->EndLoading();
}

void TForm2::FormClose(QObject*, platform::TCloseAction&) {
    if (Form1 != nullptr) Form1->show();
}
