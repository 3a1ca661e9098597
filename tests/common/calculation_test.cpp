#include "common/core/calculation.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace qelvan {
namespace {

volatile double zero = 0.0;

// A group of four steps, each keeping one value (a number, a number, a formatted text, a
// single-precision number) that its result field shows; the step `failing` (0…3, or −1
// for none) leaves the real numbers.
void fourSteps(Calculation& c, int failing) {
    const double x = c.number("x");
    c.keep("a", failing == 0 ? x / zero : x + 1);
    c.keep("b", failing == 1 ? -x / zero : x + 2);
    c.keep("c", formatFixed(checked(failing == 2 ? zero / zero : x / 4), 2));
    c.keep("d", float(failing == 3 ? 1e300 * x * 1e300 : x + 4));
}

TEST(Calculation, AFailingStepKeepsAndShowsNothingAndEarlierStepsStay) {
    const struct {
        int failing;
        std::vector<std::string> shown; // in the order shown
    } cases[] = {
        {-1, {"a", "b", "c", "d"}}, {0, {}}, {1, {"a"}}, {2, {"a", "b"}}, {3, {"a", "b", "c"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.failing);
        WorkingValues kept{{"x"}, {"a", 0.0}, {"b", 0.0}, {"c", std::string("old")}, {"d", 0.0f}};
        std::vector<std::string> shown;
        Calculation c(kept, [&](std::string_view name, const Value&) { shown.emplace_back(name); });
        c.input("x", 1.0, true);
        if (t.failing < 0)
            fourSteps(c, t.failing);
        else
            EXPECT_THROW(fourSteps(c, t.failing), CalcFailure);
        EXPECT_EQ(shown, t.shown);
        const auto keptNow = [&](std::size_t step) { return step < t.shown.size(); };
        EXPECT_EQ(numberOf(kept["a"]), keptNow(0) ? 2.0 : 0.0);
        EXPECT_EQ(numberOf(kept["b"]), keptNow(1) ? 3.0 : 0.0);
        EXPECT_EQ(std::get<std::string>(kept["c"]), keptNow(2) ? "0.25" : "old");
        EXPECT_EQ(numberOf(kept["d"]), keptNow(3) ? 5.0 : 0.0);
    }
}

TEST(Calculation, NumbersFromInputsAndKeptValues) {
    WorkingValues kept{{"typed"}, {"empty"}, {"single", 0.1f}};
    Calculation c(kept, nullptr);
    c.input("typed", std::string(" 12.5 "), true); // a captured text, kept
    c.input("local", 3.0, false);                  // read for this run only
    EXPECT_EQ(c.number("typed"), 12.5);
    EXPECT_EQ(c.number("local"), 3.0);
    EXPECT_EQ(c.number("single"), double(0.1f)); // widened as it is held
    EXPECT_FALSE(kept.declares("local"));
    EXPECT_THROW(c.number("empty"), CalcFailure); // nothing stored yet
    c.input("typed", std::string("12.5 m"), true);
    EXPECT_THROW(c.number("typed"), CalcFailure); // the whole text must be a number
    c.input("typed", std::string("1e39"), true);
    EXPECT_THROW(c.single("typed"), CalcFailure); // beyond single precision
}

// A number that is not finite passes every range test a formula makes of its inputs (the
// run-up window's slope test let a NaN slope through to a result of 0.00): reading one is a
// failure.
TEST(Calculation, ANumberThatIsNotFiniteIsAFailure) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Value& v :
         {Value(nan), Value(inf), Value(-inf), Value(float(nan)), Value(float(inf))}) {
        WorkingValues kept{{"x"}};
        Calculation c(kept, nullptr);
        c.input("x", v, false);
        EXPECT_THROW(c.number("x"), CalcFailure);
        EXPECT_THROW(c.single("x"), CalcFailure);
    }
}

TEST(Calculation, AMisspeltNameIsAProgrammingError) {
    WorkingValues kept{{"Hp"}};
    Calculation c(kept, nullptr);
    EXPECT_THROW(c.number("HP"), std::logic_error);
    EXPECT_THROW(c.keep("H", 1.0), std::logic_error);
    EXPECT_THROW(c.input("Hq", 1.0, true), std::logic_error);
    EXPECT_THROW((WorkingValues{{"a"}, {"a"}}), std::logic_error);
}

// A window put back to its first values: every value as the other holds it, whether the two
// declare the same names or not.
TEST(Calculation, WorkingValuesTakeAnothersValues) {
    const WorkingValues first{{"a", 1.0}, {"b", std::string("x")}, {"c"}};
    WorkingValues window = first;
    window.set("a", 2.0);
    window.set("c", 3.0f);
    window.assign(first);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(window[name], first[name]) << name;
    WorkingValues other{{"a", 5.0}, {"z"}};
    other.assign(first);
    EXPECT_TRUE(other.declares("c"));
    EXPECT_FALSE(other.declares("z"));
    EXPECT_EQ(other["a"], Value(1.0));
}

TEST(Calculation, ShownTextsAreNotKept) {
    WorkingValues kept{{"a"}};
    std::vector<std::pair<std::string, Value>> shown;
    Calculation c(kept, [&](std::string_view name, const Value& v) {
        shown.emplace_back(std::string(name), v);
    });
    c.show("结果", "水深h=1.239m");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "结果");
    EXPECT_EQ(std::get<std::string>(shown[0].second), "水深h=1.239m");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(kept["a"]));
}

} // namespace
} // namespace qelvan
