// The device-pixel scale a drawing test runs at: the test target's CNCAL_TEST_SCALE (1 unless
// its CMake target sets it), given to Qt through QT_SCALE_FACTOR.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#ifndef CNCAL_TEST_SCALE
#define CNCAL_TEST_SCALE 1
#endif

// Read when the application object starts, after this program's globals are set up.
[[maybe_unused]] static const bool kScaleSet =
    qputenv("QT_SCALE_FACTOR", QByteArray::number(CNCAL_TEST_SCALE));
