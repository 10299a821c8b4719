/*
 * Sets up the form titled 万年历 with its font, bounds and colour, and on closing shows Form1 again
 * if it exists.
 */
#include "app/Unit2.h"

#include "app/Unit1.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    setObjectName("Form2");
    setWindowTitle(QStringLiteral("万年历"));
    setFont(platform::MakeFont("MS Sans Serif", 11));
    SetBounds(333, 114, 483, 480);
    SetColor(platform::clBtnFace);
}

void TForm2::FormClose(QObject*, platform::TCloseAction&) {
    if (Form1 != nullptr) Form1->show();
}
