// The rating grid copies as a spreadsheet copies: the selected rows, or the whole table
// with its headings, tab-separated with LF line ends, by Ctrl+C and by its context menu.
// After a 计算 that fails, the table and its curve are those of the one before, and say so.
#include "../common/quiet_interaction.h"
#include "../temp_folder.h"
#include "app/catalogue.h"
#include "common/core/window_names.h"
#include "common/windows.h"
#include "flow/rating_plot.h"
#include "flow/rating_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace qelvan {
namespace {

// The worked section of the manual (tests/scripts/natural_rating.setup) and its table from
// the bed at 100 m up to 106 m in steps of 0.5 m, n = 0.03, i = 0.001, as the golden script
// natural_rating checks it.
const char* const section = "6\n0,105\n10,101\n20,100\n30,100.5\n40,101.5\n50,106\n";
// Every copy of the whole table begins with this heading line, tab-separated and ended by LF
// alone.
const char* const headings =
    "水位（m）\t流量（m3/s）\t过流面积（m2）\t湿周（m）\t水面宽（m）\t流速（m/s）\t水深（m）\n";
// The expected text of each table row, with two decimals in every column. There is one row per
// level from 100.00 to 106.00 in steps of 0.5 m, 13 in all.
const char* const rows[] = {
    "100.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\n",
    "100.50\t1.57\t3.75\t15.04\t15.00\t0.42\t0.50\n",
    "101.00\t9.73\t13.75\t25.09\t25.00\t0.71\t1.00\n",
    "101.50\t27.03\t27.81\t31.46\t31.25\t0.97\t1.50\n",
    "102.00\t55.18\t44.03\t34.02\t33.61\t1.25\t2.00\n",
    "102.50\t91.49\t61.42\t36.59\t35.97\t1.49\t2.50\n",
    "103.00\t135.85\t80.00\t39.15\t38.33\t1.70\t3.00\n",
    "103.50\t188.12\t99.76\t41.72\t40.69\t1.89\t3.50\n",
    "104.00\t248.34\t120.70\t44.28\t43.06\t2.06\t4.00\n",
    "104.50\t316.58\t142.81\t46.85\t45.42\t2.22\t4.50\n",
    "105.00\t393.09\t166.11\t49.41\t47.78\t2.37\t5.00\n",
    "105.50\t481.77\t190.28\t51.13\t48.89\t2.53\t5.50\n",
    "106.00\t577.68\t215.00\t52.85\t50.00\t2.69\t6.00\n",
};

// Headings followed by every row, which is what a copy with nothing selected must produce.
QString wholeTable() {
    QString all = QString::fromUtf8(headings);
    for (const char* row : rows)
        all += QString::fromUtf8(row);
    return all;
}

// Each test starts from a computed table: SetUp opens the rating window, computes the section's
// table, and seeds the clipboard.
struct RatingCopy : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    testing_support::TempFolder folder;
    RatingWindow* window = nullptr;
    QTableView* table = nullptr;

    void SetUp() override {
        addAllWindows(windows);
        // The cast holds only because the window registered under names::ratingTable is a
        // RatingWindow.
        window = static_cast<RatingWindow*>(windows.show(names::ratingTable));
        // folder.file writes the section text to a temporary file and gives back its path; n and i
        // are passed along with it.
        window->takeSection(QString::fromStdString(folder.file("section.txt", section)),
                            QStringLiteral("0.03"), QStringLiteral("0.001"));
        // Text3 gets the top level 106 and Text4 the step 0.5, the values the expected rows were
        // made with.
        window->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("106"));
        window->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("0.5"));
        // Clicking Command1 runs the computation that fills Table1.
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        table = window->findChild<QTableView*>(QStringLiteral("Table1"));
        ASSERT_NE(table, nullptr);
        // Every test indexes rows by table row, so the computed table has to match it row for row.
        ASSERT_EQ(table->model()->rowCount(), int(std::size(rows)));
        // A copy that writes nothing would leave "before" on the clipboard and fail the
        // comparisons.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // A click into the row, with the keyboard modifiers given (Ctrl adds a row, Shift a run).
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        // The click lands in the middle of column 2 of the row. The assertion fails the test if
        // that cell lies outside the visible viewport, where the click would miss it.
        const QRect cell = table->visualRect(table->model()->index(row, 2));
        ASSERT_TRUE(table->viewport()->rect().contains(cell)) << row;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Finds a table action by its objectName; nullptr when there is none, which the tests assert
    // against.
    QAction* action(const char* name) {
        for (QAction* a : table->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return nullptr;
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

// Ctrl-click adds row 3 to row 1, and the copy joins the two rows in table order without headings.
// A plain click on row 4 then replaces that selection, and Shift-click extends it to rows 4
// through 6.
TEST_F(RatingCopy, CtrlCCopiesTheSelectedRowsWithoutHeadings) {
    clickRow(1);
    clickRow(3, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QString::fromUtf8(rows[1]) + QString::fromUtf8(rows[3]));

    clickRow(4);
    clickRow(6, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(),
              QString::fromUtf8(rows[4]) + QString::fromUtf8(rows[5]) + QString::fromUtf8(rows[6]));
}

TEST_F(RatingCopy, WithNothingSelectedCtrlCCopiesTheWholeTableWithItsHeadings) {
    clickRow(2);
    // The earlier click puts focus in the table, so Ctrl+C reaches it; clearing the selection
    // afterwards leaves nothing selected.
    table->clearSelection();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), wholeTable());
    // Line ends are LF only, even though a spreadsheet on the same platform may use CR LF.
    EXPECT_FALSE(clipboard().contains(QLatin1Char('\r')));
}

// The context menu is built from the table's own actions. "copy" carries the standard Copy
// shortcut, so Ctrl+C and the menu share one action.
TEST_F(RatingCopy, TheContextMenuCopiesTheSelectionOrTheWholeTable) {
    EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* copy = action("copy");
    QAction* copyAll = action("copyAll");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copyAll, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("复制"));
    EXPECT_EQ(copyAll->text(), QStringLiteral("全部复制"));
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));

    clickRow(12);
    copy->trigger();
    EXPECT_EQ(clipboard(), QString::fromUtf8(rows[12]));
    // With row 12 still selected, "copyAll" still writes headings and all 13 rows.
    copyAll->trigger(); // the selection does not matter
    EXPECT_EQ(clipboard(), wholeTable());
}

// With the top at 101 the new table has three rows, 100.00, 100.50 and 101.00, the same texts as
// the first three rows before. The copy must follow the model as it now stands rather than any
// text kept from the first computation.
TEST_F(RatingCopy, ANewTableIsCopiedAsItNowStands) {
    window->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("101"));
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ASSERT_EQ(table->model()->rowCount(), 3);
    table->clearSelection();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QString::fromUtf8(headings) + QString::fromUtf8(rows[0]) +
                               QString::fromUtf8(rows[1]) + QString::fromUtf8(rows[2]));
}

// A step of 0 makes the computation fail.
TEST_F(RatingCopy, AFailedComputationLeavesTheTableAndCurveMarked) {
    auto* curve = window->findChild<RatingPlot*>(QStringLiteral("Picture1"));
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->stale());
    window->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("0"));
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The failed run leaves the earlier 13 rows in place, and marks them with a tooltip on the
    // first cell and a stale curve that has a tooltip of its own.
    EXPECT_EQ(table->model()->rowCount(), int(std::size(rows))); // the table before stays
    EXPECT_TRUE(curve->stale());
    EXPECT_FALSE(curve->toolTip().isEmpty());
    EXPECT_FALSE(table->model()->data(table->model()->index(0, 0), Qt::ToolTipRole).isNull());
    // Computing again with a valid step clears the stale mark and the curve's tooltip.
    window->findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("0.5"));
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(curve->stale());
    EXPECT_TRUE(curve->toolTip().isEmpty());
}

} // namespace
} // namespace qelvan
