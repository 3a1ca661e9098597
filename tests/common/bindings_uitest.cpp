// The bindings of declared methods to widgets: reading, computing, showing, marking and the
// checks that catch a binding that does not fit its declaration.
#include "common/bindings.h"
#include "common/core/calculation.h"
#include "common/derived_mark.h"
#include "common/input_mark.h"
#include "common/window.h"
#include "common/windows.h"
#include "quiet_interaction.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qelvan {
namespace {

// Two methods of one calculator: a = x + y, and b = 1 / z (shown with two decimals).
const Method sum{
    .name = "和",
    .inputs = {{{"x"}, Reading::Leading}, {{"y"}, Reading::Leading, Keeping::Local}},
    .formula = [](Calculation& c) { c.keep("a", c.number("x") + c.number("y")); },
    .results = {{{"a"}}},
};
const Method inverse{
    .name = "倒数",
    .inputs = {{{"z"}, Reading::Whole, Keeping::Local}},
    .formula = [](Calculation& c) { c.keep("b", 1 / c.number("z")); },
    .results = {{{"b"}, 2}},
};
// k = 2 x, written back into x when x is empty or 0 and derived from s.
const Method derived{
    .name = "推求",
    .inputs = {{{"s"}, Reading::Leading}, {{"k"}, Reading::Leading}},
    .formula =
        [](Calculation& c) {
            if (c.number("k") == 0) c.keep("k", 2 * c.number("s"));
            c.keep("r", c.number("k") + 1);
        },
    .results = {{{"k"}, -1, {"s"}}, {{"r"}}},
};
WorkingValues values() {
    return {{"x"}, {"a"}, {"b"}, {"s"}, {"k"}, {"r"}};
}
const Calculator calculator{"Test", values, {&sum, &inverse, &derived}, {textReportFilter}};

class Fields : public Window {
  public:
    explicit Fields(Windows& w) : Window(w, Closing::ClosesSelf) {}
    QLineEdit* line() { return new QLineEdit(this); }
    QPushButton* button() { return new QPushButton(this); }
};

struct BoundWindow : ::testing::Test {
    test_support::QuietInteraction ui;
    Windows windows{ui};
    Fields window{windows};
    QLineEdit *x = window.line(), *y = window.line(), *z = window.line(), *a = window.line(),
              *b = window.line(), *s = window.line(), *k = window.line(), *r = window.line();
    QPushButton *computeSum = window.button(), *computeInverse = window.button(),
                *computeDerived = window.button();
    Bindings* bindings = new Bindings(window, calculator);

    BoundWindow() {
        bindings->add(sum, {computeSum, {{"x", x}, {"y", y}, {"a", a}}});
        bindings->add(inverse, {computeInverse, {{"z", z}, {"b", b}}});
        bindings->add(derived, {computeDerived, {{"s", s}, {"k", k}, {"r", r}}});
    }
};

TEST_F(BoundWindow, EnterInAFieldComputesItsOwnMethod) {
    x->setText("2");
    y->setText("3");
    z->setText("4");
    QTest::keyClick(y, Qt::Key_Return);
    EXPECT_EQ(a->text(), "5");
    EXPECT_EQ(b->text(), ""); // the other method did not compute
    QTest::keyClick(z, Qt::Key_Enter);
    EXPECT_EQ(b->text(), "0.25");
}

TEST_F(BoundWindow, AFieldReadOnlyInPartIsMarkedUntilItsTextIsEdited) {
    x->setText("1,000");
    y->setText("10");
    computeSum->click();
    EXPECT_EQ(a->text(), "11"); // the rule still reads 1
    EXPECT_TRUE(isMarkedPartialRead(x));
    EXPECT_EQ(x->toolTip(), "只读取了 1");
    EXPECT_FALSE(isMarkedPartialRead(y));
    computeSum->click(); // marked again, not twice
    EXPECT_TRUE(isMarkedPartialRead(x));
    x->setText("1000");
    EXPECT_FALSE(isMarkedPartialRead(x));
    EXPECT_EQ(x->toolTip(), "");
    EXPECT_EQ(x->styleSheet(), "");
    computeSum->click();
    EXPECT_EQ(a->text(), "1010");
    EXPECT_FALSE(isMarkedPartialRead(x));
}

TEST_F(BoundWindow, AFailureShowsTheCommonErrorBoxAndKeepsTheResults) {
    z->setText("4");
    computeInverse->click();
    z->setText("0");
    computeInverse->click();
    z->setText("junk");
    computeInverse->click();
    EXPECT_EQ(ui.titles, QStringList({"错误", "错误"}));
    EXPECT_EQ(b->text(), "0.25");
    EXPECT_EQ(std::get<double>(bindings->values()["b"]), 0.25);
}

TEST_F(BoundWindow, ADerivedValueIsMarkedAndGoesStaleWithWhatItCameFrom) {
    s->setText("3");
    computeDerived->click();
    EXPECT_EQ(k->text(), "6");
    EXPECT_EQ(r->text(), "7");
    EXPECT_TRUE(isMarkedDerived(k));
    EXPECT_EQ(k->toolTip(), "由 s 推求");
    // used as it stands while s stays
    computeDerived->click();
    EXPECT_EQ(r->text(), "7");
    // a new s clears it, so that the next 计算 derives it afresh
    s->setText("5");
    EXPECT_EQ(k->text(), "");
    EXPECT_FALSE(isMarkedDerived(k));
    computeDerived->click();
    EXPECT_EQ(k->text(), "10");
    EXPECT_EQ(r->text(), "11");
    // typed over, it is the engineer's own and stays when s changes
    k->setText("1");
    EXPECT_FALSE(isMarkedDerived(k));
    EXPECT_EQ(k->toolTip(), "");
    s->setText("8");
    EXPECT_EQ(k->text(), "1");
    computeDerived->click();
    EXPECT_EQ(r->text(), "2");
}

TEST_F(BoundWindow, TheChosenMethodOfAChoiceRunsAndNoneIsTheCommonError) {
    QPushButton* compute = window.button();
    QLineEdit* shared = window.line();
    QLineEdit* result = window.line();
    const Method* chosen = &inverse;
    Bindings* choice = new Bindings(window, calculator);
    choice->addChoice({{&inverse, {compute, {{"z", shared}, {"b", result}}}},
                       {&sum, {compute, {{"x", shared}, {"y", y}, {"a", result}}}}},
                      [&] { return chosen; });
    shared->setText("4");
    y->setText("1");
    compute->click();
    EXPECT_EQ(result->text(), "0.25");
    chosen = &sum;
    compute->click();
    EXPECT_EQ(result->text(), "5");
    chosen = nullptr;
    compute->click();
    EXPECT_EQ(ui.titles, QStringList({"错误"}));
    EXPECT_EQ(result->text(), "5");
    // the field shared by both methods computes once per Enter
    chosen = &inverse;
    QTest::keyClick(shared, Qt::Key_Return);
    EXPECT_EQ(result->text(), "0.25");
}

TEST_F(BoundWindow, TheResultHookGetsTheOutputOfAComputationThatRanToItsEnd) {
    const Method drawn{
        .name = "图",
        .inputs = {{{"z"}, Reading::Whole, Keeping::Local}},
        .formula =
            [](Calculation& c) {
                c.keep("b", 1 / c.number("z"));
                c.output(std::string("drawing"));
            },
        .results = {{{"b"}}},
    };
    QPushButton* compute = window.button();
    QLineEdit* field = window.line();
    int calls = 0;
    (new Bindings(window, calculator))
        ->add(drawn, {compute,
                      {{"z", field}, {"b", window.line()}},
                      nullptr,
                      nullptr,
                      [&](const std::any& out) {
                          EXPECT_EQ(std::any_cast<std::string>(out), "drawing");
                          ++calls;
                      }});
    field->setText("2");
    compute->click();
    field->setText("0");
    compute->click();
    EXPECT_EQ(calls, 1);
}

TEST_F(BoundWindow, ABindingThatDoesNotFitItsDeclarationIsAProgrammingError) {
    QPushButton* compute = window.button();
    QLineEdit* field = window.line();
    Bindings* more = new Bindings(window, calculator);
    // an input without a field
    EXPECT_THROW(more->add(sum, {compute, {{"x", field}, {"a", window.line()}}}), std::logic_error);
    // a field of no declared name
    EXPECT_THROW(more->add(inverse, {compute, {{"z", field}, {"b", window.line()}, {"zz", field}}}),
                 std::logic_error);
    // a result without a field
    EXPECT_THROW(more->add(inverse, {compute, {{"z", field}}}), std::logic_error);
    // a report button for a method without a report
    EXPECT_THROW(more->add(inverse, {compute, {{"z", field}, {"b", window.line()}}, compute}),
                 std::logic_error);
    // option buttons for a number
    EXPECT_THROW(more->add(inverse, {compute, {{"z", {compute}}, {"b", window.line()}}}),
                 std::logic_error);
}

} // namespace
} // namespace qelvan
