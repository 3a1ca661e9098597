#include "common/core/failure.h"
#include "flow/core/trapezoid.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace qelvan;
using trapezoid::Channel;
using trapezoid::Step;

namespace {

Step solve(const Channel& c) {
    const flow::Searched<Step> found = trapezoid::search(c);
    EXPECT_EQ(found.end, flow::SearchEnd::Reached);
    return found.last.value_or(Step{});
}

} // namespace

TEST(TrapezoidSearch, StopsAtTheFirstDepthWhoseDischargeReachesQ) {
    struct Case {
        Channel channel;
        long step;    // index of the depth the search stops at (h = 0 is step 0)
        double width; // water-surface width there, m
    };
    const Case cases[] = {
        {{10, 0.025, 0.001, 5, 1.5, 0}, 12389, 5 + 2 * 1.2389 * 1.5},
        {{100, 0.025, 0.001, 10, 2, 0}, 30323, 10 + 2 * 3.0323 * 2},
        // the top width limited to 20 m: the water stands between vertical walls
        {{100, 0.025, 0.001, 10, 2, 20}, 30028, 20},
        // a limit the surface never reaches changes nothing
        {{100, 0.025, 0.001, 10, 2, 30}, 30323, 10 + 2 * 3.0323 * 2},
    };
    for (const Case& c : cases) {
        const Step s = solve(c.channel);
        EXPECT_EQ(std::lround(s.h / 0.0001), c.step) << c.channel.q << " " << c.channel.limit;
        EXPECT_NEAR(s.geometry.width, c.width, 1e-9);
        EXPECT_GE(s.d, 0);
        // one step lower the discharge falls short
        const trapezoid::Wetted below = trapezoid::geometry(c.channel, s.h - 0.0001);
        const double r = below.area / below.wetted;
        const double qm =
            below.area / c.channel.n * std::pow(r, 2.0 / 3.0) * std::pow(c.channel.i, 0.5);
        EXPECT_LT(qm, c.channel.q);
    }
}

TEST(TrapezoidGeometry, TrapezoidBelowTheBankTopAndWallsAbove) {
    // b = 10, m = 2, B = 20: the bank top is at H0 = 2.5 m
    const Channel c{0, 0.025, 0.001, 10, 2, 20};
    trapezoid::Wetted s = trapezoid::geometry(c, 2.0);
    EXPECT_DOUBLE_EQ(s.area, 2 * 2 * 2 + 2 * 10.0);
    EXPECT_DOUBLE_EQ(s.wetted, 10 + 2 * std::sqrt(4 * 4 + 4.0));
    EXPECT_DOUBLE_EQ(s.width, 18);
    s = trapezoid::geometry(c, 3.0);
    EXPECT_DOUBLE_EQ(s.area, 2 * 6.25 + 10 * 2.5 + 20 * 0.5);
    EXPECT_DOUBLE_EQ(s.wetted, 10 + 2 * std::sqrt(4 * 6.25 + 6.25) + 2 * 0.5);
    EXPECT_DOUBLE_EQ(s.width, 20);
    // exactly at the bank top both forms agree; the trapezoid is used
    s = trapezoid::geometry(c, 2.5);
    EXPECT_DOUBLE_EQ(s.area, 2.5 * 2 * 2.5 + 2.5 * 10);
    EXPECT_DOUBLE_EQ(s.width, 20);
}

TEST(TrapezoidSearch, FailingArithmeticStopsAtTheFailingStep) {
    const Channel failing[] = {
        {10, 0, 0.001, 5, 1.5, 0},      // n = 0: 0/0 at h = 0
        {10, 0.025, 0.001, 0, 1.5, 0},  // b = 0: R = 0/0 at h = 0
        {10, 0.025, -0.001, 5, 1.5, 0}, // negative slope under the root
        {10, 0.025, 0.001, 5, 0, 3},    // m = 0 with a limit below b: H0 divides by zero
    };
    for (const Channel& c : failing) {
        const flow::Searched<Step> found = trapezoid::search(c);
        EXPECT_EQ(found.end, flow::SearchEnd::Failed) << c.n << c.b;
        EXPECT_FALSE(found.last); // the first step failed: no step completed
    }
}

TEST(TrapezoidSearch, ADischargeNeverReachedRunsToTheEnd) {
    const flow::Searched<Step> found = trapezoid::search({1e12, 0.025, 0.001, 5, 1.5, 0});
    EXPECT_EQ(found.end, flow::SearchEnd::Exhausted);
    ASSERT_TRUE(found.last);
    // the last step taken is the last counter value not above 1000 m
    EXPECT_LE(found.last->h, 1000);
    EXPECT_GT(found.last->h + 0.0001, 1000);
    EXPECT_EQ(found.steps, 10000001);
    EXPECT_LT(found.last->d, 0);
}
