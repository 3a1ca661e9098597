// 计算全部 beside the window, as on a desktop: a short table fills its results without a
// progress dialog; a long one shows one, and 取消 leaves every case as it was.
#include "../common/quiet_interaction.h"
#include "../common/slow_method.h"
#include "cases/cases_window.h"
#include "common/bindings.h"
#include "common/core/calculation.h"
#include "common/window.h"
#include "common/windows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace qelvan {
namespace {

using test_support::AsideInteraction;
using test_support::slow;
using test_support::slowCalculator;

class Fields : public Window {
  public:
    explicit Fields(Windows& w) : Window(w, Closing::ClosesSelf) {}
};

struct AsideTable : ::testing::Test {
    AsideInteraction ui;
    Windows windows{ui};
    Fields window{windows};
    QLineEdit* z = new QLineEdit(&window);
    QLineEdit* c = new QLineEdit(&window);
    QPushButton* compute = new QPushButton(&window);
    Bindings* bindings = new Bindings(window, slowCalculator);
    QWidget* cases = nullptr;

    AsideTable() {
        compute->setObjectName(QStringLiteral("Command1"));
        bindings->add(slow, {compute, {{"z", z}, {"c", c}}});
    }
    // The table of `from` … `to` steps, one case each.
    void open(const char* from, const char* to) {
        z->setText(QString::fromUtf8(from));
        window.findChild<QPushButton*>(QStringLiteral("Command1Cases"))->click();
        cases = windows.find(QStringLiteral("SlowCases1"));
        ASSERT_NE(cases, nullptr);
        cases->findChild<QLineEdit*>(QStringLiteral("FillFrom"))->setText(QString::fromUtf8(from));
        cases->findChild<QLineEdit*>(QStringLiteral("FillTo"))->setText(QString::fromUtf8(to));
        cases->findChild<QLineEdit*>(QStringLiteral("FillStep"))->setText(QStringLiteral("1"));
        button("Fill")->click();
    }
    QPushButton* button(const char* name) const {
        return cases->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    QTableWidget* table() const { return cases->findChild<QTableWidget*>(QStringLiteral("Table")); }
    QString result(int row) const { return table()->item(row, 2)->text(); }
    QProgressDialog* progress() const {
        return cases->findChild<QProgressDialog*>(QStringLiteral("qelvanProgress"));
    }
};

TEST_F(AsideTable, AShortTableFillsItsResults) {
    open("5", "9");
    ASSERT_EQ(table()->rowCount(), 5);
    button("ComputeAll")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result(4) == "10"; }, 5000));
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(result(row), QString::number(6 + row));
    EXPECT_TRUE(ui.titles.isEmpty());
}

TEST_F(AsideTable, ALongTableCanBeCancelledAndStaysAsItWas) {
    open("400", "415"); // 16 cases of 0.4 s
    ASSERT_EQ(table()->rowCount(), 16);
    button("ComputeAll")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() && progress()->isVisible(); }, 5000));
    // the table takes no edits meanwhile, and another 计算全部 waits for the one running
    EXPECT_FALSE(table()->isEnabled());
    button("ComputeAll")->click();
    EXPECT_EQ(cases->findChildren<QProgressDialog*>().size(), 1);
    QTest::mouseClick(progress()->findChild<QPushButton*>(), Qt::LeftButton); // 取消
    ASSERT_TRUE(QTest::qWaitFor([&] { return !progress(); }, 5000));
    EXPECT_TRUE(table()->isEnabled());
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(result(row), QString()) << row;
    EXPECT_TRUE(ui.titles.isEmpty());
}

// Ctrl+C copies the chosen cases with their results, or the whole table under its headings,
// which pastes back as the same cases.
TEST_F(AsideTable, CtrlCCopiesTheChosenCasesOrTheWholeTable) {
    open("5", "7");
    button("ComputeAll")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result(2) == "8"; }, 5000));
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < table()->columnCount(); ++c)
            cells << (table()->item(r, c) ? table()->item(r, c)->text() : QString());
        return cells.join('\t') + '\n';
    };
    table()->setFocus();
    table()->selectRow(1);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), row(1));
    table()->clearSelection();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QString all = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(all.endsWith(row(0) + row(1) + row(2))) << all.toStdString();
    EXPECT_EQ(all.count('\n'), 4);
    // pasted back over the first case: the headings place the columns, the cases stay
    const QString name = row(0).section('\t', 0, 0);
    table()->item(2, 1)->setText(QStringLiteral("9"));
    ASSERT_EQ(table()->item(2, 1)->text(), QStringLiteral("9"));
    table()->setCurrentCell(0, 0);
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ui.titles.isEmpty()) << ui.titles.join(' ').toStdString();
    EXPECT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(table()->item(0, 0)->text(), name);
    EXPECT_EQ(table()->item(2, 1)->text(), QStringLiteral("7"));
}

} // namespace
} // namespace qelvan
