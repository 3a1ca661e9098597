// The window tests run inside one QApplication on the off-screen platform, on a small
// screen shown at twice the scale: 1280 × 800 pixels, 640 × 400 for the windows' layouts.
#include "app/offscreen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qelvan::useOffscreenScreen(1280, 800);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
