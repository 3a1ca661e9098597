/*
 * Tests the Calculator on a window of two groups, each added with its button, its inputs, a
 * formula and its result fields. The tests check that Enter in a field computes only that field's
 * group. They check that a partly read field is marked until edited, and that a failing run shows
 * the common error box once while earlier results stay. QuietInteraction records the titles of the
 * boxes shown, instead of showing them.
 */
#include "common/calculator.h"
#include "common/input_mark.h"
#include "common/interaction.h"
#include "quiet_interaction.h"
#include "common/window.h"
#include "common/windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qelvan {
namespace {


// A window of two groups: a = x + y and b = 1 / x, each with its own 计算.
class TwoGroups : public Window {
  public:
    // Only x, a and b are declared as kept values. y and z are read as local inputs for one run
    // and never enter calculator.values().
    explicit TwoGroups(Windows& w)
        : Window(w, Closing::ClosesSelf), x(new QLineEdit(this)), y(new QLineEdit(this)),
          z(new QLineEdit(this)), sum(new QLineEdit(this)), inverse(new QLineEdit(this)),
          computeSum(new QPushButton(this)), computeInverse(new QPushButton(this)),
          calculator(*this, {{"x"}, {"a"}, {"b"}}, Calculator::textReports()) {
        // Both inputs are read with Reading::Leading, so only the leading number of a text counts,
        // and "1,000" is read as 1.
        calculator.add({computeSum,
                        {inputKept("x", x, Reading::Leading), inputLocal("y", y, Reading::Leading)},
                        [](Calculation& c) { c.keep("a", c.number("x") + c.number("y")); },
                        {{"a", sum}},
                        nullptr,
                        {}});
        // z is read whole, so "junk" fails instead of giving its leading part.
        calculator.add({computeInverse,
                        {inputLocal("z", z, Reading::Whole)},
                        [](Calculation& c) { c.keep("b", 1 / c.number("z")); },
                        {{"b", inverse, 2}},
                        nullptr,
                        {}});
    }
    QLineEdit *x, *y, *z, *sum, *inverse;
    QPushButton *computeSum, *computeInverse;
    // Declared last so that it is built after the widgets its constructor and the add calls are
    // given, since members are initialised in declaration order.
    Calculator calculator;
};

// ui and windows are declared before window, so they outlive it when the fixture is destroyed.
struct CalculatorWindow : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    TwoGroups window{windows};
};

TEST_F(CalculatorWindow, EnterInAFieldComputesItsOwnGroup) {
    window.x->setText("2");
    window.y->setText("3");
    window.z->setText("4");
    QTest::keyClick(window.y, Qt::Key_Return);
    EXPECT_EQ(window.sum->text(), "5");
    EXPECT_EQ(window.inverse->text(), ""); // the other group did not compute
    QTest::keyClick(window.z, Qt::Key_Enter);
    EXPECT_EQ(window.inverse->text(), "0.25");
}

// Leading reading turns "1,000" into 1, so 1 + 10 gives 11 and x gets the mark and tooltip.
// Editing the text removes both tooltip and style, and 1000 + 10 gives 1010.
TEST_F(CalculatorWindow, AFieldReadOnlyInPartIsMarkedUntilItsTextIsEdited) {
    window.x->setText("1,000");
    window.y->setText("10");
    window.computeSum->click();
    EXPECT_EQ(window.sum->text(), "11"); // the rule still reads 1
    EXPECT_TRUE(isMarkedPartialRead(window.x));
    EXPECT_EQ(window.x->toolTip(), "只读取了 1");
    EXPECT_FALSE(isMarkedPartialRead(window.y));
    window.computeSum->click(); // marked again, not twice
    EXPECT_TRUE(isMarkedPartialRead(window.x));
    window.x->setText("1000");
    EXPECT_FALSE(isMarkedPartialRead(window.x));
    EXPECT_EQ(window.x->toolTip(), "");
    EXPECT_EQ(window.x->styleSheet(), "");
    window.computeSum->click();
    EXPECT_EQ(window.sum->text(), "1010");
    EXPECT_FALSE(isMarkedPartialRead(window.x));
}

// 1/4 is kept as 0.25. 1/0 is not finite and "junk" is no number, so both fail with one box each,
// and the shown and kept b stay 0.25.
TEST_F(CalculatorWindow, AFailureShowsTheCommonErrorBoxAndKeepsTheResults) {
    window.z->setText("4");
    window.computeInverse->click();
    window.z->setText("0");
    window.computeInverse->click();
    window.z->setText("junk");
    window.computeInverse->click();
    EXPECT_EQ(ui.titles, QStringList({"错误", "错误"}));
    EXPECT_EQ(window.inverse->text(), "0.25");
    EXPECT_EQ(std::get<double>(window.calculator.values()["b"]), 0.25);
}

} // namespace
} // namespace qelvan
