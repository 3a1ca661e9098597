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
}
