// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "app/manual_window.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// Fixture whose QuietInteraction records what is handed to the desktop in opened and messages in
// texts, details and titles. Setting desktopOpens to false makes opening through the desktop fail.
struct Help : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    void SetUp() override { addAllWindows(windows); }
    // windows.show returns the main menu widget, whose action named munh opens the manual.
    void pressHelp() {
        QWidget* menu = windows.show(names::mainMenu);
        menu->findChild<QAction*>(QStringLiteral("munh"))->trigger();
    }
    // qobject_cast gives nullptr when the window is missing or is no ManualWindow, so tests assert
    // on it before use; pageText does not check.
    ManualWindow* manual() { return qobject_cast<ManualWindow*>(windows.find(names::manual)); }
    QString pageText() {
        return manual()->findChild<QTextBrowser*>(QStringLiteral("Text1"))->toPlainText();
    }
};

TEST_F(Help, TheManualOpensInAWindowOfTheProgramWithoutTheDesktop) {
    pressHelp();
    ASSERT_NE(manual(), nullptr);
    EXPECT_TRUE(manual()->isVisible());
    // Showing the manual from the menu must leave opened empty: the desktop is never asked.
    EXPECT_TRUE(ui.opened.isEmpty())
        << "the desktop was asked: " << ui.opened.join(" ").toStdString();
    EXPECT_TRUE(pageText().contains("Qelvan 使用手册"));
    EXPECT_TRUE(pageText().contains("脚本方式"));
    EXPECT_TRUE(pageText().contains("natural-river.txt"));
    // Opened from the menu with no anchor, the manual reports an empty shown anchor.
    EXPECT_EQ(manual()->shownAnchor(), QString());
}

TEST_F(Help, ADesktopThatCannotOpenHtmlChangesNothing) {
    // A desktop that cannot open files still lets the manual show, since showing it never goes
    // through the desktop.
    ui.desktopOpens = false;
    pressHelp();
    ASSERT_NE(manual(), nullptr);
    EXPECT_TRUE(manual()->isVisible());
    EXPECT_TRUE(ui.opened.isEmpty());
    EXPECT_TRUE(pageText().contains("Qelvan 使用手册"));
}

TEST_F(Help, OpenInBrowserHandsTheManualToTheDesktop) {
    pressHelp();
    manual()->findChild<QPushButton*>(QStringLiteral("cmdBrowser"))->click();
    // One path, ending in /help.html, is handed over, and no message title is recorded.
    ASSERT_EQ(ui.opened.size(), 1);
    EXPECT_TRUE(ui.opened[0].endsWith("/help.html"));
    EXPECT_TRUE(ui.titles.isEmpty());
    EXPECT_TRUE(manual()->isVisible());
}

TEST_F(Help, ADesktopWithoutABrowserIsToldAndTheManualStays) {
    ui.desktopOpens = false;
    pressHelp();
    manual()->findChild<QPushButton*>(QStringLiteral("cmdBrowser"))->click();
    // The failed hand-over gives one message, with the manual's path in its details, and the
    // manual stays visible.
    ASSERT_EQ(ui.texts.size(), 1);
    EXPECT_TRUE(ui.texts[0].contains("桌面没有可以打开 HTML 文件的程序"))
        << ui.texts[0].toStdString();
    EXPECT_TRUE(ui.details[0].endsWith("/help.html"));
    EXPECT_TRUE(manual()->isVisible());
}

TEST_F(Help, EveryCalculatorWindowHasItsChapterUnderItsObjectName) {
    pressHelp();
    // Each catalogue row except those of kind Other must find two anchors: its window's object
    // name and its chapter anchor.
    for (const CatalogueRow& row : catalogueRows()) {
        if (row.kind == WindowKind::Other) continue;
        EXPECT_TRUE(manual()->hasAnchor(QString::fromUtf8(row.name)))
            << "help.html has no anchor " << row.name << " (the chapter " << row.anchor << ")";
        EXPECT_TRUE(manual()->hasAnchor(QString::fromUtf8(row.anchor))) << row.anchor;
    }
}

TEST_F(Help, ShownAtAnAnchorTheChapterIsInView) {
    pressHelp();
    auto* page = manual()->findChild<QTextBrowser*>(QStringLiteral("Text1"));
    // Showing the weir anchor scrolls past the top. An unknown anchor clears shownAnchor and
    // scrolls back to 0, and cmdContents shows the anchor "contents".
    manual()->showAt(QString::fromUtf8(names::weir));
    EXPECT_EQ(manual()->shownAnchor(), QString::fromUtf8(names::weir));
    const int atWeir = page->verticalScrollBar()->value();
    EXPECT_GT(atWeir, 0);
    manual()->showAt(QStringLiteral("no such anchor"));
    EXPECT_EQ(manual()->shownAnchor(), QString());
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
    manual()->findChild<QPushButton*>(QStringLiteral("cmdContents"))->click();
    EXPECT_EQ(manual()->shownAnchor(), QStringLiteral("contents"));
}

TEST_F(Help, TheManualIsMadeOnceAndShownFast) {
    pressHelp();
    ManualWindow* first = manual();
    // Closing only hides the window: the next press returns the same ManualWindow object, visible
    // again.
    manual()->close();
    pressHelp();
    EXPECT_EQ(manual(), first);
    EXPECT_TRUE(manual()->isVisible());
}

} // namespace
} // namespace qelvan
