#include "common/core/failure.h"
#include "flow/core/natural_section.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace qelvan;
using natural::Flow;
using natural::SectionWalk;
using natural::Step;
using section::SectionData;

namespace {

SectionData points(std::vector<float> x, std::vector<float> y) {
    SectionData s;
    s.x = std::move(x);
    s.y = std::move(y);
    return s;
}

// A river section with its bed at 100 m, the lowest point third from the left.
const SectionData river = points({0, 10, 20, 30, 40, 50}, {105, 101, 100, 100.5f, 101.5f, 106});

} // namespace

TEST(NaturalSectionSearch, RiverSectionStopsAtTheFirstLevelCarryingQ) {
    const Flow f{10, 0.03f, 0.001};
    const auto found = natural::search(river, f);
    ASSERT_EQ(found.end, flow::SearchEnd::Reached);
    ASSERT_TRUE(found.last);
    const Step& s = *found.last;
    // h = 0.001 + 10095 steps of 0.0001, accumulated
    EXPECT_EQ(found.steps, 10096);
    EXPECT_NEAR(s.h, 1.0105, 1e-9);
    EXPECT_NEAR(s.z, 101.0105, 1e-9);
    EXPECT_DOUBLE_EQ(s.area, 14.014);
    EXPECT_DOUBLE_EQ(s.wetted, 25.222);
    EXPECT_DOUBLE_EQ(s.radius, 0.556);
    EXPECT_DOUBLE_EQ(s.rx, 0.677);
    EXPECT_NEAR(s.width, 25.13125, 1e-5);
    EXPECT_NEAR(s.qm, 10.00068, 1e-5);
    EXPECT_GE(s.excess, 0);

    // one step lower the discharge falls short
    SectionWalk walk(river);
    const Step below = natural::stepAt(walk, f, 100, s.h - 0.0001);
    EXPECT_DOUBLE_EQ(below.area, 14.011);
    EXPECT_LT(below.excess, 0);

    const natural::Shown shown = natural::show(s, f.q, 100);
    EXPECT_EQ(natural::resultText(shown),
              "河底高程100m\r\n过流面积14.01m2\r\n湿周25.22m\r\n"
              "水位101.01m\r\n水深1.01m\r\n流速0.71m/s\r\n水面宽25.13m");
}

TEST(NaturalSectionWalk, WettedGeometryAtALevel) {
    struct Case {
        const char* what;
        SectionData section;
        double z;
        double area, wetted, width;
    };
    const Case cases[] = {
        // a V between end points at 1 m: two walls of 1 m add to χ only
        {"above both ends", points({0, 10, 20}, {1, 0, 1}), 2, 30, 2 * std::sqrt(101.0) + 2, 20},
        // the left wall (1 m), the full left segment, the right one up to x = 16⅔
        {"above the left end", points({0, 10, 20}, {1, 0, 3}), 2, 15 + 20.0 / 3,
         1 + std::sqrt(101.0) + std::sqrt(4 + 400.0 / 9), 10 + 20.0 / 3},
        // two wet triangles 1 m deep either side of a hump at 2 m
        {"dry hump", points({0, 10, 20, 30, 40}, {3, 0, 2, 0, 3}), 1, 25.0 / 3,
         2 * std::sqrt(1 + 100.0 / 9) + 2 * std::sqrt(26.0), 50.0 / 3},
        // a flat stretch exactly at the level is wet: its width and length count
        {"flat at the level", points({0, 10, 20, 30}, {2, 1, 1, 2}), 1, 0, 10, 10},
        {"below the bed", points({0, 10, 20}, {1, 0, 1}), -1, 0, 0, 0},
        // one point: only the walls, which add to χ
        {"one point", points({5}, {0}), 0.5, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SectionWalk walk(c.section);
        const natural::Wetted w = walk.at(c.z);
        EXPECT_NEAR(w.area, c.area, 1e-6) << c.what;
        EXPECT_NEAR(w.wetted, c.wetted, 1e-6) << c.what;
        EXPECT_NEAR(w.width, c.width, 1e-6) << c.what;
        // the walk starts from the points as read every time
        const natural::Wetted again = walk.at(c.z);
        EXPECT_EQ(again.area, w.area) << c.what;
        EXPECT_EQ(again.wetted, w.wetted) << c.what;
    }
}

TEST(NaturalSectionStep, RoundsUpToTheNextThousandth) {
    const struct {
        double x, up;
    } cases[] = {{2, 2.001}, {0, 0.001}, {2.0004, 2.001}, {14.0139, 14.014}, {1.9999, 2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(natural::roundUpThousandth(c.x), c.up) << c.x;

    // A rectangle 4 m wide, 0.5 m deep: A = 2 and χ = 5 exactly, counted as 2.001 and 5.001.
    // R = ⌊400.12 + 1⌋/1000 = 0.401, Rx = 0.401^(2/3) = 0.54379 → 0.544,
    // Qm = √0.001 · 0.544 · 2.001 / 0.03 = 1.147426.
    SectionWalk walk(points({0, 0, 4, 4}, {5, 0, 0, 5}));
    const Step s = natural::stepAt(walk, {10, 0.03f, 0.001}, 0, 0.5);
    EXPECT_DOUBLE_EQ(s.area, 2.001);
    EXPECT_DOUBLE_EQ(s.wetted, 5.001);
    EXPECT_DOUBLE_EQ(s.width, 4);
    EXPECT_DOUBLE_EQ(s.radius, 0.401);
    EXPECT_DOUBLE_EQ(s.rx, 0.544);
    EXPECT_NEAR(s.qm, 1.1474261, 1e-7);
    EXPECT_LT(s.excess, 0);
}

TEST(NaturalSectionSearch, FailingArithmeticEndsAtTheFirstStep) {
    const Flow failing[] = {
        {10, 0, 0.001},      // n = 0: A / n
        {10, 0.03f, -0.001}, // the root of a negative slope
    };
    for (const Flow& f : failing) {
        const auto found = natural::search(river, f);
        EXPECT_EQ(found.end, flow::SearchEnd::Failed) << f.n << " " << f.i;
        EXPECT_FALSE(found.last);
        EXPECT_EQ(found.steps, 0);
    }
}

TEST(NaturalSectionShow, BedLevelKeptToTwoDecimalsInSinglePrecision) {
    const Step s = [] {
        Step st;
        st.area = 2.5;
        return st;
    }();
    const struct {
        float bed, shown;
    } cases[] = {{100, 100}, {12.3f, 12.3f}, {12.345f, 12.35f}, {-0.004f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(natural::show(s, 1, c.bed).bed, c.shown) << c.bed;
    // a velocity over no area fails
    EXPECT_THROW(natural::show(Step{}, 1, 0), CalcFailure);
}

TEST(NaturalSectionSearch, ADischargeNeverReachedRunsTo1000m) {
    const auto found = natural::search(river, {1e12, 0.03f, 0.001});
    EXPECT_EQ(found.end, flow::SearchEnd::Exhausted);
    ASSERT_TRUE(found.last);
    // the last step is the last counter value not above 1000 m
    EXPECT_GT(found.last->h, 1000 - 0.0001);
    EXPECT_LE(found.last->h, 1000);
    EXPECT_LT(found.last->excess, 0);
}
