#include "common/core/failure.h"
#include "flow/core/floodplain_geometry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qelvan;
using namespace qelvan::floodplain;

TEST(FloodplainBanks, MatchedBySinglePrecisionEqualityLastMatchWinning) {
    struct Case {
        std::vector<float> x;
        float xt, xc;
        int kt, kc;
        float bc0;
        bool channel; // the offsets bound a main channel
    };
    const Case cases[] = {
        {{0, 12.3f, 20, 30}, float(12.3), 30, 2, 4, 30 - 12.3f, true},
        // two points at 20 m (a vertical bank): the later one is the bank point
        {{0, 10, 20, 20, 30}, 10, 20, 2, 4, 10, true},
        {{0, 10, 20, 30}, 0, 30, 1, 4, 30, true},
        // an offset that matches no point gives no bank point
        {{0, 10, 20, 30}, 11, 30, 0, 4, 19, false},
        {{0, 10, 20, 30}, 10, 31, 2, 0, 21, false},
        // one point for both banks, or the banks the wrong way round
        {{0, 10, 20, 30}, 20, 20, 3, 3, 0, false},
        {{0, 10, 20, 30}, 20, 10, 3, 2, -10, false},
    };
    for (const Case& c : cases) {
        const Banks b = matchBanks(c.x, c.xt, c.xc);
        EXPECT_EQ(b.kt, c.kt) << c.xt;
        EXPECT_EQ(b.kc, c.kc) << c.xc;
        EXPECT_EQ(b.bc0, c.bc0);
        EXPECT_EQ(b.boundChannel(), c.channel) << c.xt << " " << c.xc;
    }
}

TEST(FloodplainBed, LowestPointKeptAsItsSevenDigitText) {
    struct Case {
        std::vector<float> y;
        std::string text;
        double bed;
    };
    const Case cases[] = {
        {{104, 102, 98, 99}, "98", 98},
        // the text reads back as the decimal, not as the single-precision value
        {{103, 101.8f, 102}, "101.8", 101.8},
        // the lowest point last
        {{103, 101, 100.25f}, "100.25", 100.25},
        {{100, 100, 100}, "100", 100},
        // 1000 + 7 · 2^-14 m has the text 1000: the bed number lies 0.43 mm too low
        {{1003, 1000.00042724609375f, 1003}, "1000", 1000},
    };
    for (const Case& c : cases) {
        const Section s(std::vector<float>(c.y.size(), 0), c.y, {});
        EXPECT_EQ(s.bedText(), c.text);
        EXPECT_EQ(s.bed(), c.bed);
    }
}

TEST(FloodplainFailures, SectionThatCannotBeWalked) {
    EXPECT_THROW(Section({}, {}, {}), CalcFailure);
    EXPECT_THROW(Section({0, 1}, {1}, {}), CalcFailure);
    EXPECT_THROW(Section({0, 1, 2}, {2, 1, 2}, {1, 4, 2}), CalcFailure); // bank beyond point 3
}
