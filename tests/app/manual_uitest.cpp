#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QAction>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

struct Help : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    void pressHelp() {
        addAllWindows(windows);
        QWidget* menu = windows.show(names::mainMenu);
        menu->findChild<QAction*>(QStringLiteral("munh"))->trigger();
    }
};

TEST_F(Help, TheDesktopOpensTheManual) {
    pressHelp();
    ASSERT_EQ(ui.opened.size(), 1);
    EXPECT_TRUE(ui.opened[0].endsWith("/help.html"));
    EXPECT_EQ(windows.find(names::manual), nullptr);
}

TEST_F(Help, ADesktopThatCannotGetsTheManualInAWindowOfTheProgram) {
    ui.desktopOpens = false;
    pressHelp();
    QWidget* manual = windows.find(names::manual);
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    const QString text = manual->findChild<QTextBrowser*>(QStringLiteral("Text1"))->toPlainText();
    EXPECT_TRUE(text.contains("Qelvan 使用手册"));
    EXPECT_TRUE(text.contains("脚本方式"));
    EXPECT_TRUE(text.contains("natural-river.txt"));
}

} // namespace
} // namespace qelvan
