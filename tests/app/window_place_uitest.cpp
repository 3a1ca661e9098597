// A window opens where the person left it in an earlier run, kept inside the screen; a
// desktop that remembers nothing (script mode, the tests) centres it as before.
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "common/windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace qelvan {
namespace {

// A desktop that remembers places for as long as the test lives.
class RememberingDesktop : public test_support::QuietInteraction {
  public:
    std::optional<QRect> rememberedPlace(const QString& window) const override {
        const auto it = places.find(window);
        if (it == places.end()) return std::nullopt;
        return it->second;
    }
    void rememberPlace(const QString& window, const QRect& place) override {
        places[window] = place;
    }
    std::map<QString, QRect> places;
};

QPoint shownAt(RememberingDesktop& desktop, const char* name) {
    Windows windows(desktop);
    addAllWindows(windows);
    QWidget* w = windows.show(name);
    QApplication::processEvents();
    const QPoint at = w->pos();
    w->hide();
    return at;
}

TEST(WindowPlace, AWindowOpensWhereItWasLeftAndStaysOnTheScreen) {
    RememberingDesktop desktop;
    const QPoint centred = shownAt(desktop, "Form4");
    ASSERT_EQ(desktop.places.count("Form4"), 1u); // hidden: its place is remembered
    EXPECT_EQ(desktop.places["Form4"].topLeft(), centred);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint left = available.topLeft() + QPoint(1, 0);
    desktop.places["Form4"].moveTopLeft(left);
    EXPECT_EQ(shownAt(desktop, "Form4"), left);

    // left on a screen that is gone: brought back inside this one
    desktop.places["Form4"].moveTopLeft(QPoint(available.right() + 3000, -500));
    const QPoint back = shownAt(desktop, "Form4");
    EXPECT_TRUE(available.contains(back)) << back.x() << "," << back.y();

    test_support::QuietInteraction forgetful;
    Windows windows(forgetful);
    addAllWindows(windows);
    EXPECT_EQ(windows.show("Form4")->pos(), centred);
}

} // namespace
} // namespace qelvan
