// The bindings of declared methods to widgets: reading, computing, showing, marking and the
// checks that catch a binding that does not fit its declaration.
#include "common/bindings.h"
#include "common/caution_mark.h"
#include "common/core/calculation.h"
#include "common/derived_mark.h"
#include "common/input_mark.h"
#include "common/stale_mark.h"
#include "common/window.h"
#include "common/windows.h"
#include "quiet_interaction.h"
#include "slow_method.h"

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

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

TEST_F(BoundWindow, ResultsLeftFromTheComputationBeforeAFailureAreMarkedStaleUntilTheNextSuccess) {
    // r = k + 1 after k: a failure at s leaves both from the run before; a failure after k
    // was kept leaves only r
    std::vector<bool> hook;
    QPushButton* again = window.button();
    QLineEdit *s2 = window.line(), *k2 = window.line(), *r2 = window.line();
    (new Bindings(window, calculator))
        ->add(derived,
              {again, {{"s", s2}, {"k", k2}, {"r", r2}}, nullptr, nullptr, {}, [&](bool stale) {
                   hook.push_back(stale);
               }});
    s2->setText("3");
    again->click();
    EXPECT_EQ(r2->text(), "7");
    EXPECT_FALSE(isMarkedStale(r2));
    s2->setText("1e999"); // beyond double: the reading fails, nothing is shown
    again->click();
    EXPECT_EQ(r2->text(), "7");
    EXPECT_TRUE(isMarkedStale(r2));
    EXPECT_EQ(r2->toolTip(), staleNote);
    EXPECT_NE(r2->palette().color(QPalette::Text), window.palette().color(QPalette::Text));
    s2->setText("4");
    again->click();
    EXPECT_EQ(r2->text(), "9");
    EXPECT_FALSE(isMarkedStale(r2));
    EXPECT_EQ(r2->toolTip(), "");
    EXPECT_EQ(hook, (std::vector<bool>{false, true, false}));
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

TEST_F(BoundWindow, CautionsMarkTheResultsAndWhatIsDrawnUntilAComputationWithout) {
    // b = 1/z with a caution below zero; r = z, declared to mean something below zero
    const Method cautious{
        .name = "提示",
        .inputs = {{{"z"}, Reading::Whole, Keeping::Local}},
        .formula =
            [](Calculation& c) {
                c.keep("b", 1 / c.number("z"));
                if (c.number("b") < 0) c.warn("b 小于零");
                c.keep("r", c.number("z"));
            },
        .results = {{{"b"}, 2}, {{"r", "r", "余量", "m"}, -1, {}, "无余量"}},
    };
    QPushButton* compute = window.button();
    QLineEdit *field = window.line(), *shownB = window.line(), *shownR = window.line();
    QWidget* plot = new QWidget(&window);
    auto* more = new Bindings(window, calculator);
    more->add(
        cautious,
        {compute, {{"z", field}, {"b", shownB}, {"r", shownR}}, nullptr, nullptr, {}, {}, {plot}});
    field->setText("-4");
    compute->click();
    EXPECT_EQ(shownB->text(), "-0.25"); // computed all the same
    EXPECT_EQ(more->cautions(),
              (std::vector<std::string>{"b 小于零", "余量 r = -4 m，小于零：无余量"}));
    for (QWidget* w : {static_cast<QWidget*>(shownB), static_cast<QWidget*>(shownR), plot}) {
        EXPECT_TRUE(isMarkedCautions(w));
        EXPECT_EQ(w->toolTip(), "注意：b 小于零\n注意：余量 r = -4 m，小于零：无余量");
    }
    EXPECT_FALSE(isMarkedCautions(field));
    // a failure says nothing of the cautions before; the results it left are stale instead
    field->setText("0");
    compute->click();
    EXPECT_TRUE(more->cautions().empty());
    EXPECT_FALSE(isMarkedCautions(shownB));
    EXPECT_TRUE(isMarkedStale(shownB));
    field->setText("4");
    compute->click();
    EXPECT_TRUE(more->cautions().empty());
    for (QWidget* w : {static_cast<QWidget*>(shownB), static_cast<QWidget*>(shownR), plot}) {
        EXPECT_FALSE(isMarkedCautions(w));
        EXPECT_FALSE(isMarkedStale(w));
        EXPECT_EQ(w->toolTip(), "");
        EXPECT_EQ(w->styleSheet(), "");
    }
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

namespace qelvan {
namespace {

using test_support::AsideInteraction;
using test_support::slow;
using test_support::slowCalculator;

struct AsideWindow : ::testing::Test {
    AsideInteraction ui;
    Windows windows{ui};
    Fields window{windows};
    QLineEdit *z = window.line(), *c = window.line();
    QPushButton* compute = window.button();
    Bindings* bindings = new Bindings(window, slowCalculator);

    AsideWindow() { bindings->add(slow, {compute, {{"z", z}, {"c", c}}}); }
    QProgressDialog* progress() const {
        return window.findChild<QProgressDialog*>(QStringLiteral("qelvanProgress"));
    }
};

TEST_F(AsideWindow, AShortComputationShowsItsResultsWithoutAProgressDialog) {
    z->setText("3");
    compute->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->text() == "4"; }, 5000));
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(std::get<double>(bindings->values()["c"]), 4);
}

TEST_F(AsideWindow, ALongComputationCanBeCancelledAndLeavesTheWindowAsItWas) {
    z->setText("3");
    compute->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->text() == "4"; }, 5000));
    z->setText("60000"); // a minute of steps
    compute->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress() && progress()->isVisible(); }, 5000));
    // the window goes on answering: another 计算 waits for the one running
    compute->click();
    QTest::qWait(200);
    EXPECT_GT(progress()->value(), 0);
    EXPECT_EQ(window.findChildren<QProgressDialog*>().size(), 1);
    QTest::mouseClick(progress()->findChild<QPushButton*>(), Qt::LeftButton); // 取消
    ASSERT_TRUE(QTest::qWaitFor([&] { return !progress(); }, 5000));
    EXPECT_EQ(c->text(), "4");
    // nothing of the cancelled run is kept, not even the input it kept first
    EXPECT_EQ(std::get<double>(bindings->values()["z"]), 3);
    EXPECT_EQ(std::get<double>(bindings->values()["c"]), 4);
    EXPECT_TRUE(ui.titles.isEmpty());
    z->setText("5");
    compute->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->text() == "6"; }, 5000));
}

TEST_F(AsideWindow, AFailureBesideTheWindowShowsTheCommonErrorBox) {
    z->setText("x");
    compute->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.titles == QStringList({"错误"}); }, 5000));
    EXPECT_EQ(c->text(), "");
}

} // namespace
} // namespace qelvan
