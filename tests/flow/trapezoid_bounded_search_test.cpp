// The bounded search of the trapezoidal channel gives the step of the scan of every step: the
// same counter, bit for bit, the same geometry, discharge and end, failures included.
#include "common/core/failure.h"
#include "drawn_sections.h"
#include "flow/core/depth_counter.h"
#include "flow/core/trapezoid.h"
#include "same_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>

using namespace qelvan;
using trapezoid::Channel;
using trapezoid::Step;

namespace {

void expectSameSearch(const Channel& c) {
    testing_support::expectSameSearch(
        trapezoid::search(c, flow::Scan::Bounded), trapezoid::search(c, flow::Scan::EveryStep),
        [](const Step& a, const Step& b) {
            testing_support::expectSameBits({{"h", a.h, b.h},
                                             {"A", a.geometry.area, b.geometry.area},
                                             {"χ", a.geometry.wetted, b.geometry.wetted},
                                             {"W", a.geometry.width, b.geometry.width},
                                             {"R", a.radius, b.radius},
                                             {"Qm", a.qm, b.qm},
                                             {"d", a.d, b.d}});
        });
}

testing::Message described(const Channel& c) {
    return testing::Message() << std::setprecision(17) << "Q " << c.q << " n " << c.n << " i "
                              << c.i << " b " << c.b << " m " << c.m << " B " << c.limit;
}

} // namespace

TEST(TrapezoidBoundedSearch, WorkedExamples) {
    const Channel cases[] = {
        {10, 0.025, 0.001, 5, 1.5, 0},    // 1.2389 m
        {100, 0.025, 0.001, 10, 2, 0},    // 3.0323 m
        {100, 0.025, 0.001, 10, 2, 20},   // between walls 20 m apart from 2.5 m up
        {100, 0.025, 0.001, 10, 2, 30},   // a limit never reached
        {1e12, 0.025, 0.001, 5, 1.5, 12}, // never reached: ten million steps to 1000 m
        {-1, 0.025, 0.001, 5, 1.5, 0},    // reached at the first step
    };
    for (const Channel& c : cases) {
        SCOPED_TRACE(described(c));
        expectSameSearch(c);
    }
}

TEST(TrapezoidBoundedSearch, DrawnChannelsGiveTheStepOfTheScan) {
    testing_support::SectionDraw draw(1729);
    flow::DepthCounter counter(0, flow::depthStep);
    for (int trial = 0; trial < 4000 && !HasFailure(); ++trial) {
        Channel c{0,
                  draw.uniform(0.01, 0.05),
                  draw.uniform(1e-5, 0.01),
                  draw.uniform(0.05, 50),
                  draw.chance(0.1) ? 0 : draw.uniform(0, 4),
                  0};
        if (draw.chance(0.5)) {
            // walls from a depth the search passes: at a step's rounded width, a hair beside
            // it, or anywhere above the bottom width
            const float at = float(c.b + 2 * c.m * counter.at(draw.integer(0, 5000)));
            c.limit = draw.pick<float>({at, std::nextafter(at, 0.0f), std::nextafter(at, 1e30f),
                                        float(c.b * draw.uniform(1, 3))});
        }
        const double rootSlope = std::pow(c.i, 0.5);
        // (walls a hair below the bottom width with m = 0 fail: then any discharge will do)
        c.q = testing_support::drawnTarget(draw, 5000, [&](long k) {
            try {
                const trapezoid::Wetted w = trapezoid::geometry(c, counter.at(k));
                return w.area / c.n * std::pow(w.area / w.wetted, 2.0 / 3.0) * rootSlope;
            } catch (const CalcFailure&) {
                return 10.0;
            }
        });
        SCOPED_TRACE(described(c) << " trial " << trial);
        expectSameSearch(c);
    }
}

TEST(TrapezoidBoundedSearch, FailuresAndInputsOutsideTheBoundsGiveTheStepOfTheScan) {
    const struct {
        const char* what;
        Channel channel;
    } cases[] = {
        {"n = 0 fails at the first step", {10, 0, 0.001, 5, 1.5, 0}},
        {"b = 0 fails at the first step", {10, 0.025, 0.001, 0, 1.5, 0}},
        {"a negative slope fails at the first step", {10, 0.025, -0.001, 5, 1.5, 0}},
        {"a limit below b with m = 0 fails at the first step", {10, 0.025, 0.001, 5, 0, 3}},
        {"a limit below b", {10, 0.025, 0.001, 5, 1.5, 3}},
        // the perimeter b + 2·h·√(1 + m²) passes 0 at 0.14 m while the area is negative
        {"a negative bottom width fails once the perimeter passes 0",
         {10, 0.025, 0.001, -0.5, 1.5, 0}},
        // the area h·(b + m·h) turns negative beyond 0.25 m
        {"a negative side slope fails once the area turns negative", {100, 0.025, 0.001, 1, -4, 0}},
        {"a negative roughness", {-1, -0.025, 0.001, 5, 1.5, 0}},
        {"a side slope whose discharge overflows", {10, 1e-300, 1, 5, 1e300, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameSearch(c.channel);
    }
}

TEST(TrapezoidBoundedSearch, WhereTheWallsOfAVeryWideChannelBegin) {
    // Whether the walls stand is decided on the rounded width: within u·B / (2·m) of the bank
    // top (0.5 m up) one form stands in for the other, and the perimeter of a step can lie
    // below that of the step before. Targets: the discharge of each step around the bank top,
    // in channels whose bank tops lie a little apart.
    flow::DepthCounter counter(0, flow::depthStep);
    for (int t = 0; t < 60; ++t) {
        Channel c{0, 0.03, 0.0004, 7950 + t * 0.0001237, 50, 8000};
        const double rootSlope = std::pow(c.i, 0.5);
        const long top = std::lround((8000 - c.b) / 2 / c.m / flow::depthStep);
        for (long k = top - 3; k <= top + 3; ++k) {
            const trapezoid::Wetted w = trapezoid::geometry(c, counter.at(k));
            c.q = w.area / c.n * std::pow(w.area / w.wetted, 2.0 / 3.0) * rootSlope;
            SCOPED_TRACE(described(c) << " step " << k);
            expectSameSearch(c);
        }
    }
}
