/*
 * Unit tests for the levee scour functions: the non-uniformity η by angle, the depth under
 * parallel flow, and the oblique-flow velocity and depth with and without a floodplain bed.
 * Expected values are hand computations. η and Vj are compared within 1e-12, and the kept depth is
 * compared exactly with a float such as 0.57f. Every refused input is expected as a CalcFailure.
 */
#include "scour/core/levee_scour.h"

#include "common/core/failure.h"

#include <gtest/gtest.h>

namespace qelvan::levee {
namespace {

TEST(LeveeNonUniformity, ByAngleOverEveryBandAndBoundary) {
    struct Case {
        double alpha, eta;
    };
    // η is 1 up to 15°, including negative angles, then rises linearly by band. For example, 17°
    // gives 1 + 2 · 0.05 = 1.1, 24° gives 1.25 + 4 · 0.025 = 1.35, and from 30° on each 5° adds
    // 0.125, up to 3 at 90°.
    const Case cases[] = {
        {-5, 1},     {0, 1},       {10, 1},     {14.99, 1}, {15, 1},     {17, 1.1},
        {20, 1.25},  {20.4, 1.26}, {24, 1.35},  {30, 1.5},  {35, 1.625}, {40, 1.75},
        {45, 1.875}, {50, 2},      {55, 2.125}, {60, 2.25}, {65, 2.375}, {70, 2.5},
        {75, 2.625}, {80, 2.75},   {85, 2.875}, {90, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        EXPECT_NEAR(nonUniformity(c.alpha), c.eta, 1e-12);
    }
}

TEST(LeveeNonUniformity, ContinuousAcrossBandEdges) {
    // The steepest band adds 0.05 per degree, so a continuous η moves by at most 5e-11 over 1e-9°,
    // well within the tolerance.
    for (double edge : {15.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0}) {
        SCOPED_TRACE(edge);
        EXPECT_NEAR(nonUniformity(edge), nonUniformity(edge + 1e-9), 1e-9);
    }
}

TEST(LeveeNonUniformity, AngleAboveNinetyIsAnInputError) {
    // 90° is the last angle accepted; the computation without a floodplain also throws at 91°.
    EXPECT_THROW(nonUniformity(90.0001), CalcFailure);
    EXPECT_THROW(nonUniformity(120), CalcFailure);
    EXPECT_THROW(bedWithoutFloodplain(91, 2, 0.02, 500, 400, 100), CalcFailure);
}

TEST(LeveeParallel, KeptDepthThroughTwoDecimals) {
    struct Case {
        double hp, vcp, vAllow, n;
        float h;
    };
    const Case cases[] = {
        {3, 2, 1, 0.25, 0.57f},  // 3 (2^0.25 − 1) = 0.5676
        {3, 1, 2, 0.25, -0.48f}, // mean velocity below the allowable one: negative
        {1.5, 2, 1, 1, 1.5f},    // 1.5 (2 − 1)
        {3, -2, 1, 1, -9.0f},    // a negative ratio under a whole power is fine
        {3, 1, 1, 0.25, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        // Exact equality holds because h comes back already kept to two decimals in single
        // precision: 3 (2^0.25 − 1) = 0.5676 is kept as 0.57f.
        EXPECT_EQ(parallel(c.hp, c.vcp, c.vAllow, c.n).h, c.h);
    }
}

TEST(LeveeParallel, FailuresOfTheArithmetic) {
    EXPECT_THROW(parallel(3, 2, 0, 0.25), CalcFailure);  // V允 = 0
    EXPECT_THROW(parallel(3, -2, 1, 0.25), CalcFailure); // negative ratio, fractional n
    EXPECT_THROW(parallel(1e300, 2, 1, 1), CalcFailure); // beyond single precision
}

TEST(LeveeFloodplainBed, VelocityAndDepth) {
    struct Case {
        double alpha, m, d, q, b, h1;
        double eta, vj;
        float h;
    };
    const Case cases[] = {
        // Vj = (100/50/2)·2·1.5/2.5 = 1.2; H = 23 tan15° 1.44 / √5 / 9.8 − 0.3 = 0.1050
        {30, 2, 0.01, 100, 50, 2, 1.5, 1.2, 0.1f},
        // Vj = 1.2·1.35·2/2.35 = 1.3787; H = −0.0740
        {24, 1.5, 0.02, 300, 100, 2.5, 1.35, 1.3787234042553191, -0.07f},
        // Vj = 2.5·2·2.25/3.25 = 3.4615; H = 23 tan30° 11.982 / √5 / 9.8 − 1.5 = 5.7610
        {60, 2, 0.05, 200, 40, 2, 2.25, 3.4615384615384617, 5.76f},
        // below 15°: η = 1, Vj = Q/B/H1
        {10, 3, 0.1, 50, 20, 1, 1, 2.5, -2.59f},
        // H = 0.628849 · 1.692² − 0.3 = 1.5003
        {30, 0, 0.01, 14.1, 10, 1, 1.5, 1.692, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        // With α = 10°, below the first band, η = 1 and Vj = 50 / 20 / 1 = 2.5.
        const ObliqueResult r = floodplainBed(c.alpha, c.m, c.d, c.q, c.b, c.h1);
        EXPECT_NEAR(r.eta, c.eta, 1e-12);
        EXPECT_NEAR(r.vj, c.vj, 1e-12);
        EXPECT_EQ(r.h, c.h);
    }
}

TEST(LeveeFloodplainBed, ZeroWidthOrDepthFails) {
    // B = 0 and H1 = 0 are both divisors of Vj = Q / B / H1.
    EXPECT_THROW(floodplainBed(30, 2, 0.01, 100, 0, 2), CalcFailure);
    EXPECT_THROW(floodplainBed(30, 2, 0.01, 100, 50, 0), CalcFailure);
}

TEST(LeveeWithoutFloodplain, VelocityAndDepth) {
    struct Case {
        double alpha, m, d, q, w;
        float wp;
        double vj;
        float h;
    };
    const Case cases[] = {
        // Vj = 500/300; H = 23 tan22.5° 2.7778 / √5 / 9.8 − 0.6 = 0.6076
        {45, 2, 0.02, 500, 400, 100, 1.6666666666666667, 0.61f},
        // Wp enters in single precision: 250.3f = 250.300003...
        {90, 1, 0.05, 1000, 500, 250.3f, 4.004805815865828, 25.12f},
        {30, 0, 0.01, 169.2, 100, 0, 1.692, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        // Wp is a float field, so the case values are passed exactly as single precision holds
        // them.
        const ObliqueResult r = bedWithoutFloodplain(c.alpha, c.m, c.d, c.q, c.w, c.wp);
        EXPECT_NEAR(r.vj, c.vj, 1e-12);
        EXPECT_EQ(r.h, c.h);
    }
    // Vj = Q / (W − Wp), as 500 / (400 − 100) above, so W = Wp divides by zero.
    EXPECT_THROW(bedWithoutFloodplain(45, 2, 0.02, 500, 100, 100), CalcFailure); // W = Wp
}

} // namespace
} // namespace qelvan::levee
