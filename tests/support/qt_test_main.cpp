// Entry point of the widget test programs: a headless application object with the same
// font substitutions as the programs, created before GoogleTest runs any case.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/Fonts.h"

int main(int argc, char** argv) {
    // Test discovery runs the program outside CTest's environment too.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::InstallFontSubstitutions();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
