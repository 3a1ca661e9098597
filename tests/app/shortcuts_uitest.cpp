// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every window answers, pressed as a person presses them (QTest, through Qt's
// shortcut map, in the window that is active): F1 opens the manual at the chapter of the
// window in use, Esc and Ctrl+W close the manual and the viewers, Ctrl+S saves the project
// through its keeper from any window, Ctrl+Q ends the program as closing the main menu does.
#include "../common/quiet_interaction.h"
#include "../temp_folder.h"
#include "app/catalogue.h"
#include "app/manual_window.h"
#include "app/project_keeper.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

struct Keys : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    ProjectKeeper keeper{windows, QString(), false};
    QWidget* menu = nullptr;

    void SetUp() override {
        addAllWindows(windows);
        menu = windows.show(names::mainMenu);
    }

    // The window made the active one, as a click on it makes it.
    QWidget* activate(QWidget* w) {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
        return w;
    }
    QWidget* open(const char* name) {
        windows.switchTo(menu, QString::fromUtf8(name));
        return activate(windows.find(QString::fromUtf8(name)));
    }
    // Presses a key where the keyboard focus is in the active window.
    void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window) target = window;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    ManualWindow* manual() { return qobject_cast<ManualWindow*>(windows.find(names::manual)); }
};

TEST_F(Keys, F1OpensTheManualAtTheChapterOfTheWindowInUse) {
    for (const char* name : {names::trapezoid, names::naturalSection, names::weir, names::waveRunup,
                             names::highwayScour, names::floodplainSection}) {
        QWidget* w = open(name);
        // The focus in one of its fields, as when typing.
        if (auto* field = w->findChild<QLineEdit*>()) field->setFocus();
        press(w, Qt::Key_F1);
        ASSERT_NE(manual(), nullptr) << name;
        EXPECT_TRUE(manual()->isVisible()) << name;
        EXPECT_EQ(manual()->shownAnchor(), QString::fromUtf8(name));
        EXPECT_GT(manual()->findChild<QTextBrowser*>()->verticalScrollBar()->value(), 0) << name;
        EXPECT_EQ(QApplication::activeWindow(), manual()) << name;
        windows.switchTo(w, QString::fromUtf8(names::mainMenu));
        menu = windows.find(QString::fromUtf8(names::mainMenu));
    }
}

TEST_F(Keys, F1InTheMainMenuOpensTheManualAtItsTop) {
    press(activate(menu), Qt::Key_F1);
    ASSERT_NE(manual(), nullptr);
    EXPECT_TRUE(manual()->isVisible());
    EXPECT_EQ(manual()->shownAnchor(), QString());
    EXPECT_EQ(manual()->findChild<QTextBrowser*>()->verticalScrollBar()->value(), 0);
}

TEST_F(Keys, F1InAViewerOpensTheChapterOfTheTables) {
    QWidget* viewer = activate(windows.show(QStringLiteral("Form7")));
    press(viewer, Qt::Key_F1);
    ASSERT_NE(manual(), nullptr);
    EXPECT_EQ(manual()->shownAnchor(), QStringLiteral("tables"));
}

TEST_F(Keys, EscapeAndCtrlWCloseTheManual) {
    press(activate(menu), Qt::Key_F1);
    ASSERT_NE(manual(), nullptr);
    ASSERT_EQ(QApplication::activeWindow(), manual());
    press(manual(), Qt::Key_Escape);
    EXPECT_FALSE(manual()->isVisible());
    press(activate(menu), Qt::Key_F1);
    ASSERT_TRUE(manual()->isVisible());
    press(activate(manual()), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(manual()->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(windows.ended());
}

TEST_F(Keys, EscapeAndCtrlWCloseAViewerAndTheAboutBoxButNoCalculator) {
    QWidget* viewer = activate(windows.show(QStringLiteral("Form7")));
    press(viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible());
    QWidget* about = activate(windows.show(names::about));
    press(about, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(about->isVisible());
    QWidget* trapezoid = open(names::trapezoid);
    press(trapezoid, Qt::Key_Escape);
    EXPECT_TRUE(trapezoid->isVisible());
    EXPECT_FALSE(windows.ended());
}

TEST_F(Keys, CtrlSSavesTheProjectThroughTheKeeperFromAnyWindow) {
    testing_support::TempFolder folder;
    const QString path = QString::fromStdString(folder.path() + "/bridge.qelvan");
    QWidget* trapezoid = open(names::trapezoid);
    auto* flow = trapezoid->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(flow, nullptr);
    flow->setText(QStringLiteral("12.5"));
    // No file yet: 另存为 asks for one.
    ui.chosenFile = path;
    press(trapezoid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(keeper.path(), QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(keeper.unsaved());
    ASSERT_TRUE(QFile::exists(path));
    // With a file: saved to it without a dialog (a dialog now would be cancelled).
    ui.chosenFile.reset();
    flow->setText(QStringLiteral("31.25"));
    QTest::keyClick(flow, Qt::Key_0); // typed, as a person edits
    ASSERT_TRUE(keeper.unsaved());
    press(trapezoid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(keeper.unsaved());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("31.250")) << "the second save did not reach the file";
    // And from the main menu, whose 工程 menu names the key.
    flow->setText(QStringLiteral("7"));
    QTest::keyClick(flow, Qt::Key_5);
    windows.switchTo(trapezoid, QString::fromUtf8(names::mainMenu));
    press(activate(windows.find(QString::fromUtf8(names::mainMenu))), Qt::Key_S,
          Qt::ControlModifier);
    EXPECT_FALSE(keeper.unsaved());
}

TEST_F(Keys, CtrlQEndsTheProgramAskingAsTheKeeperDoes) {
    testing_support::TempFolder folder;
    const QString path = QString::fromStdString(folder.path() + "/bridge.qelvan");
    ASSERT_TRUE(keeper.saveAs(path));
    QWidget* trapezoid = open(names::trapezoid);
    auto* flow = trapezoid->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::keyClick(flow, Qt::Key_7);
    ASSERT_TRUE(keeper.unsaved());
    ui.answer = Button::Cancel;
    press(trapezoid, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].text.contains("未保存的修改"));
    EXPECT_FALSE(windows.ended());
    ui.answer = Button::DontSave;
    press(trapezoid, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_TRUE(windows.ended());
}

TEST_F(Keys, CtrlQInAViewerEndsTheProgramToo) {
    QWidget* viewer = activate(windows.show(QStringLiteral("Form7")));
    press(viewer, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(windows.ended());
}

} // namespace
} // namespace qelvan
