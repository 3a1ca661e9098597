#include "flow/core/axis_ticks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using qelvan::plot::ticks;

namespace {
std::vector<std::string> labels(double low, double high, int most) {
    std::vector<std::string> out;
    for (const auto& t : ticks(low, high, most))
        out.push_back(t.label);
    return out;
}
} // namespace

TEST(AxisTicks, RoundValuesWithTheDecimalsTheirSpacingNeeds) {
    const struct {
        double low, high;
        int most;
        std::vector<std::string> labels;
    } cases[] = {
        // the worked section's offsets with their margins: 11 m / 6 → spacing 10
        {-5, 55, 6, {"0", "10", "20", "30", "40", "50"}},
        // its elevations: 7.2 m / 8 = 0.9 → spacing 1
        {99.4, 106.6, 8, {"100", "101", "102", "103", "104", "105", "106"}},
        {95.5, 106.5, 8, {"96", "98", "100", "102", "104", "106"}},
        // ends on ticks count; 0.2 needs one decimal
        {0, 1, 5, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // zero carries no minus sign
        {-0.35, 0.35, 7, {"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3"}},
        {0, 577.68, 4, {"0", "200", "400"}},
        {1000.004, 1000.016, 3, {"1000.005", "1000.010", "1000.015"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labels(c.low, c.high, c.most), c.labels) << c.low << " " << c.high;
}

TEST(AxisTicks, NoTicksWithoutARange) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [low, high] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {nan, 1.0}, {0.0, inf}})
        EXPECT_TRUE(ticks(low, high, 5).empty()) << low << " " << high;
    // the count stays bounded however large the range
    EXPECT_LE(ticks(-1e300, 1e300, 5).size(), 7u);
}
