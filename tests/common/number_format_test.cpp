/*
 * Checks the number-to-text formatters against tables of inputs and expected strings. formatDouble
 * keeps up to 15 significant digits and formatSingle up to 7. Both drop trailing zeros and switch
 * to an E form with a signed exponent of at least two digits when the rounded decimal exponent is
 * below -4 or reaches the digit count. formatFixed writes a set number of decimals taken from the
 * 15-digit form, and roundExpr floors the value plus half a unit. The last test runs all three
 * formatters under a decimal-comma locale and still expects a point.
 */
#include "common/core/number_format.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace qelvan {
namespace {

// One formatDouble case: the input and the exact text it must produce.
struct DoubleCase {
    double x;
    const char* expected;
};

// Holds a float, so formatSingle gets the single-precision value itself and not a widened double.
struct SingleCase {
    float x;
    const char* expected;
};

// -0.0 loses its sign. 0.1 + 0.2 is 0.30000000000000004 in double, and at 15 significant digits
// that becomes 0.300000000000000, so trimming leaves "0.3". 123456789012345 and 1e14 have a
// decimal exponent of 14, below 15, so they stay plain.
TEST(FormatDouble, PlainDecimalWithoutTrailingZeros) {
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {3.0, "3"},
        {120.0, "120"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {1234.5678, "1234.5678"},
        {-123.456, "-123.456"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {-0.00012, "-0.00012"},
        {123456789012345.0, "123456789012345"},
        {12345678901234.5, "12345678901234.5"},
        {100000000000000.0, "100000000000000"},
    };
    for (const auto& c : cases) {
        // Labels a failing case with its expected text, so it can be found in the table.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatDouble(c.x), c.expected);
    }
}

// 0.05f widened is 0.05000000074505806..., and its 15 digits show the float's error. The
// plain-or-E choice is made after rounding: 9.999999999999996e-5 rounds to 1.00000000000000e-4,
// exponent -4, so it is plain; 999999999999999.9 rounds to 1e15, exponent 15, so it takes the E
// form.
TEST(FormatDouble, FifteenSignificantDigits) {
    const DoubleCase cases[] = {
        {static_cast<double>(0.05f), "0.0500000007450581"}, // single widened to double
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {1.0 / 7.0, "0.142857142857143"},
        {99999999999999.95, "100000000000000"}, // rounding carries into a new digit
        {9.999999999999996e-5, "0.0001"},       // and across the exponent boundary
        {999999999999999.9, "1E+15"},           // up into the exponent form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatDouble(c.x), c.expected);
    }
}

// The mantissa in E form is also cut to 15 significant digits and trimmed, so 1234567890123456
// becomes 1.23456789012346. Three-digit exponents are written in full (E+100, E-324), including
// the smallest subnormal.
TEST(FormatDouble, ExponentFormBelowMinusFourAndFromFifteen) {
    const DoubleCase cases[] = {
        {0.00001, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {-1.5e-7, "-1.5E-07"},
        {-2.0 / 3.0 * 1e-7, "-6.66666666666667E-08"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1.23456789012346e20, "1.23456789012346E+20"},
        {1e22, "1E+22"},
        {1e-100, "1E-100"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatDouble(c.x), c.expected);
    }
}

// NaN and the infinities give fixed words instead of digits, through all three formatters.
TEST(FormatDouble, NonFiniteValuesDoNotCrash) {
    EXPECT_EQ(formatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatDouble(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_EQ(formatDouble(-std::numeric_limits<double>::infinity()), "-Inf");
    EXPECT_EQ(formatSingle(std::numeric_limits<float>::infinity()), "Inf");
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
}

// Same rules with 7 digits: 0.05f gives "0.05" here, not the widened digits seen above. 9999999
// has exponent 6 and stays plain, while 12345678 has exponent 7 and gives 1.234568E+07.
TEST(FormatSingle, SevenSignificantDigits) {
    const SingleCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.05f, "0.05"},
        {48.2f, "48.2"},
        {0.541f, "0.541"},
        {1.5f, "1.5"},
        {-2.5f, "-2.5"},
        {120.0f, "120"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {0.0001f, "0.0001"},
        {9.9999997e-5f, "0.0001"}, // rounding carries across the exponent boundary
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {16777216.0f, "1.677722E+07"},
        {1e7f, "1E+07"},
        {0.00001f, "1E-05"},
        {-1.5e-6f, "-1.5E-06"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatSingle(c.x), c.expected);
    }
}

// One formatFixed case: the input, how many decimals to write, and the expected text.
struct FixedCase {
    double x;
    int decimals;
    const char* expected;
};

// Rounding is done on the decimal digits, not the binary value. 9.995 carries into a new integer
// digit, giving 10.00. 12345678901.2345678 is first cut to 15 digits (12345678901.2346) and then
// to two decimals (.23).
TEST(FormatFixed, RoundsTheFifteenDigitFormHalvesAwayFromZero) {
    const FixedCase cases[] = {
        // The doubles below lie just under the half (2.675 is 2.67499999999999982...), but
        // their 15-digit forms end in an exact 5, which rounds away from zero.
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {-1.005, 2, "-1.01"},
        {9.995, 2, "10.00"},
        {99.995, 2, "100.00"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1234.5, 0, "1235"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.5, 0, "-1"},
        {0.4999, 0, "0"},
        {0.0005, 3, "0.001"},
        {0.00049, 3, "0.000"},
        {999.9996, 3, "1000.000"},
        {12345678901.2345678, 2, "12345678901.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatFixed(c.x, c.decimals), c.expected);
    }
}

// Integer digits are always written out and never switched to E form, even for 1e20. Any zero
// result, such as -0.004 to 2 decimals, prints without a sign. A subnormal prints as zero.
TEST(FormatFixed, LayoutOfDigitsAroundThePoint) {
    const FixedCase cases[] = {
        {0.0, 3, "0.000"},
        {-0.0, 2, "0.00"},
        {-0.004, 2, "0.00"}, // a zero result carries no minus sign
        {-0.4, 0, "0"},
        {1.5, 3, "1.500"},
        {0.05, 1, "0.1"},
        {0.001, 5, "0.00100"},
        {1.5, 6, "1.500000"},
        {123.456, 0, "123"},
        {-7.0, 1, "-7.0"},
        {1e20, 2, "100000000000000000000.00"},
        {123456789012345678.0, 1, "123456789012346000.0"}, // digits past the 15th are zeros
        {1e-20, 2, "0.00"},
        {5e-324, 2, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatFixed(c.x, c.decimals), c.expected);
    }
}

// One roundExpr case; k is the number of decimals kept.
struct RoundCase {
    double x;
    int k;
    double expected;
};

// Traced: 1.23456789 with k = 6 gives 1234567.89 + 0.5, floored to 1234568, then divided to
// 1.234568. -2.5 with k = 0 gives floor(-2.0) = -2. Results are compared with exact double
// equality.
TEST(RoundExpr, FloorOfValuePlusHalfUnit) {
    const RoundCase cases[] = {
        {1.2389, 3, 1.239},
        {2.5, 0, 3.0},
        {-2.5, 0, -2.0}, // halves go towards +infinity
        {1.5, 0, 2.0},
        {-1.5, 0, -1.0},
        {-0.4, 0, 0.0},
        {1.23456789, 6, 1.234568},
        {0.0001234, 4, 0.0001},
        {2.718281828459045, 4, 2.7183},
        // 1.005 * 100 is 100.49999999999999 in double arithmetic, so this rounds down,
        // unlike the fixed-decimal pattern.
        {1.005, 2, 1.0},
        {123.456, 0, 123.0},
    };
    for (const auto& c : cases) {
        // Shows the input and k, because the expected value alone would not say which row failed.
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.k << " decimals");
        EXPECT_EQ(roundExpr(c.x, c.k), c.expected);
    }
}

// Decimal points are "." whatever the user's regional settings say.
TEST(FormatNumbers, IgnoreTheUserLocale) {
    // Only the calls run inside the block where CommaLocale lives. The comparisons come after the
    // block ends.
    std::string ordinary, single, fixed;
    {
        const test_support::CommaLocale comma;
        // Stops the test when no decimal-comma locale can be set, because passing then would prove
        // nothing.
        ASSERT_TRUE(comma.active()) << "no locale with a decimal comma installed";
        ordinary = formatDouble(2.5);
        single = formatSingle(1.5e-5f);
        fixed = formatFixed(2.5, 2);
    }
    EXPECT_EQ(ordinary, "2.5");
    EXPECT_EQ(single, "1.5E-05");
    EXPECT_EQ(fixed, "2.50");
}

} // namespace
} // namespace qelvan
