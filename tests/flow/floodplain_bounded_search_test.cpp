// The bounded search of the floodplain window's given-discharge mode gives the outcome of the
// scan of every step: the same depth counter, bit for bit, the same flow at that level, the
// same split and texts, the same failures with what they leave.
#include "drawn_sections.h"
#include "flow/core/depth_counter.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/floodplain_modes.h"
#include "same_search.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace qelvan;
using namespace qelvan::floodplain;

namespace {

// The outcome of a search, or of its failure.
struct Ended {
    Outcome out;
    bool failed = false;
};

Ended searched(const std::vector<float>& x, const std::vector<float>& y, const Banks& banks,
               const Reach& reach, double q, flow::Scan scan) {
    Section s(x, y, banks);
    Ended e;
    try {
        givenDischarge(s, reach, q, e.out, scan);
    } catch (const CalcFailure&) {
        e.failed = true;
    }
    return e;
}

void expectSame(const Ended& bounded, const Ended& every) {
    EXPECT_EQ(bounded.failed, every.failed);
    const Outcome &a = bounded.out, &b = every.out;
    const Flow &f = a.flow, &g = b.flow;
    EXPECT_EQ(f.known, g.known);
    testing_support::expectSameBits({
        {"h", a.h, b.h},
        {"Z", f.z, g.z},
        {"A", f.a, g.a},
        {"χ", f.chi, g.chi},
        {"At", f.at, g.at},
        {"χt", f.chit, g.chit},
        {"Ac", f.ac, g.ac},
        {"χc", f.chic, g.chic},
        {"W", f.w, g.w},
        {"Bc", f.bc, g.bc},
        {"Bt", f.bt, g.bt},
        {"R", f.r, g.r},
        {"Rc", f.rc, g.rc},
        {"Hc", f.hc, g.hc},
        {"Rt", f.rt, g.rt},
        {"Ht", f.ht, g.ht},
        {"ne", f.ne, g.ne},
        {"C", f.c, g.c},
        {"Cc", f.cc, g.cc},
        {"Ct", f.ct, g.ct},
        {"P", f.p, g.p},
        {"Kc", a.split.kc, b.split.kc},
        {"Kt", a.split.kt, b.split.kt},
        {"Qc", a.split.qc, b.split.qc},
        {"Qt", a.split.qt, b.split.qt},
        {"level", a.level, b.level},
        {"Qc shown", a.qc, b.qc},
    });
    EXPECT_EQ(a.q, b.q);
    EXPECT_EQ(a.qt, b.qt);
    EXPECT_EQ(a.depth, b.depth);
}

void expectSameSearch(const std::vector<float>& x, const std::vector<float>& y, const Banks& banks,
                      const Reach& reach, double q) {
    expectSame(searched(x, y, banks, reach, q, flow::Scan::Bounded),
               searched(x, y, banks, reach, q, flow::Scan::EveryStep));
}

std::string described(const std::vector<float>& x, const std::vector<float>& y, const Banks& b,
                      const Reach& r, double q) {
    std::ostringstream out;
    out.precision(17);
    out << "q " << q << " i " << r.i << " nc " << r.nc << " nt " << r.nt << " banks " << b.kt
        << ", " << b.kc << ":";
    for (std::size_t k = 0; k < x.size(); ++k)
        out << " (" << x[k] << ", " << y[k] << ")";
    return out.str();
}

// The worked example's river: bank points at 50 m and 80 m, bed at 98 m.
const std::vector<float> riverX{0, 20, 40, 50, 55, 65, 75, 80, 95, 120};
const std::vector<float> riverY{104, 102.5f, 102, 101.8f, 99, 98, 99.2f, 101.9f, 102.2f, 104.5f};
const Reach riverReach{0.001f, 0.025, 0.035f};

} // namespace

TEST(FloodplainBoundedSearch, WorkedExampleOverTheFloodplainsAndNeverReached) {
    const Banks banks = matchBanks(riverX, 50, 80);
    const std::vector<float> veeX{0, 10, 20}, veeY{101, 99, 101};
    for (const double q : {60.0, 152.95, 400.0, -1.0}) {
        SCOPED_TRACE(q);
        expectSameSearch(riverX, riverY, banks, riverReach, q);
    }
    // a million steps to 100 m without reaching q
    expectSameSearch(veeX, veeY, matchBanks(veeX, 0, 20), riverReach, 1e12);
}

TEST(FloodplainBoundedSearch, DrawnSectionsGiveTheOutcomeOfTheScan) {
    testing_support::SectionDraw draw(4711);
    flow::DepthCounter counter(flow::depthStep, flow::depthStep);
    for (int trial = 0; trial < 3000 && !HasFailure(); ++trial) {
        testing_support::DrawnSection d = draw.next();
        Banks banks = matchBanks(d.x, d.x[d.kt - 1], d.x[d.kc - 1]);
        Section s(d.x, d.y, banks);
        if (draw.chance(0.25)) // points at levels the search visits, to single precision
            for (int k = draw.integer(1, 3); k > 0; --k)
                d.y[draw.integer(0, int(d.y.size()) - 1)] =
                    float(s.bed() + counter.at(draw.integer(0, 3000)));
        s = Section(d.x, d.y, banks);
        const Reach reach{float(draw.uniform(1e-5, 0.02)), draw.uniform(0.012, 0.04),
                          float(draw.uniform(0.015, 0.1))};
        // (banks that bound no main channel can make a level fail: then any discharge will do)
        const double q = testing_support::drawnTarget(draw, 1500, [&](long k) {
            Flow f;
            try {
                s.flowAt(s.bed() + counter.at(k), reach, f);
            } catch (const CalcFailure&) {
                return 1.0;
            }
            return f.p;
        });
        SCOPED_TRACE(testing::Message() << "trial " << trial << " " << d.shape << ": "
                                        << described(d.x, d.y, banks, reach, q));
        expectSameSearch(d.x, d.y, banks, reach, q);
    }
}

namespace {

// Drawn sections changed by `change`, each searched for a drawn discharge both ways.
template <class Change>
void expectDrawnSearchesAlike(std::uint64_t seed, int trials, Change change) {
    testing_support::SectionDraw draw(seed);
    flow::DepthCounter counter(flow::depthStep, flow::depthStep);
    for (int trial = 0; trial < trials && !::testing::Test::HasFailure(); ++trial) {
        testing_support::DrawnSection d = draw.next();
        change(draw, d);
        const Banks banks = matchBanks(d.x, d.x[d.kt - 1], d.x[d.kc - 1]);
        Section s(d.x, d.y, banks);
        const Reach reach{float(draw.uniform(1e-5, 0.02)), draw.uniform(0.012, 0.04),
                          float(draw.uniform(0.015, 0.1))};
        const double q = testing_support::drawnTarget(draw, 1500, [&](long k) {
            Flow f;
            try {
                s.flowAt(s.bed() + counter.at(k), reach, f);
            } catch (const CalcFailure&) {
                return 1.0;
            }
            return f.p;
        });
        SCOPED_TRACE(testing::Message() << "trial " << trial << " " << d.shape << ": "
                                        << described(d.x, d.y, banks, reach, q));
        expectSameSearch(d.x, d.y, banks, reach, q);
    }
}

} // namespace

TEST(FloodplainBoundedSearch, DrawnSectionsWithOffsetsTurnedBackGiveTheOutcomeOfTheScan) {
    expectDrawnSearchesAlike(
        9, 1500, [](testing_support::SectionDraw& draw, testing_support::DrawnSection& d) {
            draw.turnBack(d, draw.chance(0.5) ? 1 : draw.integer(2, 5));
        });
}

TEST(FloodplainBoundedSearch, DrawnSectionsFarUpOrDownGiveTheOutcomeOfTheScan) {
    // up to ±10 000 km, where a single-precision elevation comes in steps of 1 m, and beyond
    expectDrawnSearchesAlike(
        10, 600, [](testing_support::SectionDraw& draw, testing_support::DrawnSection& d) {
            draw.raise(d, draw.chance(0.8) ? 1e7 : draw.pick<double>({1e9, 1e12, 1e15, 1e18}));
            if (draw.chance(0.3)) draw.turnBack(d, draw.integer(1, 3));
        });
}

TEST(FloodplainBoundedSearch, LevelsThatFailOnTheWayAreFoundWhereTheScanFindsThem) {
    const Reach r = riverReach;
    // The bed point at −0.0004 m reads back as −0.0004, which the counter reaches after four
    // steps exactly: the fifth level is Z = 0, where the segment from −1e-45 to 1e-45 m, 1 km
    // wide, is cut. Its crossing, interpolated in single precision, divides 1000 m by a rise
    // of 3e-45 m: beyond the single range, the level fails.
    const std::vector<float> flatX{0, 10, 20, 1020, 1030}, flatY{1, -0.0004f, -1e-45f, 1e-45f, 1};
    // Offsets that turn back to 2^-149 m of where they began: from Z = −0.0002 m on the water's
    // first crossing lies at the first point's offset 2^-149 m, its last at the fifth's, 2^-148 m,
    // so W = 2^-149 m, and the main channel, wet over 100 m between them, has a mean depth
    // Hc = Ac / W beyond the single range: the level fails.
    const float a = 0x1p-149f, b = 0x1p-148f;
    const std::vector<float> foldX{0, a, 100, 100, b, b, 1};
    const std::vector<float> foldY{1, -0.0004f, -0.0004f, -0.0002f, -0.0002f, 1, 1};
    const struct {
        const char* what;
        const std::vector<float>&x, &y;
        Banks banks;
    } cases[] = {
        {"a crossing that overflows", flatX, flatY, matchBanks(flatX, 0, 1030)},
        {"a water surface 2^-149 m wide", foldX, foldY, matchBanks(foldX, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ended every = searched(c.x, c.y, c.banks, r, 1e9, flow::Scan::EveryStep);
        EXPECT_TRUE(every.failed);
        EXPECT_LT(every.out.h, 0.00045);
        expectSame(searched(c.x, c.y, c.banks, r, 1e9, flow::Scan::Bounded), every);
    }
}

TEST(FloodplainBoundedSearch, FailuresAndInputsOutsideTheBoundsGiveTheOutcomeOfTheScan) {
    const Banks banks = matchBanks(riverX, 50, 80);
    const Reach r = riverReach;
    // a bed level that reads back 0.43 mm below the lowest point: four dry levels first
    const std::vector<float> highX{0, 10, 20}, highY{1003, 1000.00042724609375f, 1003};
    const Banks highBanks = matchBanks(highX, 0, 20);
    const struct {
        const char* what;
        const std::vector<float>&x, &y;
        Banks banks;
        Reach reach;
        double q;
    } cases[] = {
        {"a negative slope fails at the first wet level",
         highX,
         highY,
         highBanks,
         {-0.001f, r.nc, r.nt},
         10},
        {"nc = 0 fails at the first wet level", highX, highY, highBanks, {r.i, 0, r.nt}, 10},
        {"nt = 0 fails at the first level", riverX, riverY, banks, {r.i, r.nc, 0}, 10},
        {"a negative roughness", riverX, riverY, banks, {r.i, -0.025, r.nt}, 60},
        {"banks the wrong way round", riverX, riverY, matchBanks(riverX, 80, 50), r, 60},
        {"a bank offset that matches no point", riverX, riverY, matchBanks(riverX, 51, 80), r, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectSameSearch(c.x, c.y, c.banks, c.reach, c.q);
    }
    const std::vector<float> turningX{0, 10, 8, 30}, turningY{103, 100, 99, 103};
    expectSameSearch(turningX, turningY, matchBanks(turningX, 10, 30), r, 5);
    const std::vector<float> farX{0, 2e7f, 4e7f}, farY{105, 100, 105};
    expectSameSearch(farX, farY, matchBanks(farX, 0, 4e7f), r, 1e9);
    // beyond the bounds: offsets of 4e18 m, and a bed at 1e30 m, where every level Zb + h
    // stands at the bed
    const std::vector<float> fartherX{0, 2e18f, 4e18f};
    expectSameSearch(fartherX, farY, matchBanks(fartherX, 0, 4e18f), r, 1e30);
    const std::vector<float> skyX{0, 10, 5, 20}, skyY{1.001e30f, 1e30f, 1e30f, 1.001e30f};
    expectSameSearch(skyX, skyY, matchBanks(skyX, 0, 20), r, 1);
}
