#include "common/core/failure.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/floodplain_modes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qelvan;
using namespace qelvan::floodplain;

namespace {

struct Survey {
    std::vector<float> x, y;
    float xt, xc;
};

Section sectionOf(const Survey& s) {
    return Section(s.x, s.y, matchBanks(s.x, s.xt, s.xc));
}

// The river of the worked example: floodplains on both sides of a main channel between
// the bank points at 50 m and 80 m; bed at 98 m.
const Survey river{{0, 20, 40, 50, 55, 65, 75, 80, 95, 120},
                   {104, 102.5f, 102, 101.8f, 99, 98, 99.2f, 101.9f, 102.2f, 104.5f},
                   50,
                   80};
const Reach riverReach{0.001f, 0.025, 0.035f};

// Small sections, bed at 99 m, bank points at 10 m and 30 m.
const std::vector<float> offsets{0, 10, 20, 30, 40};
const Survey vee{offsets, {103, 101, 99, 101, 103}, 10, 30};       // banks at 101 m
const Survey flatBanks{offsets, {103, 100, 99, 100, 103}, 10, 30}; // banks at 100 m
const Survey lowLeft{offsets, {100.5f, 100, 99, 100, 103}, 10, 30};
const Survey lowRight{offsets, {103, 100, 99, 100, 100.5f}, 10, 30};
const Survey unevenBanks{offsets, {103, 100, 99, 101, 103}, 10, 30};
// A hump at 20 m (102.5 m) on the left floodplain; main channel from 30 m to 50 m.
const Survey hump{{0, 10, 20, 30, 40, 50, 60}, {104, 101, 102.5f, 101, 99, 101, 104}, 30, 50};

// Manning's discharge A · R^(2/3) · √i / n, the form Chézy's C = R^(1/6) / n takes.
double manning(double area, double radius, double i, double n) {
    return area * std::pow(radius, 2.0 / 3.0) * std::sqrt(i) / n;
}

} // namespace

TEST(FloodplainGivenDepth, WorkedExampleAtLevel102_5) {
    Section s = sectionOf(river);
    const Outcome out = givenDepth(s, riverReach, 4.5);
    const Flow& f = out.flow;
    EXPECT_EQ(out.level, 102.5f);
    // The point at 20 m stands exactly at the level and is dry: the waterline starts at
    // 20 m and ends between 95 m and 120 m at 95 + 25 · 0.3 / 2.3.
    EXPECT_NEAR(f.w, 120.0 - 20 - 25 * (1 - 0.3 / 2.3), 1e-4);
    EXPECT_EQ(f.bc, 30);
    EXPECT_NEAR(f.bt, 48.261, 5e-4);
    // Trapezoids of the main channel 10.5 + 40 + 39 + 9.75; floodplains 5 + 6 on the left,
    // 6.75 and the triangle 0.3 · (25 · 0.3 / 2.3) / 2 on the right.
    EXPECT_NEAR(f.ac, 99.25, 1e-4);
    EXPECT_NEAR(f.at, 11 + 6.75 + 0.15 * 25 * 0.3 / 2.3, 1e-4);
    EXPECT_NEAR(f.chit,
                std::hypot(20, 0.5) + std::hypot(10, 0.2) + std::hypot(15, 0.3) +
                    std::hypot(0.3, 25 * 0.3 / 2.3),
                1e-4);
    EXPECT_EQ(out.q, "152.950");
    EXPECT_EQ(out.qc, 148.329f);
    EXPECT_EQ(out.qt, "4.622");
    EXPECT_EQ(out.depth, "");
}

TEST(FloodplainGivenDischarge, WorkedExampleOf60) {
    Section s = sectionOf(river);
    const Outcome out = givenDischarge(s, riverReach, 60);
    EXPECT_EQ(std::lround(out.h / 0.0001), 22608);
    EXPECT_EQ(out.depth, "2.261");
    EXPECT_EQ(out.q, "60.000");
    EXPECT_EQ(out.qc, 60.0f);
    EXPECT_EQ(out.qt, "0.000");
    EXPECT_EQ(out.flow.chit, 0); // the water stays inside the main channel
    EXPECT_GE(out.flow.p, 60);
    EXPECT_EQ(out.level, float(98 + out.h));
    // one step lower the discharge falls short
    EXPECT_LT(givenDepth(s, riverReach, out.h - 0.0001).flow.p, 60);
}

TEST(FloodplainGivenDepth, HandCheckedLevels) {
    // Each case: the level, and the geometry it gives worked out by hand from the survey.
    struct Case {
        const char* what;
        Survey survey;
        double h;
        double a, at, chit, w, bt;
    };
    const double partial = std::hypot(1, 10.0 / 3); // from a bank at 100 m to the level 101
    const Case cases[] = {
        {"water below both bank points", vee, 1, 5, 0, 0, 10, 0},
        // the bank points at 100 m stand at the level: dry, so the floodplains take
        // nothing and the channel holds the triangle 20 · 1 / 2 (15 if they were wet)
        {"a point at the level is dry", flatBanks, 1, 10, 0, 0, 20, 0},
        // half a metre above both bank points: a triangle of 5/3 m by 0.5 m beyond each
        {"level just above the bank points", flatBanks, 1.5, 20 + 2 * 0.25 * 5 / 3,
         2 * 0.25 * 5 / 3, 2 * std::hypot(0.5, 5.0 / 3), 20 + 2 * 5.0 / 3, 2 * 5.0 / 3},
        // the point at 20 m rises above the level: the left floodplain is wet on both sides
        // of it, the hump adds no area or perimeter, and the surface runs from the first
        // crossing (20/3 m) to the last (160/3 m)
        {"a dry hump in the floodplain", hump, 3, 50, 10,
         2 * std::hypot(1, 10.0 / 3) + 2 * std::hypot(1, 20.0 / 3), 140.0 / 3, 140.0 / 3 - 20},
        // the left end at 100.5 m is under water: the wall from it to the level adds
        // 0.5 m of perimeter to the left floodplain and nothing to area or width
        {"level above the left end", lowLeft, 2, 30 + 7.5 + 5.0 / 3, 7.5 + 5.0 / 3,
         0.5 + std::hypot(10, 0.5) + partial, 100.0 / 3, 100.0 / 3 - 20},
        {"level above the right end", lowRight, 2, 30 + 7.5 + 5.0 / 3, 7.5 + 5.0 / 3,
         0.5 + std::hypot(10, 0.5) + partial, 100.0 / 3, 100.0 / 3 - 20},
        // past the left bank point at 100 m but below the right one at 101 m: the surface,
        // from 10 − 5/3 to 27.5, is narrower than the 20 m main channel
        {"floodplain wet, no floodplain width", unevenBanks, 1.5, 15.625 + 0.25 * 5 / 3,
         0.25 * 5 / 3, std::hypot(0.5, 5.0 / 3), 27.5 - 25.0 / 3, 0},
        // less than one single-precision step above the left end: wall and end point share
        // one elevation and the waterline starts at the end point's own offset
        {"level a hair above the left end", lowLeft, 1.500001, 20 + 2.5 + 5.0 / 12, 2.5 + 5.0 / 12,
         std::hypot(10, 0.5) + std::hypot(0.5, 5.0 / 3), 30 + 5.0 / 3, 30 + 5.0 / 3 - 20},
        {"level a hair above the right end", lowRight, 1.500001, 20 + 2.5 + 5.0 / 12,
         2.5 + 5.0 / 12, std::hypot(10, 0.5) + std::hypot(0.5, 5.0 / 3), 30 + 5.0 / 3,
         30 + 5.0 / 3 - 20},
    };
    for (const Case& c : cases) {
        Section s = sectionOf(c.survey);
        const Outcome out = givenDepth(s, riverReach, c.h);
        const Flow& f = out.flow;
        EXPECT_NEAR(f.a, c.a, 1e-4) << c.what;
        EXPECT_NEAR(f.at, c.at, 1e-4) << c.what;
        EXPECT_NEAR(f.chit, c.chit, 1e-4) << c.what;
        EXPECT_NEAR(f.w, c.w, 1e-4) << c.what;
        EXPECT_NEAR(f.bt, c.bt, 1e-4) << c.what;
        EXPECT_TRUE(std::isfinite(f.p) && f.p > 0) << c.what;
        if (f.bt == 0) {
            // no floodplain width: no floodplain depth, no floodplain conveyance
            EXPECT_EQ(f.ht, 0) << c.what;
            EXPECT_EQ(out.split.kt, 0) << c.what;
            EXPECT_EQ(out.qt, "0.000") << c.what;
        }
    }
}

TEST(FloodplainGivenDepth, WaterBelowTheBanksFlowsInTheMainChannelOnly) {
    Section s = sectionOf(vee);
    const Outcome out = givenDepth(s, riverReach, 1);
    const Flow& f = out.flow;
    EXPECT_EQ(f.chit, 0);
    EXPECT_EQ(f.rt, 0);
    EXPECT_EQ(f.ht, 0);
    EXPECT_EQ(f.ct, 0);
    EXPECT_EQ(out.split.qt, 0);
    // Channel triangle: area 5, perimeter 2√26; the section roughness is that of the
    // channel, so the discharge is Manning's with nc.
    const double r = 5 / (2 * std::sqrt(26.0));
    EXPECT_NEAR(f.r, r, 1e-7);
    EXPECT_NEAR(f.ne, 0.025, 1e-15);
    EXPECT_NEAR(f.p, manning(5, r, 0.001f, 0.025), 1e-5);
    EXPECT_EQ(f.hc, 0.5f); // area 5 over the 10 m surface
    EXPECT_EQ(out.split.qc, float(f.p));
}

TEST(FloodplainGivenDepth, ALevelThatWetsNothingCarriesNoFlow) {
    const Survey highBed{{0, 10, 20}, {1003, 1000.00042724609375f, 1003}, 0, 20};
    struct Case {
        Survey survey;
        double h;
    };
    // at the bed itself every point is dry; at 1000 m the bed number lies below the bed
    const Case cases[] = {{river, 0}, {vee, 0}, {highBed, 0.0001}, {highBed, 0.0004}};
    for (const Case& c : cases) {
        Section s = sectionOf(c.survey);
        const Outcome out = givenDepth(s, riverReach, c.h);
        const Flow& f = out.flow;
        for (double v : {f.a, f.chi, double(f.w), f.r, f.rc, double(f.hc), f.rt, f.ht, f.ne, f.c,
                         double(f.cc), f.ct, f.p})
            EXPECT_EQ(v, 0) << c.h;
        EXPECT_EQ(out.q, "0.000");
        EXPECT_EQ(out.qc, 0);
        EXPECT_EQ(out.qt, "0.000");
    }
}

TEST(FloodplainGivenDischarge, PassesLevelsThatWetNothingOrHaveNoFloodplainWidth) {
    struct Case {
        const char* what;
        Survey survey;
        double q;
        double above; // the search must rise above this depth, m
    };
    const Case cases[] = {
        // the first four trial levels lie below the bed
        {"bed number below the bed",
         {{0, 10, 20}, {1003, 1000.00042724609375f, 1003}, 0, 20},
         1,
         0.0004},
        // between 1 m and about 1.55 m the left floodplain is wet with no width
        {"floodplain wet before it is wide", unevenBanks, 60, 1.6},
    };
    for (const Case& c : cases) {
        Section s = sectionOf(c.survey);
        const Outcome out = givenDischarge(s, riverReach, c.q);
        EXPECT_GT(out.h, c.above) << c.what;
        EXPECT_GE(out.flow.p, c.q) << c.what;
        EXPECT_LT(givenDepth(s, riverReach, out.h - 0.0001).flow.p, c.q) << c.what;
        EXPECT_NEAR(out.split.qc + out.split.qt, c.q, 1e-5) << c.what;
    }
}

TEST(FloodplainGivenDischarge, NeverReachedFailsOneStepBeyondAMillionSteps) {
    Section s = sectionOf(vee);
    Outcome out;
    EXPECT_THROW(givenDischarge(s, riverReach, 1e12, out), CalcFailure);
    // the counter after a million steps of 0.0001 m from 0.0001 m
    EXPECT_GT(out.h, 100.0000);
    EXPECT_LT(out.h, 100.0002);
    // the last level's flow, all of it computed, and nothing split
    EXPECT_EQ(out.flow.known, Stage::Discharge);
    EXPECT_NEAR(out.flow.z, 99 + 100.0000, 1e-3);
    EXPECT_LT(out.flow.p, 1e12);
    EXPECT_EQ(out.q, "");
    EXPECT_EQ(out.depth, "");
}

TEST(FloodplainFailures, FailingArithmeticThrows) {
    struct Case {
        const char* what;
        Survey survey;
        Reach reach;
    };
    const Reach r = riverReach;
    const Case cases[] = {
        {"negative slope", vee, {-0.001f, r.nc, r.nt}},
        {"main-channel roughness 0", vee, {r.i, 0, r.nt}},
        {"floodplain roughness 0", vee, {r.i, r.nc, 0}},
    };
    for (const Case& c : cases) {
        Section s = sectionOf(c.survey);
        EXPECT_THROW(givenDepth(s, c.reach, 1), CalcFailure) << c.what;
        EXPECT_THROW(givenDischarge(s, c.reach, 10), CalcFailure) << c.what;
    }
}

TEST(FloodplainFailures, AFailingSearchStepKeepsWhatItComputed) {
    Section s = sectionOf(river);
    Outcome out;
    // the slope fails only in the discharge, after the geometry of the first level
    EXPECT_THROW(givenDischarge(s, {-0.001f, 0.025, 0.035f}, 60, out), CalcFailure);
    EXPECT_EQ(out.h, 0.0001);
    EXPECT_EQ(out.flow.z, 98 + 0.0001);
    EXPECT_GT(out.flow.a, 0);
    EXPECT_GT(out.flow.cc, 0);
}

TEST(FloodplainFailures, AFailingStepLeavesTheLaterQuantitiesUncomputed) {
    // Water inside the main channel with nc = 0: the equivalent roughness is 0 and Chézy's
    // C = R^(1/6) / ne fails; everything before it holds this level's values.
    Section s = sectionOf(vee);
    Outcome out;
    EXPECT_THROW(givenDepth(s, {0.001f, 0, 0.035f}, 1, out), CalcFailure);
    const Flow& f = out.flow;
    EXPECT_EQ(f.known, Stage::Roughness);
    EXPECT_EQ(f.a, 5);
    EXPECT_EQ(f.ne, 0);
    EXPECT_EQ(f.hc, 0.5f);
    EXPECT_EQ(f.c, 0); // never computed
    EXPECT_EQ(out.q, "");
}

TEST(FloodplainFailures, DischargeWithNoConveyanceToCarryIt) {
    // The lowest point lies on the left floodplain: at 99.5 m only the floodplain is wet,
    // and its surface (5 m) is narrower than the 20 m main channel, so neither part has
    // conveyance while the section as a whole carries a discharge.
    const Survey bedOnFloodplain{offsets, {99, 100, 101, 100, 103}, 10, 30};
    Section s = sectionOf(bedOnFloodplain);
    Outcome out;
    EXPECT_THROW(givenDepth(s, riverReach, 0.5, out), CalcFailure);
    EXPECT_EQ(out.flow.known, Stage::Discharge);
    EXPECT_EQ(out.flow.w, 5);
    EXPECT_EQ(out.flow.bt, 0);
    EXPECT_GT(out.flow.p, 0);
}
