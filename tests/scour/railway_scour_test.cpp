// The railway-code scour calculations, run whole on the window's working values. Expected
// values are hand computations (single precision mirrored by rounding to binary32).
#include "scour/core/railway_scour.h"

#include "scour_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvan::railway {
namespace {

using scour::Inputs;

// Form6's working values.
struct Window : scour::ScourRun {
    // Each Window owns a fresh session over the railway `calculator`, so a case that builds its
    // own Window starts with no typed fields and no earlier results.
    Window() : ScourRun(calculator) {}
};

// The pair order is fixed: index 3 is "Bc", which the zero-depth test overwrites by position. The
// concentration `a` is typed as a double, and the cases pass 0 where A is to be derived.
Inputs channelInputs(const char* qc, const char* bd, const char* hd, double a) {
    return {{"Qc", qc}, {"Hmc", "3"}, {"Hc", "2.5"}, {"Bc", "100"}, {"Bd", bd},
            {"Hd", hd}, {"d", "2"},   {"E", "0.66"}, {"A", a}};
}

// The expected A is a Value, so EXPECT_EQ compares the variant's alternative as well as its
// content. A derived A below the limit is kept as its text, such as "1.41". At the limit it
// becomes the number 1.8, and a typed A stays the number typed.
TEST(RailwayChannel, DerivedTypedAndLimitedConcentration) {
    struct Case {
        const char *qc, *bd, *hd;
        double typed; // 0: derive A
        Value a;
        bool shown; // the derived A is shown in its field
        const char* hp;
        float h;
    };
    // Each expected H is Hp less Hmc's 3, for example 7.03 − 3 = 4.03, so a small discharge gives
    // a negative scour such as 1.16 − 3 = −1.84.
    const Case cases[] = {
        // r = 10: A = 10^0.15 = 1.4125 kept as "1.41"; Hp = [1.41 · 10 · 1.2^(5/3) /
        // (0.66 · 2^(1/6))]^(3/5) = 7.0288
        {"1000", "400", "2", 0, std::string("1.41"), true, "7.03", 4.03f},
        // r = 50 exactly: A = 50^0.15 = 1.7986, "1.80", not limited
        {"1000", "10000", "2", 0, std::string("1.80"), true, "8.14", 5.14f},
        // r = 200: the number 1.8
        {"1000", "40000", "1", 0, 1.8, true, "8.14", 5.14f},
        // a typed A is used whatever r is, and not shown again
        {"1000", "40000", "1", 1.5, 1.5, false, "7.29", 4.29f},
        {"50", "400", "2", 0, std::string("1.41"), true, "1.16", -1.84f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.qc) + " " + c.bd);
        Window w;
        // An ASSERT inside the loop ends the whole test at the first case that does not run to its
        // end, and the SCOPED_TRACE names the failing case.
        ASSERT_TRUE(w.run(channelMethod, channelInputs(c.qc, c.bd, c.hd, c.typed)));
        EXPECT_EQ(w.values["A"], c.a);
        EXPECT_EQ(w.text("Hp"), c.hp);
        EXPECT_EQ(w.single("H"), c.h);
        // A shows first, and only when it was derived; a typed A leaves just Hp and H shown.
        const std::vector<std::string> shown = c.shown ? std::vector<std::string>{"A", "Hp", "H"}
                                                       : std::vector<std::string>{"Hp", "H"};
        EXPECT_EQ(w.shown, shown);
    }
}

// One Window serves both runs, so the second run starts from what the first left in the fields.
TEST(RailwayChannel, ZeroDepthFailsEvenWithATypedConcentration) {
    Window w;
    EXPECT_FALSE(w.run(channelMethod, channelInputs("1000", "400", "0", 1.5)));
    EXPECT_TRUE(w.shown.empty());
    // Bc = 0 fails after the derived A was kept and shown.
    Inputs inputs = channelInputs("1000", "400", "2", 0);
    // Only Bc changes, so the derived A is still kept and shown before the computation fails.
    inputs[3].second = std::string("0");
    EXPECT_FALSE(w.run(channelMethod, inputs));
    EXPECT_EQ(w.shown, std::vector<std::string>{"A"});
    // A default Value means Hp holds no result after the failure.
    EXPECT_EQ(w.values["Hp"], Value());
}

// Each expected H is Hp less Hmt's 2, for example 3.85 − 2 = 1.85 and 0.32 − 2 = −1.68.
TEST(RailwayFloodplain, DepthAndScour) {
    struct Case {
        const char* qt;
        float at;
        const char* vh1;
        const char* hp;
        float h;
    };
    const Case cases[] = {
        // At = 1: the highway floodplain's Hp for μ = 1, 3.8539
        {"200", 1, "0.8", "3.85", 1.85f},
        // Hp = [(2/1.5)^(5/3) · 1.1 · 446 / 80 / 1.5]^(5/6) = 4.8211
        {"446", 1.1f, "1.5", "4.82", 2.82f},
        {"10", 1, "0.8", "0.32", -1.68f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qt);
        Window w;
        ASSERT_TRUE(w.run(floodplainMethod, {{"Qt", c.qt},
                                             {"Hmt", "2"},
                                             {"Ht", "1.5"},
                                             {"Bt", "80"},
                                             {"At", c.at},
                                             {"Vh1", c.vh1}}));
        EXPECT_EQ(w.text("Hp"), c.hp);
        EXPECT_EQ(w.single("H"), c.h);
    }
}

TEST(RailwayPier651, CoefficientsAsTextsDepthAsSingle) {
    Window w;
    ASSERT_TRUE(
        w.run(pier651Method, {{"Hp", "3"}, {"B1", "1.5"}, {"Kξ", "1"}, {"d", "1"}, {"v", 1.2f}}));
    EXPECT_EQ(w.text("V0"), "0.53");
    EXPECT_EQ(w.text("V0'"), "0.24");
    EXPECT_EQ(w.text("Kη"), "1.600");
    EXPECT_EQ(w.text("n"), "0.816");
    // The second run reuses the fields, so only the velocity v changes from 1.2 to 0.3.
    EXPECT_EQ(w.single("H"), 1.57f);
    ASSERT_TRUE(
        w.run(pier651Method, {{"Hp", "3"}, {"B1", "1.5"}, {"Kξ", "1"}, {"d", "1"}, {"v", 0.3f}}));
    EXPECT_EQ(w.single("H"), 0.12f);
}

TEST(RailwayCohesive, ChannelFloodplainAndPier) {
    Window w;
    // Hp = (1.1 · 2 · 0.5 / 0.33)^(5/8) = 3.333^0.625 = 2.12, H = 0.12
    ASSERT_TRUE(w.run(
        cohesiveChannelMethod,
        {{"Qc", "100"}, {"Hmc", "2"}, {"Hc", "2"}, {"Bc", "50"}, {"Il", 0.5f}, {"A", "1.1"}}));
    EXPECT_EQ(w.text("Hp"), "2.12");
    // H is Hp less Hmc: 2.12 − 2 = 0.12.
    EXPECT_EQ(w.single("H"), 0.12f);
    // Hp = [100/60 · (2/1.5)^(5/3) / 0.33 · 0.5]^(6/7) = 3.3367
    ASSERT_TRUE(w.run(
        cohesiveFloodplainMethod,
        {{"Qt", "100"}, {"Hmt", "2"}, {"Ht", "1.5"}, {"Bt", "60"}, {"Il", 0.5f}, {"Vh1", ""}}));
    EXPECT_EQ(w.text("Hp"), "3.34");
    EXPECT_EQ(w.single("H"), 1.34f);
    struct Case {
        const char *hp, *b1;
        float v, h;
    };
    // 0.55 · 2^0.3 · 0.5 = 0.3386; 0.83 · 2^0.6 · 0.5^1.25 = 0.5289; 0.3386 · 1.48 = 0.5011
    for (const Case& c :
         {Case{"2", "1", 1, 0.34f}, Case{"5", "2", 1, 0.53f}, Case{"2", "1", 1.48f, 0.5f}}) {
        ASSERT_TRUE(w.run(cohesivePierMethod,
                          {{"Hp", c.hp}, {"B1", c.b1}, {"Kξ", "1"}, {"Il", 0.5f}, {"v", c.v}}));
        EXPECT_EQ(w.single("H"), c.h);
    }
    // With Il typed as 0 the cohesive channel computation must not run to its end.
    EXPECT_FALSE(w.run(
        cohesiveChannelMethod,
        {{"Qc", "100"}, {"Hmc", "2"}, {"Hc", "2"}, {"Bc", "50"}, {"Il", 0.0f}, {"A", "1.1"}}));
}

} // namespace
} // namespace qelvan::railway
