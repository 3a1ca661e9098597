#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/session.h"
#include "flow/core/discharge_split.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace qelvan;

namespace {

struct Parts {
    double q;
    double wc, xc, hc, nc; // main channel: area, perimeter, mean depth, roughness
    double wt, xt, ht, nt; // floodplain
};

struct Shares {
    double cc;
    float ct;
    double kc, kt, qc, qt;
};

// The steps in the order the window runs them.
Shares divide(const Parts& p) {
    Shares s{};
    s.cc = split::channelChezy(p.wc, p.xc, p.nc);
    s.ct = split::floodplainChezy(p.wt, p.xt, p.nt);
    s.kc = split::channelConveyance(p.wc, s.cc, p.hc);
    s.kt = split::floodplainConveyance(p.wt, s.ct, p.ht);
    s.qc = split::channelDischarge(s.kc, s.kt, p.q);
    s.qt = split::floodplainDischarge(s.kc, s.kt, p.q);
    return s;
}

const Parts example{1000, 400, 110, 3.6, 0.025, 300, 310, 1.0, 0.05};

} // namespace

TEST(DischargeSplit, WorkedExample) {
    const Shares s = divide(example);
    // Cc = 40 · (400/110)^(1/6), Ct = 20 · (300/310)^(1/6)
    EXPECT_NEAR(s.cc, 49.603, 5e-4);
    EXPECT_NEAR(s.ct, 19.891f, 5e-4);
    EXPECT_NEAR(s.kc, 37646, 0.5);
    EXPECT_NEAR(s.kt, 5967.3, 0.05);
    EXPECT_EQ(formatFixed(s.qc, 2), "863.18");
    EXPECT_EQ(formatFixed(s.qt, 2), "136.82");
    EXPECT_NEAR(s.qc + s.qt, example.q, 1e-9);
}

TEST(DischargeSplit, NoFloodplainConveyanceSendsEverythingToTheChannel) {
    struct Case {
        const char* what;
        Parts parts;
        float ct; // the floodplain coefficient the conveyance is taken with
    };
    Parts dryFloodplain = example;
    dryFloodplain.ht = 0;
    const Case cases[] = {
        {"floodplain mean depth 0", dryFloodplain, split::floodplainChezy(300, 310, 0.05)},
        // a floodplain roughness never given leaves the coefficient at its initial 0
        {"no floodplain coefficient", example, 0},
    };
    for (const Case& c : cases) {
        const Parts& p = c.parts;
        const double kc =
            split::channelConveyance(p.wc, split::channelChezy(p.wc, p.xc, p.nc), p.hc);
        const double kt = split::floodplainConveyance(p.wt, c.ct, p.ht);
        EXPECT_EQ(kt, 0) << c.what;
        EXPECT_EQ(formatFixed(split::channelDischarge(kc, kt, p.q), 2), "1000.00") << c.what;
        EXPECT_EQ(formatFixed(split::floodplainDischarge(kc, kt, p.q), 2), "0.00") << c.what;
    }
}

TEST(DischargeSplit, EqualPartsShareEqually) {
    // the same area, perimeter, depth and roughness on both sides: half each
    const Shares s = divide({50, 20, 10, 2, 0.03, 20, 10, 2, 0.03});
    EXPECT_NEAR(s.qc, 25, 1e-5); // Ct is held in single precision
    EXPECT_NEAR(s.qt, 25, 1e-5);
    // C = (1/0.03) · 2^(1/6)
    EXPECT_NEAR(s.cc, 37.4154, 1e-4);
}

TEST(DischargeSplit, KeptCoefficientsRoundedToTwoDecimals) {
    const Shares s = divide(example);
    EXPECT_EQ(split::keptChannelChezy(s.cc), 49.6);
    EXPECT_EQ(split::keptFloodplainChezy(s.ct), 19.89f);
    EXPECT_EQ(split::keptChannelChezy(2.345), 2.35); // halves away from zero
}

TEST(DischargeSplit, EachStepFailsOnItsOwn) {
    EXPECT_THROW(split::channelChezy(400, 0, 0.025), CalcFailure);    // Xc = 0
    EXPECT_THROW(split::channelChezy(400, 110, 0), CalcFailure);      // nc = 0
    EXPECT_THROW(split::channelChezy(-400, 110, 0.025), CalcFailure); // root of a negative
    EXPECT_THROW(split::floodplainChezy(300, 0, 0.05), CalcFailure);
    EXPECT_THROW(split::floodplainChezy(300, 310, 1e-300), CalcFailure); // beyond single
    EXPECT_THROW(split::channelConveyance(400, 49.6, -1), CalcFailure);
    EXPECT_THROW(split::floodplainConveyance(300, 19.89f, -1), CalcFailure);
    EXPECT_THROW(split::channelDischarge(0, 0, 1000), CalcFailure);
    EXPECT_THROW(split::floodplainDischarge(0, 0, 1000), CalcFailure);
    // the other steps go on with what they are given
    EXPECT_EQ(split::floodplainDischarge(37646, 0, 1000), 0);
}

namespace {

const Method& split_ = split::discharges;

// The window's computation on its working values, run on texts as typed: the worked
// example, with some fields typed over.
struct SplitRun {
    Session session{split::calculator};

    bool run(std::initializer_list<std::pair<const char*, const char*>> typed = {}) {
        session.typeExample(split_);
        for (const auto& [name, text] : typed)
            session.type(split_, name, text);
        return session.compute(split_).done();
    }
    std::string shown(const char* name) const { return session.field(split_, name); }
    std::string text(const char* name) const {
        return std::get<std::string>(session.values()[name]);
    }
    double cc() const { return std::get<double>(session.values()["Cc"]); }
    float ct() const { return std::get<float>(session.values()["Ct"]); }
};

} // namespace

TEST(DischargeSplitWindow, WorkedExampleShowsTheSharesAndKeepsRoundedCoefficients) {
    SplitRun r;
    EXPECT_EQ(r.ct(), 0); // before the first computation
    ASSERT_TRUE(r.run());
    EXPECT_EQ(r.shown("Qc"), "863.18");
    EXPECT_EQ(r.shown("Qt"), "136.82");
    EXPECT_EQ(r.text("Qc"), "863.18");
    EXPECT_EQ(r.text("Hc"), "3.6");
    EXPECT_EQ(r.cc(), 49.6);
    EXPECT_EQ(r.ct(), 19.89f);
    // surrounding blanks are allowed by the whole-text rule
    ASSERT_TRUE(r.run({{"Ht", " 1.0 "}}));
    EXPECT_EQ(r.text("Qt"), "136.82");
    EXPECT_EQ(r.text("Ht"), " 1.0 ");
}

TEST(DischargeSplitWindow, AFailingStepKeepsTheTextsAndWhatEarlierStepsStored) {
    struct Case {
        const char* field; // the text changed from the worked example
        const char* text;
        bool ccReplaced, ctReplaced; // the steps of Cc and Ct ran before the failure
    };
    const Case cases[] = {
        {"nc", "0.025x", false, false}, // nc not a number: the first step fails
        {"Xc", "0", false, false},      // Xc = 0
        {"nt", "0", true, false},       // nt = 0: the second step fails
        {"Ht", "-1", true, true},       // Ht < 0: the floodplain conveyance fails
        {"Q", "", true, true},          // Q empty: the main-channel share fails
    };
    for (const Case& c : cases) {
        SplitRun r;
        ASSERT_TRUE(r.run());
        // Wc and Wt changed, so that a replaced Cc or Ct differs from the example's
        EXPECT_FALSE(r.run({{"Wc", "500"}, {"Wt", "200"}, {c.field, c.text}})) << c.text;
        // the nine texts are kept before any step runs
        EXPECT_EQ(r.text("Wc"), "500");
        EXPECT_EQ(r.text(c.field), c.text);
        // the steps that ran keep their unrounded values; the shares stay as they were
        EXPECT_EQ(r.cc() != 49.6, c.ccReplaced) << c.text;
        EXPECT_EQ(r.ct() != 19.89f, c.ctReplaced) << c.text;
        EXPECT_EQ(r.shown("Qc"), "863.18") << c.text;
        EXPECT_EQ(r.shown("Qt"), "136.82") << c.text;
        EXPECT_EQ(r.text("Qc"), "863.18") << c.text;
        EXPECT_EQ(r.text("Qt"), "136.82") << c.text;
    }
}
