#include "bridge/core/wave_under_bridge.h"

#include "common/core/failure.h"

#include <gtest/gtest.h>

namespace {

namespace wave_under_bridge = qelvan::wave_under_bridge;

struct Case {
    double v, d, f;
    const char* mean;
    const char* onePercent;
    const char* underBridge;
};

TEST(WaveUnderBridge, Heights) {
    const Case cases[] = {
        // H = 0.54041, H/d = 0.108: H1 = 2.3 H = 1.243, Hb = 2/3 · 1.243 = 0.828667.
        {20, 5, 5000, "0.540", "1.243", "0.8287"},
        // H = 0.41010, H/d = 0.041: H1 = 2.42 H = 0.99245, Hb = 2/3 · 0.992 = 0.661333.
        {20, 10, 2000, "0.410", "0.992", "0.6613"},
        // H = 0.550659 and this depth make H/d exactly 0.1: the factor 2.3 applies,
        // H1 = 1.26652, Hb = 2/3 · 1.267 = 0.844667.
        {20, 5.5065885095429907, 5000, "0.551", "1.267", "0.8447"},
        // The next depth up leaves H unchanged and H/d just below 0.1: factor 2.42,
        // H1 = 1.33259, Hb = 2/3 · 1.333 = 0.888667.
        {20, 5.5065885095429916, 5000, "0.551", "1.333", "0.8887"},
    };
    for (const Case& c : cases) {
        const wave_under_bridge::Heights h = wave_under_bridge::compute(c.v, c.d, c.f);
        SCOPED_TRACE(testing::Message() << "V=" << c.v << " d=" << c.d << " F=" << c.f);
        EXPECT_EQ(h.meanText, c.mean);
        EXPECT_EQ(h.onePercent, c.onePercent);
        EXPECT_EQ(h.underBridge, c.underBridge);
    }
}

TEST(WaveUnderBridge, ZeroWindOrDepthFails) {
    EXPECT_THROW(wave_under_bridge::compute(0, 5, 5000), qelvan::CalcFailure);
    EXPECT_THROW(wave_under_bridge::compute(20, 0, 5000), qelvan::CalcFailure);
}

} // namespace
