#pragma once
// The program as script mode sets it up, for the checks that drive its real windows: the
// large off-screen screen, windows that may all be hidden without ending the program, and
// the program's font fallbacks.
#include "app/fonts.h"
#include "app/offscreen.h"

#include <QApplication>

namespace qelvan::testing_support {

// Chooses the platform before QApplication, a later base, is made.
struct OffscreenPlatformChosen {
    OffscreenPlatformChosen() { chooseOffscreenPlatform(); }
};

class OffscreenApplication : private OffscreenPlatformChosen, public QApplication {
  public:
    OffscreenApplication(int& argc, char** argv) : QApplication(argc, argv) {
        setQuitOnLastWindowClosed(false);
        installFontFallbacks();
    }
};

} // namespace qelvan::testing_support
