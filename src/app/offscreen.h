#pragma once
// Script mode draws on Qt's off-screen platform. Its screen is made large (1920 × 1200) so
// that every window is laid out as on a desktop, unless the caller chose an off-screen
// set-up of its own in QT_QPA_PLATFORM (a smaller screen, say, to try a window there).
namespace qelvan {
void chooseOffscreenPlatform();

// The off-screen platform with one screen of `width` × `height` pixels, whatever
// QT_QPA_PLATFORM said. Called before the application is made.
void useOffscreenScreen(int width, int height);
} // namespace qelvan
