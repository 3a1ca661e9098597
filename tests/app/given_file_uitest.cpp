// SPDX-License-Identifier: GPL-3.0-or-later
// `qelvan FILE`: a project (JSON, or a name ending in .qelvan) opens through the project
// keeper, anything else as a section file in the natural-section window; a file that cannot
// be read as a section is told and the main menu stays.
#include "../common/quiet_interaction.h"
#include "../temp_folder.h"
#include "app/catalogue.h"
#include "app/command_line.h"
#include "app/project_keeper.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// Section text in CR LF lines of comma-separated numbers. kindOfGivenFile classes it as a section,
// and openGivenFile opens it in the natural-section window.
const char* const section = "5\r\n0,103\r\n5,100.5\r\n10,100\r\n15,100.4\r\n20,103.2\r\n";

// Each test gets a fresh temporary folder and a QuietInteraction that records messages in texts
// and details instead of showing them. Members are built in declaration order, so ui must come
// before windows, and windows before keeper.
struct GivenFiles : ::testing::Test {
    testing_support::TempFolder folder;
    test_support::QuietInteraction ui;
    Windows windows{ui};
    // Built with an empty QString and false, the keeper's path() stays empty until a project is
    // saved or opened.
    ProjectKeeper keeper{windows, QString(), false};
    // Every window is registered before the main menu is shown, so each test can check whether the
    // menu stays visible.
    void SetUp() override {
        addAllWindows(windows);
        windows.show(names::mainMenu);
    }
    // Writes the bytes under the name in the temporary folder and returns the path. fromStdString
    // reads UTF-8, which the Chinese file name below relies on.
    QString file(const std::string& name, const std::string& bytes) {
        return QString::fromStdString(folder.file(name, bytes));
    }
    // A window that exists but is hidden counts as not shown, as does one windows.find cannot
    // find; both give nullptr.
    QWidget* shown(const char* name) {
        QWidget* w = windows.find(QString::fromUtf8(name));
        return w && w->isVisible() ? w : nullptr;
    }
};

TEST_F(GivenFiles, AProjectIsJsonOrEndsInQelvan) {
    EXPECT_EQ(kindOfGivenFile(file("a.json", "{\"format\": \"qelvan-project\"}")),
              GivenFile::Project);
    // A .txt name still counts as a project when prefix bytes and white space come before braces,
    // so the content decides, not only the suffix.
    EXPECT_EQ(kindOfGivenFile(file("b.txt", "\xEF\xBB\xBF \r\n\t{}")), GivenFile::Project);
    // The .qelvan suffix alone is enough, in any letter case, even for text that is not JSON or is
    // empty.
    EXPECT_EQ(kindOfGivenFile(file("c.qelvan", "not json at all")), GivenFile::Project);
    EXPECT_EQ(kindOfGivenFile(file("d.QELVAN", "")), GivenFile::Project);
    EXPECT_EQ(kindOfGivenFile(file("section.txt", section)), GivenFile::Section);
    // Empty content and a missing file both fall back to Section, leaving the failure to
    // openGivenFile, which reports it.
    EXPECT_EQ(kindOfGivenFile(file("empty.dat", "")), GivenFile::Section);
    EXPECT_EQ(kindOfGivenFile(QString::fromStdString(folder.path() + "/missing.txt")),
              GivenFile::Section);
}

TEST_F(GivenFiles, ASectionOpensInTheNaturalSectionWindow) {
    const QString path = file("断面.txt", section);
    openGivenFile(windows, keeper, path);
    ASSERT_NE(shown(names::naturalSection), nullptr);
    EXPECT_EQ(shown(names::mainMenu), nullptr);
    auto* box = windows.find(QString::fromUtf8(names::naturalSection))
                    ->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(box, nullptr);
    // The box receives the file's absolute path, not its content.
    EXPECT_EQ(box->toPlainText().toStdString(), QFileInfo(path).absoluteFilePath().toStdString());
    EXPECT_TRUE(ui.texts.isEmpty());
    // Opening a section leaves the keeper alone, so no project path is set.
    EXPECT_TRUE(keeper.path().isEmpty());
}

TEST_F(GivenFiles, AProjectOpensThroughTheKeeper) {
    const QString saved = QString::fromStdString(folder.path() + "/bridge.qelvan");
    // Saving and then starting a new project empties the keeper's path, so the path checked after
    // openGivenFile can only come from opening the renamed copy.
    ASSERT_TRUE(keeper.saveAs(saved));
    ASSERT_TRUE(keeper.newProject());
    ASSERT_TRUE(keeper.path().isEmpty());
    // A project under another name is still a project: it is JSON.
    const QString renamed = QString::fromStdString(folder.path() + "/bridge.txt");
    ASSERT_TRUE(QFile::copy(saved, renamed));
    openGivenFile(windows, keeper, renamed);
    EXPECT_EQ(keeper.path(), QFileInfo(renamed).absoluteFilePath());
    EXPECT_TRUE(ui.texts.isEmpty()) << ui.texts.join(" | ").toStdString();
    // Unlike a section, an opened project leaves the main menu shown.
    EXPECT_NE(shown(names::mainMenu), nullptr);
}

TEST_F(GivenFiles, WhatIsNeitherIsToldAndTheMenuStays) {
    const QString path = file("notes.txt", "这不是断面数据\r\n");
    openGivenFile(windows, keeper, path);
    // Exactly one message: the fixed prefix followed by the path, with a non-empty detail.
    ASSERT_EQ(ui.texts.size(), 1);
    EXPECT_EQ(ui.texts[0].toStdString(), ("无法打开断面数据文件：" + path).toStdString());
    EXPECT_FALSE(ui.details[0].isEmpty());
    EXPECT_NE(shown(names::mainMenu), nullptr);
    EXPECT_EQ(shown(names::naturalSection), nullptr);

    // A missing file adds a second message and still shows no natural-section window.
    openGivenFile(windows, keeper, QString::fromStdString(folder.path() + "/missing.txt"));
    EXPECT_EQ(ui.texts.size(), 2);
    EXPECT_EQ(shown(names::naturalSection), nullptr);
}

TEST_F(GivenFiles, ABrokenProjectIsToldByTheKeeper) {
    // The .qelvan suffix routes the broken text to the keeper, so the message comes from its
    // project opening and its path stays empty.
    openGivenFile(windows, keeper, file("broken.qelvan", "{ not a project"));
    ASSERT_EQ(ui.texts.size(), 1);
    EXPECT_TRUE(ui.texts[0].startsWith(QStringLiteral("无法打开工程文件")))
        << ui.texts[0].toStdString();
    EXPECT_TRUE(keeper.path().isEmpty());
}

} // namespace
} // namespace qelvan
