#include "bridge/core/wind_wave.h"

#include "common/core/failure.h"

#include <gtest/gtest.h>

namespace {

using qelvan::CalcFailure;
using qelvan::checked;
namespace wind_wave = qelvan::wind_wave;

// th(x) from e^x and e^-x rounded to four decimals by hand.
struct ThCase {
    double x;
    double expected;
};

TEST(RoundedTanh, UsesFourDecimalExponentials) {
    const ThCase cases[] = {
        {0, 0},
        {0.00004, 0},                    // 1.0000 and 1.0000: the rounding hides x
        {0.0001, 9.999999999998899e-05}, // 1.0001 and 0.9999
        {0.5, 0.462131961688542},        // 1.6487 and 0.6065 (tanh 0.5 = 0.4621172)
        {1, 0.7615838247683234},         // 2.7183 and 0.3679 (tanh 1 = 0.7615942)
        {-1, -0.7615838247683234},       // odd
        {9.9, 0.9999999899650636},       // e^-9.9 = 0.0000502 still rounds to 0.0001
        {10, 1},                         // e^-10 = 0.0000454 rounds to 0
    };
    for (const ThCase& c : cases)
        EXPECT_DOUBLE_EQ(wind_wave::th(c.x), c.expected) << "x = " << c.x;
}

TEST(RoundedTanh, OverflowsWhenTheRoundingLeavesTheDoubleRange) {
    // e^x · 10000 passes the largest double a little above x = 700.5.
    EXPECT_DOUBLE_EQ(checked(wind_wave::th(700)), 1);
    EXPECT_THROW(checked(wind_wave::th(701)), CalcFailure);
}

struct HeightCase {
    double v, d, f;
    double x1, t1, x2, t2, h;
};

TEST(MeanWaveHeight, StepsOfTheWorkedExamples) {
    const HeightCase cases[] = {
        // Bridge and levee worked example.
        {20, 5, 5000, 0.16099, 0.15962, 0.75490, 0.63804, 0.54041},
        // Bridge example with H/d = 0.041: X1 = 0.7·0.245^0.7, X2 = 0.0018·49^0.45/(0.13·t1).
        {20, 10, 2000, 0.26153, 0.25570, 0.31202, 0.30226, 0.41010},
        // Deep water: e^-17.4 rounds to 0, so t1 is exactly 1 and H = 0.13·t2·V²/g.
        {10, 1000, 1000, 17.33630, 1, 0.10899, 0.10856, 0.14401},
    };
    for (const HeightCase& c : cases) {
        const wind_wave::MeanWave w = wind_wave::meanHeight(c.v, c.d, c.f);
        SCOPED_TRACE(testing::Message() << "V=" << c.v << " d=" << c.d << " F=" << c.f);
        EXPECT_NEAR(w.x1, c.x1, 5e-6);
        EXPECT_NEAR(w.t1, c.t1, 5e-6);
        EXPECT_NEAR(w.x2, c.x2, 5e-6);
        EXPECT_NEAR(w.t2, c.t2, 5e-6);
        EXPECT_NEAR(w.h, c.h, 5e-6);
    }
}

TEST(MeanWaveHeight, ImpossibleInputsFail) {
    EXPECT_THROW(wind_wave::meanHeight(0, 5, 5000), CalcFailure);   // V² divides
    EXPECT_THROW(wind_wave::meanHeight(20, 0, 5000), CalcFailure);  // t1 = 0 divides
    EXPECT_THROW(wind_wave::meanHeight(20, -5, 5000), CalcFailure); // (−)^0.7
}

} // namespace
