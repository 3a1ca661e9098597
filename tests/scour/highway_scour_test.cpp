// The highway-code scour calculations, run whole on the window's working values: the kept
// texts and numbers, the order in which they are kept, and where a failing step stops.
// Expected values are hand computations (single precision mirrored by rounding to binary32).
#include "common/core/failure.h"
#include "scour/core/bridge_scour.h"
#include "scour/core/highway_scour.h"

#include "scour_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qelvan::highway {
namespace {

using scour::Inputs;

// Form12's working values.
struct Window : scour::ScourRun {
    Window() : ScourRun(calculator) {}
};

Inputs channelInputs(std::string qc, std::string hmc, std::string bd, std::string hd, float mu) {
    return {{"Qc", qc}, {"Hmc", hmc}, {"Hc", "2.5"}, {"Bc", "100"}, {"Bd", bd},
            {"Hd", hd}, {"d", "2"},   {"E", "0.66"}, {"μ", mu}};
}

TEST(HighwayChannel641, ConcentrationDepthVelocityAndScour) {
    struct Case {
        const char *qc, *hmc, *bd, *hd;
        Value a;
        const char *hp, *h;
        float v;
    };
    const Case cases[] = {
        // r = 10, A = 10^0.15 = 1.4125 kept as "1.41" and used as 1.41: Hp = 7.2485
        {"1000", "3", "400", "2", std::string("1.41"), "7.25", "4.25", 2.77f},
        // r = 200, A = 2.21 is limited to the number 1.8: Hp = 8.3923
        {"1000", "3", "40000", "1", 1.8, "8.39", "5.39", 3.06f},
        // r = 52.2015, A = 1.8099 shows as 1.81 and is limited as well
        {"1000", "3", "2725", "1", 1.8, "8.39", "5.39", 3.06f},
        // r = 50, A = 1.7986 is "1.80", not above the limit: it stays the text
        {"1000", "3", "10000", "2", std::string("1.80"), "8.39", "5.39", 3.06f},
        // Hp = 3.4557 is kept as 3.46; H = 3.46 − 3.004 = 0.456 (not 0.4517)
        {"290.3", "3.004", "400", "2", std::string("1.41"), "3.46", "0.46", 1.69f},
        // v = 2.2999... through "2.30"
        {"628", "3", "400", "2", std::string("1.41"), "5.48", "2.48", 2.3f},
        // Hp below Hmc: a negative scour depth, with its sign
        {"50", "3", "400", "2", std::string("1.41"), "1.20", "-1.80", 0.84f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.qc) + " " + c.bd);
        Window w;
        ASSERT_TRUE(w.run(channel641Method, channelInputs(c.qc, c.hmc, c.bd, c.hd, 0.95f)));
        EXPECT_EQ(w.values["A"], c.a);
        EXPECT_EQ(w.text("Hp"), c.hp);
        EXPECT_EQ(w.single("v"), c.v);
        EXPECT_EQ(w.text("H"), c.h);
        EXPECT_EQ(w.shown, (std::vector<std::string>{"A", "Hp", "v", "H"}));
    }
}

TEST(HighwayChannel641, FailureInTheDepthStepKeepsTheNewConcentrationOnly) {
    Window w;
    ASSERT_TRUE(w.run(channel641Method, channelInputs("1000", "3", "400", "2", 0.95f)));
    w.shown.clear();
    // A new A (r = 200) is kept and shown; Bc = 0 then fails the depth step.
    Inputs failing = channelInputs("1000", "3", "40000", "1", 0.95f);
    failing[3].second = std::string("0");
    EXPECT_FALSE(w.run(channel641Method, failing));
    EXPECT_EQ(w.values["A"], Value(1.8));
    EXPECT_EQ(w.text("Hp"), "7.25");
    EXPECT_EQ(w.single("v"), 2.77f);
    EXPECT_EQ(w.text("H"), "4.25");
    EXPECT_EQ(w.shown, std::vector<std::string>{"A"});
}

TEST(HighwayChannel641, FailuresBeforeTheConcentrationChangeNothing) {
    const std::pair<const char*, Value> bad[] = {
        {"Hd", std::string("0")},   // √Bd / 0
        {"Bd", std::string("-4")},  // √ of a negative number
        {"Bd", std::string("")},    // an empty captured text is an input error
        {"Hd", std::string("2 m")}, // so is a text that is not a number in full
    };
    for (const auto& [name, value] : bad) {
        SCOPED_TRACE(name);
        Window w;
        Inputs inputs = channelInputs("1000", "3", "400", "2", 0.95f);
        for (auto& in : inputs)
            if (in.first == name) in.second = value;
        EXPECT_FALSE(w.run(channel641Method, inputs));
        EXPECT_TRUE(w.shown.empty());
        EXPECT_EQ(w.values["A"], Value());
    }
}

TEST(HighwayFloodplain, DepthVelocityAndScour) {
    struct Case {
        const char *qt, *hmt, *ht, *bt;
        float mu;
        const char* vh1;
        const char *hp, *h;
        float v;
    };
    const Case cases[] = {
        // Hp = [(2/1.5)^(5/3) 200 / (0.95 · 80) / 0.8]^(5/6) = 4.0222, v = 0.8 Hp^0.2
        {"200", "2", "1.5", "80", 0.95f, "0.8", "4.02", "2.02", 1.06f},
        // Hp = 8.4709, v = 1.5 Hp^0.2 = 2.2999...
        {"446", "3", "2", "50", 0.9f, "1.5", "8.47", "5.47", 2.3f},
        {"10", "2", "1.5", "80", 0.95f, "0.8", "0.33", "-1.67", 0.64f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qt);
        Window w;
        ASSERT_TRUE(w.run(floodplainMethod, {{"Qt", c.qt},
                                             {"Hmt", c.hmt},
                                             {"Ht", c.ht},
                                             {"Bt", c.bt},
                                             {"μ", c.mu},
                                             {"Vh1", c.vh1}}));
        EXPECT_EQ(w.text("Hp"), c.hp);
        EXPECT_EQ(w.single("v"), c.v);
        EXPECT_EQ(w.text("H"), c.h);
        EXPECT_EQ(w.shown, (std::vector<std::string>{"v", "Hp", "H"}));
    }
    for (const char* zero : {"Ht", "Bt", "Vh1"}) {
        SCOPED_TRACE(zero);
        Window w;
        Inputs inputs{{"Qt", "200"}, {"Hmt", "2"}, {"Ht", "1.5"},
                      {"Bt", "80"},  {"μ", 0.95f}, {"Vh1", "0.8"}};
        for (auto& in : inputs)
            if (in.first == zero) in.second = std::string("0");
        EXPECT_FALSE(w.run(floodplainMethod, inputs));
        EXPECT_TRUE(w.shown.empty());
    }
}

Inputs pierInputs(const char* hp, const char* b1, const char* kXi, const char* d, float v) {
    return {{"Hp", hp}, {"B1", b1}, {"Kξ", kXi}, {"d", d}, {"v", v}};
}

TEST(HighwayPierLocalScour, BothFormulasBothBranches) {
    struct Case {
        const Method* formula;
        const char *hp, *b1, *kXi, *d;
        float v;
        const char *v0, *v0Start, *kEta, *n, *h;
    };
    const Case cases[] = {
        // 65-1, d = 1: Kη = 0.8 (1 + 1) = 1.6; V0 = 0.0246 · 3^0.14 · √(332 + 13) = 0.5329,
        // V0' = 0.462 (1/1.5)^0.06 V0 = 0.2403. Live bed (v = 1.2 > V0): n = 0.8163,
        // H = 1.6 · 1.5^0.6 · 0.2926 · (0.9597 / 0.2926)^n = 1.5746
        {&pier651Method, "3", "1.5", "1", "1", 1.2f, "0.53", "0.24", "1.600", "0.816", "1.57"},
        // clear water: H = K (0.3 − 0.2403) = 0.1219; n is shown all the same
        {&pier651Method, "3", "1.5", "1", "1", 0.3f, "0.53", "0.24", "1.600", "1.154", "0.12"},
        {&pier651Method, "4", "2", "0.98", "2", 1.5f, "0.70", "0.32", "1.307", "0.806", "1.83"},
        {&pier651Method, "4", "2", "0.98", "2", 0.5f, "0.70", "0.32", "1.307", "1.102", "0.34"},
        // v below V0': a negative depth, not limited
        {&pier651Method, "3", "1.5", "1", "1", 0.1f, "0.53", "0.24", "1.600", "1.519", "-0.29"},
        // 65-2, d = 1: V0 = 0.28 √1.7 = 0.3651, V0' = 0.12 · 1.5^0.55 = 0.1500,
        // Kη = 0.0023 + 0.375 = 0.3773; lg d = 0 so n = (V0/v)^0.23
        {&pier652Method, "3", "1.5", "1", "1", 1.2f, "0.37", "0.15", "0.377", "0.761", "1.27"},
        {&pier652Method, "3", "1.5", "1", "1", 0.3f, "0.37", "0.15", "0.377", "1.046", "0.23"},
        // d = 10: the exponent of n is 0.23 + 0.19 = 0.42, n = (0.9159/0.3)^0.42 = 1.598
        {&pier652Method, "3", "1.5", "1", "10", 0.3f, "0.92", "0.44", "0.652", "1.598", "-0.15"},
        {&pier652Method, "3", "1.5", "1", "10", 1.5f, "0.92", "0.44", "0.652", "0.813", "1.11"},
        {&pier652Method, "4", "2", "0.98", "2", 0.1f, "0.46", "0.20", "0.443", "1.550", "-0.17"},
        // B1 = 0 is no divisor here: K = 0 and so is H
        {&pier652Method, "3", "0", "1", "1", 1.2f, "0.37", "0.15", "0.377", "0.761", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula == &pier651Method ? "65-1 " : "65-2 ") + c.d + " " +
                     std::to_string(c.v));
        Window w;
        ASSERT_TRUE(w.run(*c.formula, pierInputs(c.hp, c.b1, c.kXi, c.d, c.v)));
        EXPECT_EQ(w.text("V0"), c.v0);
        EXPECT_EQ(w.text("V0'"), c.v0Start);
        EXPECT_EQ(w.text("Kη"), c.kEta);
        EXPECT_EQ(w.text("n"), c.n);
        EXPECT_EQ(w.text("H"), c.h);
        EXPECT_EQ(w.shown, (std::vector<std::string>{"V0", "V0'", "Kη", "n", "H"}));
        // a depth below zero is computed all the same, and said to mean no scour
        if (c.h[0] == '-')
            EXPECT_EQ(w.cautions, std::vector<std::string>{"桥墩局部冲刷深度 H = " +
                                                           std::string(c.h) +
                                                           " m，小于零：该流速下不发生冲刷"});
        else
            EXPECT_TRUE(w.cautions.empty());
    }
}

TEST(HighwayPierScour, ContinuousWhereTheBranchesMeet) {
    // At v = V0 the clear-water expression applies; both give the same depth there.
    const double k = 1.7, v0 = 0.75, v0Start = 0.31, n = 0.9;
    EXPECT_EQ(scour::pierScour651(k, v0, v0Start, v0, n), k * (v0 - v0Start));
    EXPECT_EQ(scour::pierScour652(k, v0, v0Start, v0, n), k * (v0 - v0Start) / v0);
    const double above = std::nextafter(v0, 1.0);
    EXPECT_NEAR(scour::pierScour651(k, v0, v0Start, above, n), k * (v0 - v0Start), 1e-12);
    EXPECT_NEAR(scour::pierScour652(k, v0, v0Start, above, n), k * std::pow((v0 - v0Start) / v0, n),
                1e-12);
    // Just above V0 the live-bed expression is used: with V0 = V0' it divides by zero.
    EXPECT_EQ(scour::pierScour651(k, v0, v0, v0, n), 0.0);
    EXPECT_THROW(scour::pierScour651(k, v0, v0, above, n), CalcFailure);
}

TEST(HighwayPierScour, FailuresKeepEveryResult) {
    const Inputs bad[] = {
        pierInputs("3", "1.5", "1", "1", 0.0f),  // v = 0: n divides by v, whatever branch
        pierInputs("3", "1.5", "1", "0", 1.2f),  // d = 0
        pierInputs("3", "1.5", "1", "-1", 0.3f), // fractional power of a negative d
        pierInputs("-3", "1.5", "1", "1", 0.3f), // and of a negative Hp
        pierInputs("3", "1.5", "", "1", 0.3f),   // empty Kξ
    };
    for (const Method* formula : {&pier651Method, &pier652Method})
        for (const Inputs& inputs : bad) {
            Window w;
            ASSERT_TRUE(w.run(*formula, pierInputs("3", "1.5", "1", "1", 1.2f)));
            w.shown.clear();
            EXPECT_FALSE(w.run(*formula, inputs));
            EXPECT_TRUE(w.shown.empty());
            EXPECT_EQ(w.text("H"), formula == &pier651Method ? "1.57" : "1.27");
        }
    // 65-1 divides by B1; 65-2 only raises it to a power (see the 65-2 table).
    Window w;
    EXPECT_FALSE(w.run(pier651Method, pierInputs("3", "0", "1", "1", 1.2f)));
}

TEST(HighwayCohesiveChannel, DepthVelocityAndScour) {
    struct Case {
        const char *qc, *bc;
        float il, mu;
        const char *hp, *h;
        float v;
    };
    const Case cases[] = {
        // Hp = (1.1 · 2 / μ · 0.5 / 0.33)^(5/8): 2.1223 for μ = 1, 2.1914 for μ = 0.95
        {"100", "50", 0.5f, 1, "2.12", "0.12", 1.04f},
        {"100", "50", 0.5f, 0.95f, "2.19", "0.19", 1.06f},
        // Hp = 3.0001, v = 0.66 · Hp^0.6 = 1.276 shows as 1.28
        {"3.48", "1", 0.5f, 1, "3.00", "1.00", 1.28f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qc);
        Window w;
        ASSERT_TRUE(w.run(cohesiveChannelMethod, {{"Qc", c.qc},
                                                  {"Hmc", "2"},
                                                  {"Hc", "2"},
                                                  {"Bc", c.bc},
                                                  {"Il", c.il},
                                                  {"A", "1.1"},
                                                  {"μ", c.mu}}));
        EXPECT_EQ(w.text("Hp"), c.hp);
        EXPECT_EQ(w.single("v"), c.v);
        EXPECT_EQ(w.text("H"), c.h);
        EXPECT_EQ(w.shown, (std::vector<std::string>{"v", "Hp", "H"}));
    }
}

TEST(HighwayCohesiveFloodplain, DepthVelocityAndScour) {
    struct Case {
        const char *qt, *hmt, *ht;
        float il, mu;
        const char *hp, *h;
        float v;
    };
    const Case cases[] = {
        // Hp = [100 / (0.95 · 60) (2/1.5)^(5/3) / 0.33 · 0.5]^(6/7) = 3.4867
        {"100", "2", "1.5", 0.5f, 0.95f, "3.49", "1.49", 0.81f},
        {"40", "2", "1.5", 0.3f, 1, "0.98", "-1.02", 1.1f},
        {"100", "3", "3", 1.19f, 0.9f, "5.09", "2.09", 0.36f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qt);
        Window w;
        ASSERT_TRUE(w.run(
            cohesiveFloodplainMethod,
            {{"Qt", c.qt}, {"Hmt", c.hmt}, {"Ht", c.ht}, {"Bt", "60"}, {"Il", c.il}, {"μ", c.mu}}));
        EXPECT_EQ(w.text("Hp"), c.hp);
        EXPECT_EQ(w.single("v"), c.v);
        EXPECT_EQ(w.text("H"), c.h);
    }
}

TEST(HighwayCohesiveGeneralScour, InputErrorsAndZeroDivisors) {
    const Inputs channel{{"Qc", "100"}, {"Hmc", "2"}, {"Hc", "2"}, {"Bc", "50"},
                         {"Il", 0.5f},  {"A", "1.1"}, {"μ", 1.0f}};
    const std::pair<const char*, Value> bad[] = {
        {"Il", 0.0f}, {"μ", 0.0f}, {"Bc", "0"}, {"Hc", "0"}, {"A", ""}, {"A", "1.1x"},
    };
    for (const auto& [name, value] : bad) {
        SCOPED_TRACE(name);
        Window w;
        Inputs inputs = channel;
        for (auto& in : inputs)
            if (in.first == name) in.second = value;
        EXPECT_FALSE(w.run(cohesiveChannelMethod, inputs));
        EXPECT_TRUE(w.shown.empty());
    }
    Window w;
    EXPECT_FALSE(w.run(
        cohesiveFloodplainMethod,
        {{"Qt", "100"}, {"Hmt", "2"}, {"Ht", "1.5"}, {"Bt", "60"}, {"Il", 0.0f}, {"μ", 1.0f}}));
}

TEST(HighwayCohesivePier, BothExpressions) {
    struct Case {
        const char *hp, *b1, *kXi;
        float il, v;
        const char* h;
    };
    const Case cases[] = {
        // r = 2 < 2.5: 0.55 · 2^0.3 · 0.5 = 0.3386
        {"2", "1", "1", 0.5f, 1, "0.34"},
        // r = 2.5 exactly takes the second expression: 0.83 · 2^0.6 · 0.5^1.25 = 0.5289
        {"5", "2", "1", 0.5f, 1, "0.53"},
        // r = 2.495 (single precision) just below: 0.55 · 2^0.6 · 4.99^0.3 · 0.5 = 0.6751
        {"4.99", "2", "1", 0.5f, 1, "0.68"},
        {"6", "1.5", "0.98", 0.4f, 1.6f, "0.53"},
        // Il = 0 is not a failure: H = 0
        {"2", "1", "1", 0, 1, "0.00"},
        {"5", "2", "1", 0, 1, "0.00"},
        // a negative Il to the first power gives a negative depth
        {"2", "1", "1", -0.5f, 1, "-0.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hp) + " " + c.b1);
        Window w;
        ASSERT_TRUE(w.run(cohesivePierMethod,
                          {{"Hp", c.hp}, {"B1", c.b1}, {"Kξ", c.kXi}, {"Il", c.il}, {"v", c.v}}));
        EXPECT_EQ(w.text("H"), c.h);
    }
    // B1 = 0, and a negative Il to the power 1.25
    for (const Inputs& bad :
         {Inputs{{"Hp", "2"}, {"B1", "0"}, {"Kξ", "1"}, {"Il", 0.5f}, {"v", 1.0f}},
          Inputs{{"Hp", "5"}, {"B1", "2"}, {"Kξ", "1"}, {"Il", -0.5f}, {"v", 1.0f}}}) {
        Window w;
        EXPECT_FALSE(w.run(cohesivePierMethod, bad));
        EXPECT_EQ(w.values["H"], Value());
    }
}

TEST(HighwayWorkingValues, EmptyTextsAndSingleZerosAtFirst) {
    const WorkingValues v = workingValues();
    for (const char* text : {"Qc", "Hmc", "Hc",  "Bc", "Bd", "Hd", "E",  "d",  "A",   "Qt", "Hmt",
                             "Ht", "Bt",  "Vh1", "Hp", "H",  "B1", "Kξ", "V0", "V0'", "Kη", "n"})
        EXPECT_EQ(v[text], Value()) << text;
    for (const char* single : {"μ", "Il", "v"})
        EXPECT_EQ(v[single], Value(0.0f)) << single;
}

} // namespace
} // namespace qelvan::highway
