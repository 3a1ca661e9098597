#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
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

// The nine texts of the window in the order Q, Wc, Wt, Xc, Xt, Hc, Ht, nc, nt.
const std::array<const char*, 9> fieldNames{"Q", "Wc", "Wt", "Xc", "Xt", "Hc", "Ht", "nc", "nt"};
using Texts = std::array<const char*, 9>;
const Texts exampleTexts{"1000", "400", "300", "110", "310", "3.6", "1.0", "0.025", "0.05"};

// The window's computation on its working values, run on the texts as typed.
struct SplitRun {
    WorkingValues values = split::workingValues();
    std::map<std::string, std::string> shown;

    void run(const Texts& texts) {
        shown.clear();
        Calculation c(values, [this](std::string_view name, const Value& v) {
            // the result fields show the shares, kept as texts
            if (const auto* text = std::get_if<std::string>(&v)) shown[std::string(name)] = *text;
        });
        for (std::size_t k = 0; k < texts.size(); ++k)
            c.input(fieldNames[k], std::string(texts[k]), true);
        split::splitGroup(c);
    }
    std::string text(const char* name) const { return std::get<std::string>(values[name]); }
    double cc() const { return std::get<double>(values["Cc"]); }
    float ct() const { return std::get<float>(values["Ct"]); }
};

} // namespace

TEST(DischargeSplitWindow, WorkedExampleShowsTheSharesAndKeepsRoundedCoefficients) {
    SplitRun r;
    EXPECT_EQ(r.ct(), 0); // before the first computation
    r.run(exampleTexts);
    EXPECT_EQ(r.shown, (std::map<std::string, std::string>{{"Qc", "863.18"}, {"Qt", "136.82"}}));
    EXPECT_EQ(r.text("Qc"), "863.18");
    EXPECT_EQ(r.text("Hc"), "3.6");
    EXPECT_EQ(r.cc(), 49.6);
    EXPECT_EQ(r.ct(), 19.89f);
    // surrounding blanks are allowed by the whole-text rule
    Texts blanks = exampleTexts;
    blanks[6] = " 1.0 ";
    r.run(blanks);
    EXPECT_EQ(r.text("Qt"), "136.82");
    EXPECT_EQ(r.text("Ht"), " 1.0 ");
}

TEST(DischargeSplitWindow, AFailingStepKeepsTheTextsAndWhatEarlierStepsStored) {
    struct Case {
        std::size_t field; // the text changed from the worked example
        const char* text;
        bool ccReplaced, ctReplaced; // the steps of Cc and Ct ran before the failure
    };
    const Case cases[] = {
        {7, "0.025x", false, false}, // nc not a number: the first step fails
        {3, "0", false, false},      // Xc = 0
        {8, "0", true, false},       // nt = 0: the second step fails
        {6, "-1", true, true},       // Ht < 0: the floodplain conveyance fails
        {0, "", true, true},         // Q empty: the main-channel share fails
    };
    for (const Case& c : cases) {
        SplitRun r;
        r.run(exampleTexts);
        Texts texts = exampleTexts;
        texts[1] = "500"; // Wc, so that a replaced Cc differs from the example's
        texts[2] = "200"; // Wt, the same for Ct
        texts[c.field] = c.text;
        EXPECT_THROW(r.run(texts), CalcFailure) << c.text;
        // the nine texts are kept before any step runs
        EXPECT_EQ(r.text("Wc"), "500");
        EXPECT_EQ(r.text(fieldNames[c.field]), c.text);
        // the steps that ran keep their unrounded values; the shares stay as they were
        EXPECT_EQ(r.cc() != 49.6, c.ccReplaced) << c.text;
        EXPECT_EQ(r.ct() != 19.89f, c.ctReplaced) << c.text;
        EXPECT_TRUE(r.shown.empty()) << c.text;
        EXPECT_EQ(r.text("Qc"), "863.18") << c.text;
        EXPECT_EQ(r.text("Qt"), "136.82") << c.text;
    }
}
