// The bounded search of the natural-section window gives the step of the scan of every step:
// the same counter, bit for bit, the same geometry, discharge and end.
#include "common/core/failure.h"
#include "drawn_sections.h"
#include "flow/core/depth_counter.h"
#include "flow/core/natural_section.h"
#include "same_search.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace qelvan;
using natural::Flow;
using natural::Step;
using section::SectionData;

namespace {

void expectSameSearch(const SectionData& s, const Flow& f) {
    testing_support::expectSameSearch(
        natural::search(s, f, flow::Scan::Bounded), natural::search(s, f, flow::Scan::EveryStep),
        [](const Step& a, const Step& b) {
            testing_support::expectSameBits({{"h", a.h, b.h},
                                             {"Z", a.z, b.z},
                                             {"A", a.area, b.area},
                                             {"χ", a.wetted, b.wetted},
                                             {"B", a.width, b.width},
                                             {"R", a.radius, b.radius},
                                             {"Rx", a.rx, b.rx},
                                             {"Qm", a.qm, b.qm},
                                             {"Qm − Q", a.excess, b.excess}});
        });
}

SectionData points(std::vector<float> x, std::vector<float> y) {
    SectionData s;
    s.x = std::move(x);
    s.y = std::move(y);
    return s;
}

std::string described(const SectionData& s, const Flow& f) {
    std::ostringstream out;
    out.precision(17);
    out << "Q " << f.q << " n " << f.n << " i " << f.i << " points";
    for (std::size_t k = 0; k < s.x.size(); ++k)
        out << " (" << s.x[k] << ", " << s.y[k] << ")";
    return out.str();
}

} // namespace

TEST(NaturalBoundedSearch, WorkedExampleAndDeepRivers) {
    const SectionData river = points({0, 10, 20, 30, 40, 50}, {105, 101, 100, 100.5f, 101.5f, 106});
    // a main channel 40 m wide and 4 m deep with floodplains 300 m wide on either side
    const SectionData compound = points({0, 10, 300, 310, 330, 350, 360, 650, 660},
                                        {112, 106, 105.8f, 104.9f, 101, 101.2f, 105, 105, 112});
    const struct {
        const SectionData& section;
        Flow flow;
    } cases[] = {
        {river, {10, 0.03f, 0.001}},       // the worked example: 1.0105 m
        {river, {100, 0.03f, 0.001}},      // above the left end: a wall
        {compound, {180, 0.03f, 0.0005}},  // just below the floodplains
        {compound, {900, 0.035f, 0.0005}}, // over them
        // never reached: 1000 m, ten million steps (a point between walls: cheap steps)
        {points({5}, {0}), {1e12, 0.03f, 0.001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(described(c.section, c.flow));
        expectSameSearch(c.section, c.flow);
    }
}

TEST(NaturalBoundedSearch, ABedAbove32768mFailsWhereTheScanFails) {
    // At 50 km a single-precision elevation is a multiple of 2^-8 m, and CSng(Y(g−1) + Y(g))
    // of 2^-7 m: the walk takes the mean of a segment under water at both ends up to 4 mm
    // off, more than the water's depth over the bed in the first millimetres, and its area
    // there falls below −0.001 m² (−0.0034 m² at h = 2 mm), whose R has no power.
    const SectionData s = points({26.6f, 62, 92}, {50001.73f, 50001.69f, 50002.82f});
    const Flow f{42, 0.03f, 0.001};
    const flow::Searched<Step> every = natural::search(s, f, flow::Scan::EveryStep);
    EXPECT_EQ(every.end, flow::SearchEnd::Failed);
    EXPECT_LT(every.counter, 0.0021);
    expectSameSearch(s, f);
}

TEST(NaturalBoundedSearch, DrawnSectionsGiveTheStepOfTheScan) {
    testing_support::SectionDraw draw(20240611);
    for (int trial = 0; trial < 3000 && !HasFailure(); ++trial) {
        const testing_support::DrawnSection d = draw.next();
        SectionData s = points(d.x, d.y);
        const float zb = section::bedLevel(s);
        flow::DepthCounter counter(0.001, flow::depthStep);
        // now and then points exactly at levels the search visits, to single precision
        if (draw.chance(0.25)) {
            for (int k = draw.integer(1, 3); k > 0; --k)
                s.y[draw.integer(0, int(s.y.size()) - 1)] =
                    float(zb + counter.at(draw.integer(0, 3000)));
        }
        const Flow probe{0, float(draw.uniform(0.01, 0.06)), draw.uniform(1e-5, 0.02)};
        natural::SectionWalk walk(s);
        const auto discharge = [&](long k) {
            return natural::levelAt(walk, probe.n, probe.i, zb, counter.at(k)).qm;
        };
        const Flow f{testing_support::drawnTarget(draw, 3000, discharge), probe.n, probe.i};
        SCOPED_TRACE(testing::Message()
                     << "trial " << trial << " " << d.shape << ": " << described(s, f));
        expectSameSearch(s, f);
    }
}

namespace {

// Drawn sections changed by `change`, each searched for a drawn target both ways.
template <class Change>
void expectDrawnSearchesAlike(std::uint64_t seed, int trials, Change change) {
    testing_support::SectionDraw draw(seed);
    flow::DepthCounter counter(0.001, flow::depthStep);
    for (int trial = 0; trial < trials && !::testing::Test::HasFailure(); ++trial) {
        testing_support::DrawnSection d = draw.next();
        change(draw, d);
        SectionData s = points(d.x, d.y);
        const float zb = section::bedLevel(s);
        const Flow probe{0, float(draw.uniform(0.01, 0.06)), draw.uniform(1e-5, 0.02)};
        natural::SectionWalk walk(s);
        const auto discharge = [&](long k) {
            try {
                return natural::levelAt(walk, probe.n, probe.i, zb, counter.at(k)).qm;
            } catch (const CalcFailure&) {
                return 1.0; // a level that fails: any discharge will do
            }
        };
        const Flow f{testing_support::drawnTarget(draw, 3000, discharge), probe.n, probe.i};
        SCOPED_TRACE(testing::Message()
                     << "trial " << trial << " " << d.shape << ": " << described(s, f));
        expectSameSearch(s, f);
    }
}

} // namespace

TEST(NaturalBoundedSearch, DrawnSectionsWithOffsetsTurnedBackGiveTheStepOfTheScan) {
    expectDrawnSearchesAlike(
        7, 1500, [](testing_support::SectionDraw& draw, testing_support::DrawnSection& d) {
            draw.turnBack(d, draw.chance(0.5) ? 1 : draw.integer(2, 5));
        });
}

TEST(NaturalBoundedSearch, DrawnSectionsFarUpOrDownGiveTheStepOfTheScan) {
    // up to ±10 000 km, where a single-precision elevation comes in steps of 1 m, and beyond
    expectDrawnSearchesAlike(
        8, 1500, [](testing_support::SectionDraw& draw, testing_support::DrawnSection& d) {
            draw.raise(d, draw.chance(0.8) ? 1e7 : draw.pick<double>({1e9, 1e12, 1e15, 1e18}));
            if (draw.chance(0.3)) draw.turnBack(d, draw.integer(1, 3));
        });
}

TEST(NaturalBoundedSearch, InputsOutsideTheBoundsGiveTheStepOfTheScanToo) {
    const SectionData river = points({0, 10, 20, 30, 40, 50}, {105, 101, 100, 100.5f, 101.5f, 106});
    const struct {
        const char* what;
        SectionData section;
        Flow flow;
    } cases[] = {
        {"n = 0 fails at the first step", river, {10, 0, 0.001}},
        {"a negative slope fails at the first step", river, {10, 0.03f, -0.001}},
        {"a negative roughness", river, {-1e6, -0.03f, 0.001}},
        {"offsets that turn back",
         points({0, 10, 20, 15, 40}, {103, 100.5f, 100, 100.2f, 103}),
         {3, 0.03f, 0.001}},
        {"offsets beyond 1e7 m", points({0, 2e7f, 4e7f}, {10, 0, 10}), {1e6, 0.03f, 0.001}},
        {"offsets beyond 1e18 m", points({0, 2e18f, 4e18f}, {10, 0, 10}), {1e11, 0.03f, 0.001}},
        // levels Zb + h 1.4e14 m apart: every step stands at the bed, 1000 m never reached
        {"a bed at 1e30 m, offsets turning back",
         points({0, 10, 5, 20}, {1.001e30f, 1e30f, 1e30f, 1.001e30f}),
         {1, 0.03f, 0.001}},
        {"a discharge beyond the single range", river, {1e39, 0.03f, 0.001}},
        {"a slope so steep that Qm − Q leaves the single range", river, {1e37, 0.03f, 1e70}},
        {"one point: only the walls", points({5}, {0}), {-1, 0.03f, 0.001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameSearch(c.section, c.flow);
    }
}
