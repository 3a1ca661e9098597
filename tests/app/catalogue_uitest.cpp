/*
 * Checks the window catalogue against the running program: each row's window is made once under
 * its own name, each calculator's methods are bound in its window, each menu button opens exactly
 * its row's window, and each calculator row has a menu, a button and a manual chapter. The
 * Catalogue fixture registers every window into a Windows built on QuietInteraction, and
 * shownWindows reads back which created windows are visible. MenuButtons drives connectMenuButtons
 * on a bare widget with two buttons and records the name each click asks to open.
 */
#include "../common/quiet_interaction.h"
#include "app/catalogue.h"
#include "app/core/calculators.h"
#include "app/manual_window.h"
#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/windows.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qelvan {
namespace {

struct Catalogue : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    void SetUp() override { addAllWindows(windows); }

    // Reads only windows already created, so a window that is registered but never made cannot
    // count as shown.
    std::vector<std::string> shownWindows() const {
        std::vector<std::string> shown;
        for (QWidget* w : windows.created())
            if (w->isVisible()) shown.push_back(w->objectName().toStdString());
        return shown;
    }
};

TEST_F(Catalogue, EveryRowsWindowIsMadeUnderItsObjectNameOnce) {
    std::set<std::string> rowNames;
    for (const CatalogueRow& row : catalogueRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(rowNames.insert(row.name).second) << "two rows of one window";
        // The assertion ends the test before show is reached, since show throws std::logic_error
        // for an unknown name.
        ASSERT_TRUE(windows.has(QString::fromUtf8(row.name)));
        QWidget* w = windows.show(row.name);
        EXPECT_EQ(w->objectName(), QString::fromUtf8(row.name));
        EXPECT_EQ(windows.show(row.name), w); // one instance
        w->hide();
    }
    // This pass runs after every row has been shown, so a window made twice, by any path, counts
    // above one.
    for (const CatalogueRow& row : catalogueRows()) {
        const auto sameName = [&](QWidget* w) {
            return w->objectName() == QString::fromUtf8(row.name);
        };
        EXPECT_EQ(std::ranges::count_if(windows.created(), sameName), 1) << row.name;
    }
}

// Every declared calculator is bound in the window its name names, every method of it once:
// each binding was checked against its declaration when the window was made.
TEST_F(Catalogue, EveryCalculatorsMethodsAreBoundInItsWindow) {
    // Keyed by window name; methods are appended in the order of the Bindings children and their
    // bound() lists, so the vector equality below also checks order against c->methods.
    std::map<std::string, std::vector<const Method*>> bound;
    for (const CatalogueRow& row : catalogueRows()) {
        QWidget* w = windows.show(row.name);
        for (const Bindings* b : w->findChildren<const Bindings*>()) {
            EXPECT_EQ(b->calculator().name, std::string_view(row.name));
            for (const Bindings::Bound* one : b->bound())
                bound[row.name].push_back(one->method);
        }
        w->hide();
    }
    for (const Calculator* c : calculators()) {
        SCOPED_TRACE(c->name);
        EXPECT_EQ(bound[std::string(c->name)], c->methods);
    }
    // The operator[] lookups above have already added a key for every calculator, so a larger map
    // means bindings under a name that no calculator has.
    EXPECT_EQ(bound.size(), calculators().size());
}

TEST_F(Catalogue, EveryRowsMenuButtonOpensItsWindowAndNoOther) {
    for (const CatalogueRow& row : catalogueRows()) {
        if (!row.menu) continue;
        SCOPED_TRACE(std::string(row.menu) + "." + row.button + " -> " + row.name);
        // Everything is hidden first, so the check below sees only what this click left visible:
        // the menu itself must have gone from view.
        for (QWidget* w : windows.created())
            w->hide();
        QWidget* menu = windows.show(row.menu);
        auto* button = menu->findChild<QAbstractButton*>(QString::fromUtf8(row.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(shownWindows(), std::vector<std::string>{row.name});
    }
}

TEST(CatalogueRows, EveryCalculatorIsOpenedFromAMenuAndHasAChapter) {
    for (const CatalogueRow& row : catalogueRows()) {
        if (row.kind != WindowKind::Calculator) continue;
        SCOPED_TRACE(row.name);
        EXPECT_NE(row.menu, nullptr);
        EXPECT_STRNE(row.button, "");
        EXPECT_STRNE(row.anchor, "");
    }
}

// Every anchor is the id of one chapter of the manual, and its contents list links to it.
TEST(CatalogueRows, EveryAnchorIsAChapterOfTheManualListedInItsContents) {
    const QString path = ManualWindow::manualPath();
    ASSERT_FALSE(path.isEmpty()) << "no help.html beside the test program";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    // The contents list is the text from the contents heading to the first closing ol after it;
    // links outside it do not count.
    const qsizetype contentsStart = manual.indexOf(QStringLiteral("<h2 id=\"contents\">"));
    ASSERT_GE(contentsStart, 0);
    const qsizetype contentsEnd = manual.indexOf(QStringLiteral("</ol>"), contentsStart);
    ASSERT_GT(contentsEnd, contentsStart);
    const QString contents = manual.mid(contentsStart, contentsEnd - contentsStart);

    for (const CatalogueRow& row : catalogueRows()) {
        // A row with an empty anchor has no chapter and is skipped; calculator rows are held to a
        // non-empty anchor by the test above.
        if (*row.anchor == '\0') continue;
        SCOPED_TRACE(std::string(row.name) + " #" + row.anchor);
        const QString anchor = QString::fromUtf8(row.anchor);
        // Counting the exact id attribute makes a duplicated chapter id fail as surely as a
        // missing one.
        EXPECT_EQ(manual.count(QStringLiteral("id=\"%1\"").arg(anchor)), 1);
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"#%1\"").arg(anchor)));
    }
}

TEST_F(Catalogue, AnUnknownNameIsAProgrammingError) {
    EXPECT_THROW(windows.show("Form99"), std::logic_error);
    EXPECT_THROW(windows.switchTo(nullptr, QStringLiteral("form1")), std::logic_error);
}

// A menu with the buttons Command1 and Command2, and rows of it and of another menu.
struct MenuButtons : ::testing::Test {
    QWidget menu;
    QPushButton* command1 = new QPushButton(&menu);
    QPushButton* command2 = new QPushButton(&menu);
    std::vector<std::string> opened;
    void SetUp() override {
        command1->setObjectName(QStringLiteral("Command1"));
        command2->setObjectName(QStringLiteral("Command2"));
    }
    void connect(std::span<const CatalogueRow> rows) {
        connectMenuButtons(
            menu, "Form1", [this](const char* to) { opened.emplace_back(to); }, rows);
    }
};

TEST_F(MenuButtons, AClickOpensTheWindowOfItsRowOnly) {
    // Only rows whose menu is Form1 are wired: Command2 exists here but belongs to Form5's row, so
    // clicking it opens nothing, and frmAbout has no menu.
    const CatalogueRow rows[] = {
        {WindowKind::Other, "frmAbout", nullptr, nullptr, "", ""},
        {WindowKind::Calculator, "Form4", nullptr, "Form1", "Command1", "trapezoid"},
        {WindowKind::Calculator, "Form6", nullptr, "Form5", "Command2", "railway"},
        {WindowKind::Calculator, "Form12", nullptr, "Form5", "Command9", "highway"},
    };
    connect(rows);
    command2->click();
    EXPECT_TRUE(opened.empty());
    command1->click();
    EXPECT_EQ(opened, std::vector<std::string>{"Form4"});
}

TEST_F(MenuButtons, ARowNamingAButtonTheMenuDoesNotHaveIsAProgrammingError) {
    // Both rows belong to Form1, whose widget lacks Command9, so connecting throws.
    const CatalogueRow rows[] = {
        {WindowKind::Calculator, "Form4", nullptr, "Form1", "Command1", "trapezoid"},
        {WindowKind::Calculator, "Form2", nullptr, "Form1", "Command9", "backwater"},
    };
    EXPECT_THROW(connect(rows), std::logic_error);
}

} // namespace
} // namespace qelvan
