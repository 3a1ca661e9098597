#include "app/catalogue.h"
#include "app/fonts.h"
#include "common/interaction.h"
#include "../common/quiet_interaction.h"
#include "common/windows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelvan {
namespace {


// On a 1280 × 800 screen at scale 2 every window stands inside the available area, title
// bar included, and a window whose layout is larger shows it in a scrolled area that holds
// every control.
TEST(WindowsOnASmallScreen, EveryWindowFitsAndEveryControlCanBeReached) {
    installFontFallbacks();
    test_support::QuietInteraction ui;
    Windows windows(ui);
    addAllWindows(windows);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(640, 400)); // the layouts' pixels at scale 2
    for (const QString& name : windows.names()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = windows.show(name);
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(w->frameGeometry())) << w->frameGeometry().x() << ","
                                                            << w->frameGeometry().y() << " "
                                                            << w->frameGeometry().width() << "x"
                                                            << w->frameGeometry().height();
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("qelvanScroll"));
        QWidget* holder = scroll ? scroll->widget() : w;
        for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden() || child == scroll) continue;
            EXPECT_TRUE(holder->rect().contains(child->geometry()))
                << child->objectName().toStdString();
        }
        w->hide();
    }
}

} // namespace
} // namespace qelvan
