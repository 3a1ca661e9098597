// The passes of the natural-section searches over a section stay within the bounds that
// the bounded searches take from the section's exact geometry, at every level of a range:
// the allowances for their roundings are large enough, on sections drawn to strain them
// (offsets of 250 km, levels a hair from points, nearly flat beds, flat floodplains).
#include "common/core/failure.h"
#include "drawn_sections.h"
#include "flow/core/depth_counter.h"
#include "flow/core/floodplain_bounds.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/natural_section.h"

#include <gtest/gtest.h>

#include <random>

using namespace qelvan;

namespace {

// A short range of levels above `base`: the counters `first` … `first + length`.
struct Levels {
    double base;
    long first, length;
};

// Levels around step `at` (−1: anywhere), where a point may have been placed.
Levels drawLevels(testing_support::SectionDraw& draw, double base, long at) {
    if (at >= 0 && draw.chance(0.7))
        return {base, std::max(0L, at - draw.integer(0, 2)), draw.pick<long>({0, 1, 2, 7})};
    return {base, draw.integer(0, 3000), draw.pick<long>({0, 0, 1, 7, 60})};
}

std::string described(const testing_support::DrawnSection& d) {
    std::ostringstream out;
    out.precision(9);
    out << d.shape << " banks " << d.kt << ", " << d.kc << ":";
    for (std::size_t k = 0; k < d.x.size(); ++k)
        out << " (" << d.x[k] << ", " << d.y[k] << ")";
    return out.str();
}

} // namespace

TEST(GeometryAllowances, NaturalWalkWithinItsBounds) {
    testing_support::SectionDraw draw(77);
    flow::DepthCounter counter(0.001, flow::depthStep);
    for (int trial = 0; trial < 20000 && !HasFailure(); ++trial) {
        testing_support::DrawnSection d = draw.next();
        section::SectionData s;
        s.x = d.x;
        s.y = d.y;
        const float zb = section::bedLevel(s);
        long at = -1; // a point at the level of step `at`, to single precision
        if (draw.chance(0.3)) {
            at = draw.integer(0, 3000);
            s.y[draw.integer(0, int(s.y.size()) - 1)] = float(zb + counter.at(at));
        }
        const flow::SectionBounds exact(s.x, s.y);
        natural::SectionWalk walk(s);
        const Levels l = drawLevels(draw, zb, at);
        const natural::WettedRange r = natural::wettedRange(
            exact, l.base + counter.at(l.first), l.base + counter.at(l.first + l.length));
        for (long k = l.first; k <= l.first + l.length; ++k) {
            const natural::Wetted w = walk.at(l.base + counter.at(k));
            EXPECT_LE(w.area, r.areaAbove)
                << "trial " << trial << " level " << k << " " << described(d);
            EXPECT_GE(w.wetted, r.wettedBelow)
                << "trial " << trial << " level " << k << " " << described(d);
        }
    }
}

TEST(GeometryAllowances, FloodplainPassesWithinTheirBounds) {
    testing_support::SectionDraw draw(78);
    flow::DepthCounter counter(flow::depthStep, flow::depthStep);
    const floodplain::Reach reach{0.001f, 0.025, 0.035f};
    for (int trial = 0; trial < 20000 && !HasFailure(); ++trial) {
        testing_support::DrawnSection d = draw.next();
        if (!(d.kt > 0 && d.kt < d.kc)) continue;
        floodplain::Section s(d.x, d.y, {d.kt, d.kc, float(double(d.x[d.kc - 1]) - d.x[d.kt - 1])});
        long at = -1; // a point at the level of step `at`, to single precision
        if (draw.chance(0.3)) {
            at = draw.integer(0, 3000);
            d.y[draw.integer(0, int(d.y.size()) - 1)] = float(s.bed() + counter.at(at));
            s = floodplain::Section(d.x, d.y, s.banks());
        }
        const flow::SectionBounds exact(d.x, d.y, d.kt, d.kc);
        const Levels l = drawLevels(draw, s.bed(), at);
        const floodplain::FlowRange r = floodplain::flowRange(
            exact, l.base + counter.at(l.first), l.base + counter.at(l.first + l.length));
        for (long k = l.first; k <= l.first + l.length; ++k) {
            floodplain::Flow f;
            const auto where = [&] {
                return testing::Message()
                       << "trial " << trial << " level " << k << " " << described(d);
            };
            try {
                s.flowAt(l.base + counter.at(k), reach, f);
            } catch (const CalcFailure&) {
                EXPECT_TRUE(r.mayFail) << where(); // a level that fails is foreseen
                continue;
            }
            if (r.dry) {
                EXPECT_EQ(f.a, 0) << where();
            }
            EXPECT_LE(f.a, r.areaAbove) << where();
            EXPECT_GE(f.chi, r.wettedBelow) << where();
            EXPECT_GE(f.chit, r.floodplain.below) << where();
            EXPECT_LE(f.chit, r.floodplain.above) << where();
            EXPECT_GE(f.chic, r.channel.below) << where();
            EXPECT_LE(f.chic, r.channel.above) << where();
        }
    }
}

namespace {

// Drawn sections changed by `change`, the walk and the passes at short ranges of levels.
enum class Kind { Natural, Floodplain };
template <class Change> void expectWithinBounds(Kind kind, std::uint64_t seed, Change change) {
    testing_support::SectionDraw draw(seed);
    for (int trial = 0; trial < 20000 && !::testing::Test::HasFailure(); ++trial) {
        testing_support::DrawnSection d = draw.next();
        change(draw, d);
        if (!flow::SectionBounds::suits(d.x, d.y)) continue;
        if (kind == Kind::Natural) {
            section::SectionData s;
            s.x = d.x;
            s.y = d.y;
            const float zb = section::bedLevel(s);
            flow::DepthCounter counter(0.001, flow::depthStep);
            const flow::SectionBounds exact(s.x, s.y);
            natural::SectionWalk walk(s);
            const Levels l = drawLevels(draw, zb, -1);
            const natural::WettedRange r = natural::wettedRange(
                exact, l.base + counter.at(l.first), l.base + counter.at(l.first + l.length));
            for (long k = l.first; k <= l.first + l.length; ++k) {
                const natural::Wetted w = walk.at(l.base + counter.at(k));
                const auto where = [&] {
                    return testing::Message()
                           << "trial " << trial << " level " << k << " " << described(d);
                };
                EXPECT_LE(w.area, r.areaAbove) << where();
                EXPECT_GE(w.area, r.areaBelow) << where();
                EXPECT_GE(w.wetted, r.wettedBelow) << where();
            }
            continue;
        }
        if (!(d.kt > 0 && d.kt < d.kc)) continue;
        const floodplain::Banks banks{d.kt, d.kc, float(double(d.x[d.kc - 1]) - d.x[d.kt - 1])};
        floodplain::Section s(d.x, d.y, banks);
        flow::DepthCounter counter(flow::depthStep, flow::depthStep);
        const floodplain::Reach reach{0.001f, 0.025, 0.035f};
        const flow::SectionBounds exact(d.x, d.y, d.kt, d.kc);
        const Levels l = drawLevels(draw, s.bed(), -1);
        const floodplain::FlowRange r = floodplain::flowRange(
            exact, l.base + counter.at(l.first), l.base + counter.at(l.first + l.length));
        for (long k = l.first; k <= l.first + l.length; ++k) {
            floodplain::Flow f;
            const auto where = [&] {
                return testing::Message()
                       << "trial " << trial << " level " << k << " " << described(d);
            };
            try {
                s.flowAt(l.base + counter.at(k), reach, f);
            } catch (const CalcFailure&) {
                EXPECT_TRUE(r.mayFail) << where(); // a level that fails is foreseen
                continue;
            }
            if (r.dry) {
                EXPECT_EQ(f.a, 0) << where();
            }
            EXPECT_LE(f.a, r.areaAbove) << where();
            EXPECT_GE(f.chi, r.wettedBelow) << where();
            EXPECT_GE(f.chit, r.floodplain.below) << where();
            EXPECT_LE(f.chit, r.floodplain.above) << where();
            EXPECT_GE(f.chic, r.channel.below) << where();
            EXPECT_LE(f.chic, r.channel.above) << where();
        }
    }
}

void turnBack(testing_support::SectionDraw& draw, testing_support::DrawnSection& d) {
    draw.turnBack(d, draw.chance(0.5) ? 1 : draw.integer(2, 5));
}

void farUpOrDown(testing_support::SectionDraw& draw, testing_support::DrawnSection& d) {
    draw.raise(d, draw.chance(0.7) ? 1e7 : draw.pick<double>({1e9, 1e12, 1e15, 1e18}));
    if (draw.chance(0.3)) draw.turnBack(d, draw.integer(1, 3));
}

} // namespace

TEST(GeometryAllowances, NaturalWalkWithOffsetsTurnedBackWithinItsBounds) {
    expectWithinBounds(Kind::Natural, 79, turnBack);
}

TEST(GeometryAllowances, NaturalWalkFarUpOrDownWithinItsBounds) {
    expectWithinBounds(Kind::Natural, 80, farUpOrDown);
}

TEST(GeometryAllowances, FloodplainPassesWithOffsetsTurnedBackWithinTheirBounds) {
    expectWithinBounds(Kind::Floodplain, 81, turnBack);
}

TEST(GeometryAllowances, FloodplainPassesFarUpOrDownWithinTheirBounds) {
    expectWithinBounds(Kind::Floodplain, 82, farUpOrDown);
}

TEST(GeometryAllowances, AWetPartWithANegativeAreaCarriesNoFlow) {
    // A main channel whose only wet point lies a hair below the level, at the level rounded to
    // single precision: the crossing from the dry point before it, interpolated in single
    // precision, can land beyond it and give the channel a negative area. Such a channel
    // carries no flow (no radius, depth or Chézy coefficient) instead of failing the level;
    // the bounds foresee the level all the same.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> spread(0.5, 30), rise(0.01, 0.3);
    flow::DepthCounter counter(flow::depthStep, flow::depthStep);
    const floodplain::Reach reach{0.001f, 0.025, 0.035f};
    long negative = 0;
    for (int trial = 0; trial < 20000 && !HasFailure(); ++trial) {
        const float bedPoint = 1000.041f; // its text reads back 16 µm lower
        const long at = std::uniform_int_distribution<long>(50, 500)(rng);
        const float bank = float(bedPoint + 0.5);
        std::vector<float> x{0, 0, float(spread(rng))};
        x.push_back(float(x[2] + spread(rng)));
        x.push_back(float(x[3] + spread(rng)));
        std::vector<float> y{bank, bedPoint, bank, bank, bank};
        floodplain::Section s(x, y, {2, 4, x[3]});
        y[3] = float(s.bed() + counter.at(at)); // the right bank point, at the level of step `at`
        y[2] = float(y[3] + rise(rng));
        s = floodplain::Section(x, y, {2, 4, x[3]});
        const flow::SectionBounds exact(x, y, 2, 4);
        for (long k = at - 1; k <= at + 1; ++k) {
            const double z = s.bed() + counter.at(k);
            const floodplain::FlowRange r = floodplain::flowRange(exact, z, z);
            floodplain::Flow f;
            ASSERT_NO_THROW(s.flowAt(z, reach, f)) << "trial " << trial << " level " << k;
            if (f.ac < 0) {
                ++negative;
                EXPECT_EQ(f.rc, 0);
                EXPECT_EQ(f.hc, 0);
                EXPECT_EQ(f.cc, 0);
                EXPECT_TRUE(r.mayFail) << "trial " << trial << " level " << k;
            }
        }
    }
    EXPECT_GT(negative, 100); // one level in a hundred or so
}
