// The plane geometry of the section figures: the stretches under the water, the parts of a
// hatch line inside the soil, and segments meeting a label's box. Worked by hand.
#include "flow/wet_parts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace qelvan::wet;

namespace {

using Bed = std::vector<Point>;

void expectBeds(const std::vector<Part>& parts, const std::vector<Bed>& beds) {
    ASSERT_EQ(parts.size(), beds.size());
    for (std::size_t p = 0; p < beds.size(); ++p) {
        ASSERT_EQ(parts[p].bed.size(), beds[p].size()) << "part " << p;
        for (std::size_t k = 0; k < beds[p].size(); ++k) {
            EXPECT_NEAR(parts[p].bed[k].x, beds[p][k].x, 1e-9) << "part " << p << " point " << k;
            EXPECT_NEAR(parts[p].bed[k].y, beds[p][k].y, 1e-9) << "part " << p << " point " << k;
        }
    }
}

} // namespace

TEST(WetParts, StretchesBelowTheLevelBetweenWhereItMeetsTheGround) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::vector<float> x, y;
        double level;
        std::vector<Bed> beds;
    } cases[] = {
        // the worked river: enters 3.99 / 4 of the way down from 105 to 101, leaves 0.51 of
        // the way up from 100.5 to 101.5
        {"one channel",
         {0, 10, 20, 30, 40, 50},
         {105, 101, 100, 100.5f, 101.5f, 106},
         101.01,
         {{{9.975, 101.01}, {10, 101}, {20, 100}, {30, 100.5}, {35.1, 101.01}}}},
        // ground at 3 between two channels stands above the level 2
        {"two channels",
         {0, 10, 20, 30, 40},
         {4, 0, 3, 1, 4},
         2,
         {{{5, 2}, {10, 0}, {10 + 20.0 / 3, 2}}, {{25, 2}, {30, 1}, {30 + 10.0 / 3, 2}}}},
        // both ends below the level: walls there, no crossing
        {"walls at the ends", {0, 10, 20}, {1, 0, 1}, 2, {{{0, 1}, {10, 0}, {20, 1}}}},
        // a point just at the level parts the water in two
        {"touching point",
         {0, 10, 20, 30, 40},
         {2, 0, 2, 0, 2},
         2,
         {{{0, 2}, {10, 0}, {20, 2}}, {{20, 2}, {30, 0}, {40, 2}}}},
        // only the start below the level
        {"wall at the start", {0, 10}, {0, 4}, 1, {{{0, 0}, {2.5, 1}}}},
        {"level below the bed", {0, 10, 20}, {2, 1, 2}, 0.5, {}},
        {"level on a flat bed", {0, 10, 20, 30}, {2, 1, 1, 2}, 1, {}},
        {"level not a number", {0, 10, 20}, {2, 1, 2}, std::nan(""), {}},
        {"one point", {5}, {0}, 1, {}},
        // a point that is not finite is dry and cuts no crossing; a lone wet point is no
        // stretch
        {"infinite point", {0, 10, 20, 30}, {0, 0, inf, 0}, 1, {{{0, 0}, {10, 0}}}},
        // y given with fewer values than x: the points that have both
        {"short y", {0, 10, 20, 30}, {2, 0, 2}, 1, {{{5, 1}, {10, 0}, {15, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectBeds(wetParts(c.x, c.y, c.level), c.beds);
    }
}

TEST(WetParts, SpansOfALineInsideAPolygon) {
    const Bed square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // a U: two prongs 10 wide with a 10-wide gap above y = 5
    const Bed u{{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}};
    const Bed triangle{{0, 0}, {10, 10}, {20, 0}};
    using Spans = std::vector<std::pair<double, double>>;
    const struct {
        const char* name;
        Bed polygon;
        Point origin, direction;
        Spans spans;
    } cases[] = {
        {"across the square", square, {-5, 5}, {1, 0}, {{5, 15}}},
        {"scaled direction", square, {-5, 5}, {2, 0}, {{2.5, 7.5}}},
        {"through both prongs", u, {0, 8}, {1, 0}, {{0, 10}, {20, 30}}},
        {"below the gap", u, {0, 2}, {1, 0}, {{0, 30}}},
        // the diagonal runs from corner to corner
        {"corner to corner", square, {0, 0}, {1, 1}, {{0, 10}}},
        // a line that only touches the apex has nothing inside
        {"touching the apex", triangle, {0, 10}, {1, 0}, {}},
        {"outside", square, {0, 20}, {1, 0}, {}},
        {"no direction", square, {5, 5}, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Spans got = insideSpans(c.polygon, c.origin, c.direction);
        ASSERT_EQ(got.size(), c.spans.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].first, c.spans[k].first, 1e-12);
            EXPECT_NEAR(got[k].second, c.spans[k].second, 1e-12);
        }
    }
}

TEST(WetParts, SegmentsMeetingABox) {
    // the box [0, 10] × [0, 10]
    const struct {
        const char* name;
        Point a, b;
        bool meets;
    } cases[] = {
        {"inside", {2, 2}, {3, 3}, true},
        {"through", {-5, 5}, {15, 5}, true},
        {"on an edge", {10, -5}, {10, 15}, true},
        {"cutting a corner", {-5, 6}, {6, -5}, true},
        {"passing a corner", {-5, 4}, {4, -5}, false},
        {"beside", {11, 0}, {11, 10}, false},
        {"ending short", {-5, 5}, {-1, 5}, false},
        {"far", {20, 20}, {30, 30}, false},
        {"not finite", {5, 5}, {std::nan(""), 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(meetsBox(c.a, c.b, 0, 0, 10, 10), c.meets) << c.name;
}
