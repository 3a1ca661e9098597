/*
 * Checks that checked() throws CalcFailure for every infinity or NaN and returns finite values
 * unchanged, and that toSingle() throws for values beyond float range or NaN but turns an
 * underflow into zero.
 */
#include "common/core/failure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelvan {
namespace {

// Operands live in volatile variables so that the compiler cannot fold the arithmetic.
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double minusOne = -1.0;
volatile double minusEight = -8.0;
volatile double big = 1e308;
volatile double tiny = 1e-308;

TEST(Checked, NonFiniteResultsOfEveryKindAreFailures) {
    const struct {
        const char* name;
        double value;
    } failing[] = {
        {"1/0", one / zero},
        {"-1/0", minusOne / zero},
        {"0/0", zero / zero},
        {"sqrt(-1)", std::sqrt(minusOne)},
        {"(-8)^(1/3)", std::pow(minusEight, 1.0 / 3.0)},
        {"1e308*10", big * 10.0},
        {"log(0)", std::log(zero)},
    };
    // SCOPED_TRACE puts the case's name into any failure message, so a passing expression shows
    // which operation it was.
    for (const auto& c : failing) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(checked(c.value), CalcFailure);
    }
}

TEST(Checked, FiniteValuesPassUnchanged) {
    // tiny / 1e10 and tiny * tiny underflow to a subnormal or zero, which are still finite and so
    // must pass.
    const double passing[] = {
        one * 2.5, big, -big, tiny / 1e10, tiny * tiny, std::pow(minusEight, 3.0), -zero};
    for (const double x : passing)
        EXPECT_EQ(checked(x), x);
}

TEST(ToSingle, OverflowOfTheSingleRangeIsAFailure) {
    volatile double huge = 1e39;
    // 3.4e38 lies just below the largest float, about 3.40282e38, so it must convert without
    // failure.
    volatile double largest = 3.4e38;
    EXPECT_THROW(toSingle(huge), CalcFailure);
    EXPECT_THROW(toSingle(-huge), CalcFailure);
    EXPECT_THROW(toSingle(big * big), CalcFailure);
    EXPECT_THROW(toSingle(zero / zero), CalcFailure);
    EXPECT_EQ(toSingle(largest), 3.4e38f);
    EXPECT_EQ(toSingle(-largest), -3.4e38f);
    EXPECT_EQ(toSingle(0.05), 0.05f);
    EXPECT_EQ(toSingle(tiny), 0.0f); // underflow is not a failure
}

} // namespace
} // namespace qelvan
