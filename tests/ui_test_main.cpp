// GoogleTest over the program's Qt drawing code, without a screen.
#include "app/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qelvan::installFontFallbacks();
    return RUN_ALL_TESTS();
}
