/*
 * Tests the wave run-up calculation piece by piece and as a whole: the input checks, the
 * coefficient tables for Kv, R0 and Kp, the wave-length iteration, and compute on the worked
 * example and other slopes. A Stored object carries Kv, Kp and R0 from one compute to the next, so
 * R0 survives slopes with no table value and coefficients stored before a failure stay. A last
 * test feeds a NaN slope through a Calculation and expects runupGroup to fail before anything is
 * shown.
 */
#include "bridge/core/wave_runup.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using qelvan::CalcFailure;
namespace wr = qelvan::wave_runup;

// Inputs in brace order: V 20, d 5, F 5000, wind cosine 1, slope m, K△ 0.8, overtopping.
wr::Inputs workedExample(double slope = 3, bool overtopping = false) {
    return {20, 5, 5000, 1, slope, 0.8, overtopping};
}

// Zero V or F and negative d or m give BadInput; m above 5 gives SlopeTooGentle, but a bad input
// is reported first.
TEST(WaveRunupChecks, InputTests) {
    struct Case {
        double v, d, f, m;
        wr::Check expected;
    };
    const Case cases[] = {
        {20, 5, 5000, 3, wr::Check::Ok},           {0, 5, 5000, 3, wr::Check::BadInput},
        {20, -1, 5000, 3, wr::Check::BadInput},    {20, 5, 0, 3, wr::Check::BadInput},
        {20, 5, 5000, -0.01, wr::Check::BadInput}, {20, 5, 5000, 0, wr::Check::Ok},
        {20, 5, 5000, 5, wr::Check::Ok},           {20, 5, 5000, 5.01, wr::Check::SlopeTooGentle},
        {-20, 5, 5000, 6, wr::Check::BadInput}, // the input test comes first
    };
    for (const Case& c : cases)
        EXPECT_EQ(wr::checkInputs(c.v, c.d, c.f, c.m), c.expected)
            << c.v << " " << c.d << " " << c.f << " " << c.m;
}

// Between table points Kv is interpolated, e.g. x = 4.5 gives 1.29, midway between 1.28 at 4 and
// 1.3 at 5; it is 1 up to x = 1 and 1.3 from 5 on.
TEST(WaveRunupCoefficients, VelocityCoefficientPieces) {
    struct Case {
        double x, kv;
    };
    const Case cases[] = {
        {0.5, 1},      {1, 1},      {1.25, 1.01}, {1.5, 1.02}, {1.75, 1.05},  {2, 1.08},
        {2.25, 1.12},  {2.5, 1.16}, {2.75, 1.19}, {3, 1.22},   {3.25, 1.235}, {3.5, 1.25},
        {3.75, 1.265}, {4, 1.28},   {4.5, 1.29},  {5, 1.3},    {7, 1.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(wr::velocityCoefficient(c.x), c.kv, 1e-12) << "x = " << c.x;
}

// previous is returned only past m = 1.25; inside the table it is ignored, as the 9 in those cases
// shows, and 0.25 lands midway between 1.24 and 1.45.
TEST(WaveRunupCoefficients, SlopeCoefficientUpTo1to1point25) {
    struct Case {
        double m;
        float previous, r0;
    };
    const Case cases[] = {
        {0, 9, 1.24f},
        {0.25, 9, 1.345f},
        {0.5, 9, 1.45f},
        {0.75, 9, 1.825f},
        {1, 9, 2.2f},
        {1.125, 9, 2.35f},
        {1.25, 9, 2.5f},
        // Beyond 1.25 the table has no value: the previous one stays.
        {1.26, 2.2f, 2.2f},
        {3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(wr::slopeCoefficient(c.m, c.previous), c.r0) << "m = " << c.m;
}

TEST(WaveRunupCoefficients, RunupCoefficientClassesIncludeTheirEnds) {
    struct Case {
        float h;
        double notAllowed, allowed;
    };
    const Case cases[] = {
        {0.05f, 2.07, 1.54}, {std::nextafter(0.1f, 0.0f), 2.07, 1.54},
        {0.1f, 1.94, 1.48},  {0.2f, 1.94, 1.48},
        {0.3f, 1.94, 1.48},  {std::nextafter(0.3f, 1.0f), 1.76, 1.40},
        {0.5f, 1.76, 1.40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wr::runupCoefficient(c.h, false), c.notAllowed) << "h = " << c.h;
        EXPECT_EQ(wr::runupCoefficient(c.h, true), c.allowed) << "h = " << c.h;
    }
}

TEST(WaveLength, StartsFromTheRoundedDeepWaterLength) {
    // g T² / 2π: T = 1 gives 1.5597; T = 3.2641 gives 16.618; T = 0.05 gives 0.0039,
    // which rounds to 0 and starts from 0.01 instead.
    EXPECT_DOUBLE_EQ(wr::startLength(1), 1.56);
    EXPECT_DOUBLE_EQ(wr::startLength(3.2641), 16.62);
    EXPECT_DOUBLE_EQ(wr::startLength(0.05), 0.01);
}

TEST(WaveLength, WorkedExampleSettlesAndRepeats) {
    const wr::WaveLength first = wr::waveLength(3.26410, 5);
    EXPECT_DOUBLE_EQ(first.start, 16.62);
    EXPECT_NEAR(first.settled, 15.979, 1e-6);
    EXPECT_NEAR(first.last, 15.979, 1e-6);
    // A second call gives identical results and step count, so waveLength keeps no state between
    // calls.
    const wr::WaveLength again = wr::waveLength(3.26410, 5);
    EXPECT_EQ(again.settled, first.settled);
    EXPECT_EQ(again.last, first.last);
    EXPECT_EQ(again.steps, first.steps);
}

TEST(WaveRunup, WorkedExample) {
    wr::Stored stored;
    const wr::Result r = wr::compute(workedExample(), stored);
    EXPECT_NEAR(r.meanHeight, 0.54041, 5e-6);
    EXPECT_NEAR(r.period, 3.2641, 5e-5);
    EXPECT_NEAR(r.setup, 0.0733945, 5e-8); // 3.6e-6·400·5000/(19.62·5)
    EXPECT_NEAR(r.froude, 2.8571, 5e-5);
    // Kv interpolates the Froude number 2.8571 between 2.75 (1.19) and 3 (1.22): 1.19 +
    // 0.1071/0.25·0.03 = 1.202857.
    EXPECT_NEAR(r.kvExact, 1.20286, 5e-6);
    EXPECT_NEAR(r.runup, 1.7348, 5e-5);
    EXPECT_EQ(r.lengthText, "15.98");
    EXPECT_EQ(r.setupText, "0.073");
    EXPECT_EQ(r.runupText, "1.73");
    EXPECT_EQ(r.detail, "风壅水面高度e=0.073m\r\n波浪爬高Rp=1.73m\r\nKv=1.2\r\nKp=1.94\r\n"
                        "波长L=15.98\r\nR0=0\r\nH平均=0.54m\r\nk=0.8");
    // The stored Kv is rounded to 1.2, while kvExact keeps every digit.
    EXPECT_EQ(stored.kv, 1.2);
    // H/d = 0.54041/5 = 0.108 falls in the 0.1 to 0.3 class, which without overtopping gives Kp =
    // 1.94.
    EXPECT_EQ(stored.kp, 1.94);
    // Slope 3 is past the R0 table and a fresh Stored has nothing to carry, so R0 stays 0.
    EXPECT_EQ(stored.r0, 0.0f);
}

TEST(WaveRunup, RunupBySlope) {
    // Worked example with other slopes. K△·Kv·Kp = 0.8·1.202857·1.94 = 1.866834,
    // √(H·L) = √(0.540410·15.979) = 2.938635.
    struct Case {
        double m;
        bool overtopping;
        const char* runup;
        float r0;
    };
    const Case cases[] = {
        {3, false, "1.73", 0},       // 1.866834·2.938635/√10
        {1, true, "1.69", 2.2f},     // 0.8·1.202857·1.48·2.2·0.540410 = 1.6932
        {0, false, "1.25", 1.24f},   // 1.866834·1.24·0.540410 = 1.2510
        {1.25, false, "2.52", 2.5f}, // 1.866834·2.5·0.540410 = 2.5222, both tests agree
        // Between 1.25 and 1.5 the two are blended: B = 2.522160,
        // A = 1.866834·2.938635/√2.890625 = 3.226677, Rp = B + 0.5·(A − B) = 2.874419.
        {1.375, false, "2.87", 0},
        {1.5, false, "3.04", 0}, // A = 1.866834·2.938635/√3.25 = 3.043079
        {5, false, "1.08", 0},   // 1.866834·2.938635/√26 = 1.075886
    };
    for (const Case& c : cases) {
        // A fresh Stored per case, so no R0 carries over from the previous slope.
        wr::Stored stored;
        const wr::Result r = wr::compute(workedExample(c.m, c.overtopping), stored);
        EXPECT_EQ(r.runupText, c.runup) << "m = " << c.m;
        EXPECT_EQ(stored.r0, c.r0) << "m = " << c.m;
    }
}

TEST(WaveRunup, SlopeCoefficientCarriesOverBeyond1to1point25) {
    wr::Stored stored;
    wr::compute(workedExample(1), stored);
    EXPECT_EQ(stored.r0, 2.2f);
    const wr::Result r = wr::compute(workedExample(3), stored);
    // m = 3 has no table value, so R0 keeps the 2.2 from m = 1 and the detail reports it.
    EXPECT_EQ(stored.r0, 2.2f);
    EXPECT_NE(r.detail.find("R0=2.2\r\n"), std::string::npos);
}

TEST(WaveRunup, FailureInTheRunupKeepsTheCoefficientsAlreadyStored) {
    wr::Stored stored;
    wr::Inputs in = workedExample(1);
    in.roughness = 1e308; // K△·Kv overflows
    // The throw comes after Kv and Kp were stored, so the failing run still leaves them.
    EXPECT_THROW(wr::compute(in, stored), CalcFailure);
    ASSERT_TRUE(stored.kv && stored.kp);
    EXPECT_NEAR(*stored.kv, 1.20286, 5e-6); // not yet rounded
    EXPECT_EQ(*stored.kp, 1.94);
    EXPECT_EQ(stored.r0, 2.2f);
}

TEST(WaveRunup, WindAcrossTheLeveeGivesNoSetup) {
    wr::Stored stored;
    wr::Inputs in = workedExample();
    // A wind across the levee gives a setup of 0.000 at three decimals; windCosine(60) is checked
    // with a tolerance rather than for exactly 0.5.
    in.cosine = wr::windCosine(90);
    EXPECT_EQ(wr::compute(in, stored).setupText, "0.000");
    EXPECT_DOUBLE_EQ(wr::windCosine(0), 1);
    EXPECT_NEAR(wr::windCosine(60), 0.5, 1e-14);
}

} // namespace

namespace qelvan {
namespace {

// The slope tests (m < 0, m > 5) let a NaN slope through, and then no run-up piece applied:
// the window showed 波浪爬高Rp=0.00 with the other results. Reading it is a failure now.
TEST(WaveRunupGroup, ASlopeThatIsNotANumberShowsNothing) {
    WorkingValues kept = wave_runup::workingValues();
    std::vector<std::string> shown;
    // The callback records each name the calculation shows, so an empty list means nothing was
    // shown.
    Calculation c(kept, [&](std::string_view name, const Value&) { shown.emplace_back(name); });
    // Values line up with names by index: β 0, V 20, d 5, F 2000, m NaN, K△ 1, 越浪 0.
    const double inputs[] = {0, 20, 5, 2000, std::numeric_limits<double>::quiet_NaN(), 1, 0};
    const char* names[] = {"β", "V", "d", "F", "m", "K△", "越浪"};
    for (int k = 0; k < 7; ++k)
        c.input(names[k], inputs[k], false);
    EXPECT_THROW(wave_runup::runupGroup(c), CalcFailure);
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace qelvan
