#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/session.h"
#include "flow/core/floodplain_calculation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

using namespace qelvan;
namespace fp = qelvan::floodplain;

namespace {

// The river of the worked example, bank points at 50 m and 80 m, bed at 98 m.
const char* const river = "10\n0,104\n20,102.5\n40,102\n50,101.8\n55,99\n65,98\n75,99.2\n"
                          "80,101.9\n95,102.2\n120,104.5\n50,80\n";

// A kept number or text as the report would print it, for comparing many values at once.
std::string printed(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return "text " + *s;
    if (const auto* d = std::get_if<double>(&v)) return formatDouble(*d);
    if (const auto* f = std::get_if<float>(&v)) return "single " + formatSingle(*f);
    return "empty";
}

class FloodplainCalculation : public ::testing::Test {
  protected:
    FloodplainCalculation() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("floodplain-calculation-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    ~FloodplainCalculation() override { std::filesystem::remove_all(folder_); }

    std::string survey(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // One 计算 in the mode given with these texts in the fields.
    RunOutcome run(const std::string& path, bool byDischarge, const char* qOrH,
                   const char* i = "0.001", const char* nc = "0.025", const char* nt = "0.035") {
        mode_ = byDischarge ? &fp::depthOfDischarge : &fp::dischargeAtDepth;
        session_.type(*mode_, fp::input::surveyFile, path);
        session_.type(*mode_, fp::input::slope, i);
        session_.type(*mode_, fp::input::channelRoughness, nc);
        session_.type(*mode_, fp::input::floodplainRoughness, nt);
        session_.type(*mode_, byDischarge ? fp::input::discharge : fp::input::depth, qOrH);
        return session_.compute(*mode_);
    }
    const fp::Picture& picture() const {
        return std::any_cast<const fp::Picture&>(session_.output(*mode_));
    }
    std::string box() const { return session_.field(*mode_, fp::resultBox); }

    std::map<std::string, std::string> keptNow() const {
        std::map<std::string, std::string> all;
        for (const char* name : names)
            all[name] = printed(session_.values()[name]);
        return all;
    }

    static constexpr const char* names[] = {"Zb", "i",  "nc", "nt", "h",  "Q",  "A",   "χ",
                                            "R",  "C",  "At", "χt", "Rt", "Ct", "Ht",  "Ac",
                                            "χc", "Rc", "Cc", "Hc", "Qc", "Qt", "水位"};
    std::filesystem::path folder_;
    Session session_{fp::calculator};
    const Method* mode_ = &fp::dischargeAtDepth;
};

// The worked example at depth 4.5 m (level 102.5 m), checked against an independent
// single-precision computation of the same walks.
const std::map<std::string, std::string> depthExample{
    {"Zb", "text 98"},
    {"i", "single 0.001"},
    {"nc", "0.025"},
    {"nt", "single 0.035"},
    {"h", "4.5"},
    {"Q", "text 152.950"},
    {"A", "117.489146828651"},
    {"χ", "79.8205828666687"},
    {"R", "1.47191542092475"},
    {"C", "33.932132551452"},
    {"At", "18.2391353845596"},
    {"χt", "single 48.28591"},
    {"Rt", "0.377732029804875"},
    {"Ct", "24.2919617829535"},
    {"Ht", "0.377927833071595"},
    {"Ac", "99.2500114440918"},
    {"χc", "31.5346693992615"},
    {"Rc", "3.14733001280223"},
    {"Cc", "single 48.42285"},
    {"Hc", "single 3.308334"},
    {"Qc", "single 148.329"},
    {"Qt", "text 4.622"},
    {"水位", "single 102.5"},
};

} // namespace

TEST_F(FloodplainCalculation, GivenDepthWorkedExample) {
    ASSERT_TRUE(run(survey("river.txt", river), false, "4.5").done());
    const fp::Picture& p = picture();
    EXPECT_EQ(box(), "总流量152.950\r\n河槽流量148.329\r\n滩地流量4.622");
    EXPECT_EQ(keptNow(), depthExample);
    EXPECT_EQ(p.x.size(), 10u);
    EXPECT_EQ(p.kt, 4);
    EXPECT_EQ(p.kc, 8);
    EXPECT_EQ(p.level, 102.5f);
    EXPECT_EQ(p.bc, 30);
    EXPECT_NEAR(p.bt, 48.261, 5e-4);
}

TEST_F(FloodplainCalculation, GivenDischargeWorkedExample) {
    ASSERT_TRUE(run(survey("river.txt", river), true, "60").done());
    const fp::Picture& p = picture();
    EXPECT_EQ(box(), "总流量60.000\r\n河槽流量60\r\n滩地流量0.000\r\n水深2.261");
    auto expected = depthExample;
    expected["h"] = "text 2.261";
    expected["Q"] = "text 60.000";
    // the level 98 + 2.2608 m lies inside the main channel: no floodplain flow
    expected["A"] = expected["Ac"] = "36.6772663593292";
    expected["χ"] = expected["χc"] = "24.9346089363098";
    expected["R"] = expected["Rc"] = "1.47093810265938";
    expected["C"] = "42.6572045018014";
    expected["At"] = expected["Rt"] = expected["Ct"] = expected["Ht"] = "0";
    expected["χt"] = "single 0";
    expected["Cc"] = "single 42.6572";
    expected["Hc"] = "single 1.514595";
    expected["Qc"] = "single 60";
    expected["Qt"] = "text 0.000";
    expected["水位"] = "single 100.2608";
    EXPECT_EQ(keptNow(), expected);
    EXPECT_EQ(p.level, 100.2608f);
    EXPECT_EQ(p.bt, 0);
}

TEST_F(FloodplainCalculation, UnreadableSurveyIsRejectedWithNothingKept) {
    run(survey("river.txt", river), false, "4.5");
    run(survey("river.txt", river), true, "60");
    const std::string shown = box();
    session_.values() = fp::workingValues();
    run(survey("river.txt", river), false, "4.5");
    const std::string files[] = {
        "",                                          // no file chosen
        (folder_ / "missing.txt").string(),          // no such file
        survey("short.txt", "3\n0,1\n1,0\n"),        // fewer pairs than the count
        survey("nobanks.txt", "3\n0,1\n1,0\n2,1\n"), // the bank offsets missing
        survey("junk.txt", "3\n0,1\n1,x\n2,1\n1,2\n"),
    };
    for (const std::string& path : files) {
        const RunOutcome out = run(path, true, "60");
        ASSERT_EQ(out.end, RunOutcome::End::Rejected) << path;
        EXPECT_EQ(out.rejected.title, "错误");
        EXPECT_EQ(out.rejected.text, "   出错了");
        EXPECT_EQ(out.rejected.icon, InputRejected::Icon::Question);
        EXPECT_EQ(keptNow(), depthExample) << path;
        EXPECT_EQ(box(), shown) << path;
    }
}

TEST_F(FloodplainCalculation, BankOffsetsThatBoundNoMainChannelFailAfterTheBedLevel) {
    run(survey("river.txt", river), false, "4.5");
    const std::string shown = box();
    const char* const banks[] = {"51,80", "50,81", "80,80", "80,50"};
    for (const char* b : banks) {
        std::string text = river;
        text.replace(text.rfind("50,80"), 5, b);
        // the bed of this survey is 97 m, so that the kept bed level shows the step
        text.replace(text.find("65,98"), 5, "65,97");
        EXPECT_EQ(run(survey("banks.txt", text), false, "4.5").end, RunOutcome::End::Failed) << b;
        auto expected = depthExample;
        expected["Zb"] = "text 97";
        EXPECT_EQ(keptNow(), expected) << b;
        EXPECT_EQ(box(), shown) << b;
    }
}

TEST_F(FloodplainCalculation, FailingStepKeepsWhatTheStepsBeforeItComputed) {
    run(survey("river.txt", river), false, "4.5");
    const std::string shown = box();
    // nc = 0 with the water inside the main channel: the equivalent roughness is 0 and C
    // fails; C, Cc and Ct and the results keep the previous computation's values
    EXPECT_FALSE(run(survey("river.txt", river), false, "2", "0.001", "0").done());
    auto expected = depthExample;
    expected["nc"] = "0";
    expected["h"] = "2";
    expected["A"] = expected["Ac"] = "30.4854674935341";
    expected["χ"] = expected["χc"] = "23.8519521951675";
    expected["R"] = expected["Rc"] = "1.27811204903012";
    expected["At"] = expected["Rt"] = expected["Ht"] = "0";
    expected["χt"] = "single 0";
    expected["Hc"] = "single 1.310234";
    EXPECT_EQ(keptNow(), expected);
    EXPECT_EQ(box(), shown);
}

TEST_F(FloodplainCalculation, DischargeNotReachedWithin100mFails) {
    run(survey("river.txt", river), true, "60");
    const std::string shown = box();
    run(survey("river.txt", river), false, "4.5");
    EXPECT_FALSE(run(survey("river.txt", river), true, "1e7").done());
    const auto kept = keptNow();
    // the given discharge as read, the counter one step beyond the last level
    EXPECT_EQ(kept.at("Q"), "10000000");
    const double h = *numberOf(session_.values()["h"]);
    EXPECT_GT(h, 100.0000);
    EXPECT_LT(h, 100.0002);
    // the last level's flow is kept; the results are those of the example
    EXPECT_NE(kept.at("A"), depthExample.at("A"));
    for (const char* name : {"Qc", "Qt", "水位", "Zb"})
        EXPECT_EQ(kept.at(name), depthExample.at(name)) << name;
    EXPECT_EQ(box(), shown);
}

// The survey edited between two computations: the second reads the edited file. The river
// lowered by one metre everywhere gives the same flow one metre lower.
TEST_F(FloodplainCalculation, TheSurveyIsReadAfreshEachTime) {
    const std::string path = survey("river.txt", river);
    run(path, false, "4.5");
    survey("river.txt", "10\n0,103\n20,101.5\n40,101\n50,100.8\n55,98\n65,97\n75,98.2\n"
                        "80,100.9\n95,101.2\n120,103.5\n50,80\n");
    ASSERT_TRUE(run(path, false, "4.5").done());
    const fp::Picture& p = picture();
    EXPECT_EQ(printed(session_.values()["Zb"]), "text 97");
    EXPECT_EQ(p.level, 101.5f);
    EXPECT_EQ(p.y.front(), 103.0f);
}
