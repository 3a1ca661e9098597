#include "common/core/failure.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <string>

namespace qelvan {
namespace {

// Operands live in volatile variables so that the compiler cannot fold the arithmetic
// at compile time; results are stored to a volatile sink so that it is not dropped.
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double minusOne = -1.0;
volatile double minusEight = -8.0;
volatile double big = 1e308;
volatile double tiny = 1e-308;
volatile double sink = 0.0;

struct BodyCase {
    const char* name;
    std::function<void()> body;
};

TEST(RunGuarded, NonFiniteArithmeticIsAFailure) {
    const BodyCase cases[] = {
        {"1/0", [] { sink = one / zero; }},
        {"-1/0", [] { sink = minusOne / zero; }},
        {"0/0", [] { sink = zero / zero; }},
        {"sqrt(-1)", [] { sink = std::sqrt(minusOne); }},
        {"(-8)^(1/3)", [] { sink = std::pow(minusEight, 1.0 / 3.0); }},
        {"1e308*10", [] { sink = big * 10.0; }},
        {"log(0)", [] { sink = std::log(zero); }},
        {"failure in the middle",
         [] {
             sink = one / zero;
             sink = one + one; // a later clean step does not hide the earlier failure
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(runGuarded(c.body), CalcFailure);
    }
}

TEST(RunGuarded, OrdinaryUnderflowAndInexactArithmeticPass) {
    const BodyCase cases[] = {
        {"ordinary", [] { sink = (one + 2.0) * 4.0 - one / 4.0; }},
        {"inexact", [] { sink = one / 3.0; }},
        {"underflow", [] { sink = tiny / 1e10; }},
        {"underflow to zero", [] { sink = tiny * tiny; }},
        {"sqrt and pow", [] { sink = std::sqrt(one * 2.0) + std::pow(one * 8.0, 1.0 / 3.0); }},
        {"(-8)^3", [] { sink = std::pow(minusEight, 3.0); }},
        {"empty", [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(runGuarded(c.body));
    }
}

TEST(RunGuarded, FlagsRaisedBeforeTheCallAreKeptAndDoNotFailIt) {
    std::feclearexcept(FE_ALL_EXCEPT);
    sink = one / zero; // raises division by zero outside any guarded body
    ASSERT_TRUE(std::fetestexcept(FE_DIVBYZERO));

    EXPECT_NO_THROW(runGuarded([] { sink = one + one; }));
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));

    // Also when the body fails, and the body's own flags do not leak out.
    EXPECT_THROW(runGuarded([] { sink = zero / zero; }), CalcFailure);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));

    // And when the body ends by throwing a failure of its own.
    EXPECT_THROW(runGuarded([] {
                     sink = std::sqrt(minusOne);
                     throw CalcFailure("input");
                 }),
                 CalcFailure);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(RunGuarded, NestedGuardKeepsTheOuterFailure) {
    EXPECT_THROW(runGuarded([] {
                     sink = one / zero;
                     runGuarded([] { sink = one + one; });
                 }),
                 CalcFailure);
}

double divide(double a, double b) {
    return a / b;
}

TEST(Guarded, ReturnsTheValueOrFails) {
    const double a = one * 7.0;
    EXPECT_EQ(guarded([&] { return divide(a, 2.0); }), 3.5);
    EXPECT_EQ(guarded([&] { return std::string("ok"); }), "ok");
    EXPECT_THROW(guarded([&] { return divide(a, zero); }), CalcFailure);
    EXPECT_THROW(guarded([&] { return std::sqrt(divide(-a, 2.0)); }), CalcFailure);

    int calls = 0;
    EXPECT_NO_THROW(guarded([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(guarded([&] { sink = divide(zero, zero); }), CalcFailure);
}

TEST(ToSingle, OverflowOfTheSingleRangeIsAFailure) {
    volatile double huge = 1e39;
    volatile double largest = 3.4e38;
    volatile double inf = 1e308 * big;
    EXPECT_THROW(toSingle(huge), CalcFailure);
    EXPECT_THROW(toSingle(-huge), CalcFailure);
    EXPECT_THROW(toSingle(inf), CalcFailure);
    EXPECT_THROW(toSingle(zero / zero), CalcFailure);
    EXPECT_EQ(toSingle(largest), 3.4e38f);
    EXPECT_EQ(toSingle(-largest), -3.4e38f);
    EXPECT_EQ(toSingle(0.05), 0.05f);
    EXPECT_EQ(toSingle(tiny), 0.0f); // underflow is not a failure
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Checked, PassesFiniteValuesOnly) {
    EXPECT_EQ(checked(one * 2.5), 2.5);
    EXPECT_EQ(checked(big), 1e308);
    EXPECT_THROW(checked(one / zero), CalcFailure);
    EXPECT_THROW(checked(zero / zero), CalcFailure);
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
} // namespace qelvan
