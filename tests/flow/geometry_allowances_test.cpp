// The passes of the natural-section searches over a section stay within the bounds that
// the bounded searches take from the section's exact geometry, at every level of a range:
// the allowances for their roundings are large enough, on sections drawn to strain them
// (offsets of 250 km, levels a hair from points, nearly flat beds, flat floodplains).
#include "drawn_sections.h"
#include "flow/core/depth_counter.h"
#include "flow/core/floodplain_section.h"
#include "flow/core/natural_section.h"

#include <gtest/gtest.h>

using namespace qelvan;

namespace {

// A short range of levels above `base`: the counters `first` … `first + length`.
struct Levels {
    double base;
    long first, length;
};

Levels drawLevels(testing_support::SectionDraw& draw, double base) {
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
        if (draw.chance(0.3)) // a point at a level of the range, to single precision
            s.y[draw.integer(0, int(s.y.size()) - 1)] =
                float(zb + counter.at(draw.integer(0, 3000)));
        const flow::SectionBounds exact(s.x, s.y);
        natural::SectionWalk walk(s);
        const Levels l = drawLevels(draw, zb);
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
        if (draw.chance(0.3)) {
            d.y[draw.integer(0, int(d.y.size()) - 1)] =
                float(s.bed() + counter.at(draw.integer(0, 3000)));
            s = floodplain::Section(d.x, d.y, s.banks());
        }
        const flow::SectionBounds exact(d.x, d.y, d.kt, d.kc);
        const Levels l = drawLevels(draw, s.bed());
        const floodplain::FlowRange r = floodplain::flowRange(
            exact, l.base + counter.at(l.first), l.base + counter.at(l.first + l.length));
        for (long k = l.first; k <= l.first + l.length; ++k) {
            floodplain::Flow f;
            s.flowAt(l.base + counter.at(k), reach, f);
            const auto where = [&] {
                return testing::Message()
                       << "trial " << trial << " level " << k << " " << described(d);
            };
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
