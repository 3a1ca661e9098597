/*
 * Drives the two backwater methods, transportCode and velocityHead, through a Session on the
 * calculator: numbers are typed as text into named fields, compute runs the method, and results
 * are read back from the session's WorkingValues. Parameterised examples check coefficient,
 * height, length and velocity, including the edges of the blocked-share classes and
 * single-precision rounding. The failure suites preload sentinels and show that a failing run
 * replaces only the values of steps before the failing one. A last group splits the result box
 * into lines and matches each against its unit label.
 */
#include "bridge/core/backwater.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/session.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qelvan;
using namespace qelvan::backwater;

// runCode types each value as its underlying number, 0 to 3; None, typed as 0, is the choice the
// failure test expects to stop a run once V0 and P are recorded.
enum class Soil { None, Loose, Medium, Dense };

// Fields follow the brace order every case uses: Q, A0, Aq, θ in degrees, slope i, then the soil.
struct CodeInputs {
    double q, a0, aq, theta, i;
    Soil soil;
};

// Fields follow the brace order Q, hs, B, Σb, ε, i, the order in which runHead also types them.
struct HeadInputs {
    double q, hs, b, sumB, epsilon, i;
};

// Presses 计算 of the transport-code page with these numbers typed in its fields and the
// soil chosen; returns whether it ran to its end.
bool runCode(const CodeInputs& in, Session& s) {
    const Method& m = transportCode;
    // Each number goes through formatDouble because the fields take text; the pair list fixes
    // which field each input is typed into.
    for (const auto& [name, x] :
         {std::pair{"Q", in.q}, {"A0", in.a0}, {"Aq", in.aq}, {"θ", in.theta}, {"i", in.i}})
        s.type(m, name, formatDouble(x));
    s.type(m, "土质选项", std::to_string(int(in.soil)));
    // Returns whether the run completed; the example tests ignore it and read the values, the
    // failure tests expect false.
    return s.compute(m).done();
}

bool runHead(const HeadInputs& in, Session& s) {
    const Method& m = velocityHead;
    for (const auto& [name, x] : {std::pair{"Q", in.q},
                                  {"hs", in.hs},
                                  {"B", in.b},
                                  {"Σb", in.sumB},
                                  {"ε", in.epsilon},
                                  {"i", in.i}})
        s.type(m, name, formatDouble(x));
    return s.compute(m).done();
}

// Reads a named working value through numberOf and unwraps it with value(); it serves the double
// results and the float V1 sentinel alike.
double number(const WorkingValues& v, const char* name) {
    return numberOf(v[name]).value();
}

std::string text(const WorkingValues& v, const char* name) {
    return std::get<std::string>(v[name]);
}

// ---- Transport-code formula -------------------------------------------------------------

struct CodeCase {
    const char* name;
    CodeInputs in;
    const char* vm;     // VM as "0.00"
    const char* eta;    // η as "0.00"
    const char* height; // Z as recorded
    const char* length; // L as "0"
    const char* soil;
};

class CodeMethod : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeMethod, GivesCoefficientHeightAndLength) {
    const CodeCase& c = GetParam();
    Session s{calculator};
    WorkingValues& v = s.values();
    // The completion flag is not checked here, since every example is expected to finish; a failed
    // run shows up as mismatched values.
    runCode(c.in, s);
    EXPECT_EQ(formatFixed(number(v, "VM"), 2), c.vm);
    // η and L are stored as float and read with std::get<float>, while the double VM goes through
    // number.
    EXPECT_EQ(formatFixed(std::get<float>(v["η"]), 2), c.eta);
    EXPECT_EQ(text(v, "Z"), c.height);
    // L is shown without decimals and comes from the recorded Z, e.g. share_0_6: VM = 10/4 = 2.5,
    // Z = 0.15·(2.5² − 1) = 0.7875 recorded as 0.788, L = 2·0.788/0.001 = 1576; share_0_5 at R =
    // 0.5 exactly takes η = 0.10, so Z = 0.10·(2² − 1) = 0.300 and L = 600.
    EXPECT_EQ(formatFixed(std::get<float>(v["L"]), 0), c.length);
    EXPECT_EQ(text(v, "土质"), c.soil);
}

// Defaults of the window: Q 525, A0 105, Aq 96, θ 14°, i 0.0006 (R = 0.0857, η = 0.05).
// The blocked-share classes with Q = A0 = 10 (V0 = 1), θ = 0, loose soil (VM = 10/Aq):
// Aq = 9, 7, 5 give R = 0.1, 0.3, 0.5 exactly, which take the lower class.
INSTANTIATE_TEST_SUITE_P(
    Examples, CodeMethod,
    testing::Values(
        // Z from 0.05·(5.46875² − 25) = 0.24536; L from the rounded Z: 2·0.245/0.0006.
        CodeCase{"loose",
                 {525, 105, 96, 14, 0.0006, Soil::Loose},
                 "5.47",
                 "0.05",
                 "0.245",
                 "817",
                 "松软土"},
        CodeCase{"medium",
                 {525, 105, 96, 14, 0.0006, Soil::Medium},
                 "5.80",
                 "0.05",
                 "0.430",
                 "1433",
                 "中等土"},
        CodeCase{"dense",
                 {525, 105, 96, 14, 0.0006, Soil::Dense},
                 "6.16",
                 "0.05",
                 "0.650",
                 "2167",
                 "密实土"},
        // θ = 0: P = A0/Aq = 1.09375, VM = P·Vq = 5.98145, Z = 0.05·(35.7778 − 25).
        CodeCase{"dense_square",
                 {525, 105, 96, 0, 0.0006, Soil::Dense},
                 "5.98",
                 "0.05",
                 "0.539",
                 "1797",
                 "密实土"},
        CodeCase{"share_0_1",
                 {10, 10, 9, 0, 0.001, Soil::Loose},
                 "1.11",
                 "0.05",
                 "0.012",
                 "24",
                 "松软土"},
        CodeCase{"share_0_3",
                 {10, 10, 7, 0, 0.001, Soil::Loose},
                 "1.43",
                 "0.07",
                 "0.073",
                 "146",
                 "松软土"},
        CodeCase{"share_0_5",
                 {10, 10, 5, 0, 0.001, Soil::Loose},
                 "2.00",
                 "0.10",
                 "0.300",
                 "600",
                 "松软土"},
        CodeCase{"share_0_6",
                 {10, 10, 4, 0, 0.001, Soil::Loose},
                 "2.50",
                 "0.15",
                 "0.788",
                 "1576",
                 "松软土"},
        // Just above each boundary: R = 0.101, 0.301, 0.501 take the upper class.
        CodeCase{"share_0_101",
                 {10, 10, 8.99, 0, 0.001, Soil::Loose},
                 "1.11",
                 "0.07",
                 "0.017",
                 "34",
                 "松软土"},
        CodeCase{"share_0_301",
                 {10, 10, 6.99, 0, 0.001, Soil::Loose},
                 "1.43",
                 "0.10",
                 "0.105",
                 "210",
                 "松软土"},
        CodeCase{"share_0_501",
                 {10, 10, 4.99, 0, 0.001, Soil::Loose},
                 "2.00",
                 "0.15",
                 "0.452",
                 "904",
                 "松软土"},
        // η held in single precision (0.150000006): 0.15·(100/1.308² − 1) = 8.61749998…
        // rounds to 8.617 in double precision but 8.618 with η in single precision.
        CodeCase{"single_eta",
                 {10, 10, 1.308, 0, 0.001, Soil::Loose},
                 "7.65",
                 "0.15",
                 "8.618",
                 "17236",
                 "松软土"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST(CodeMethodValues, WorkedExampleProcessValues) {
    Session s{calculator};
    WorkingValues& v = s.values();
    runCode({525, 105, 96, 14, 0.0006, Soil::Dense}, s);
    EXPECT_EQ(formatDouble(number(v, "V0")), "5");
    // P = A0/Aq/cos θ = 105/96/cos 14° = 1.09375/0.970296 = 1.127234.
    EXPECT_EQ(formatFixed(number(v, "P"), 6), "1.127234");
    EXPECT_EQ(std::get<float>(v["η"]), 0.05f);
    // The unrounded float L, 2·0.650/0.0006 = 2166.667, which the example suite shows as 2167.
    EXPECT_EQ(formatSingle(std::get<float>(v["L"])), "2166.667");
}

TEST(CodeMethodValues, NoSoilFailsAfterTheVelocityAndScourCoefficient) {
    Session s{calculator};
    WorkingValues& v = s.values();
    runCode({525, 105, 96, 14, 0.0006, Soil::Medium}, s);
    // The second run uses the same Session, so anything it does not overwrite still holds the
    // medium-soil run's values.
    EXPECT_FALSE(runCode({1050, 210, 96, 14, 0.0006, Soil::None}, s));
    // V0 = 1050/210 and P = 210/96/cos 14° are the new run's; VM and all after it the old
    EXPECT_EQ(formatDouble(number(v, "V0")), "5");
    // 210/96/cos 14° = 2.1875/0.970296 = 2.254467, unlike the first run's 1.127234, which shows P
    // was rewritten; V0 is 5 in both runs and cannot tell them apart.
    EXPECT_EQ(formatFixed(number(v, "P"), 6), "2.254467");
    // The typed input is recorded even though the run fails.
    EXPECT_EQ(number(v, "Q"), 1050);
    EXPECT_EQ(text(v, "土质"), "中等土");
    EXPECT_EQ(formatFixed(number(v, "VM"), 2), "5.80");
    EXPECT_EQ(text(v, "Z"), "0.430");
}

// A failing step leaves its own value and every later one as the previous run left them.
struct CodeFailure {
    const char* name;
    CodeInputs in;
    // Each flag is true when the failing run replaced that value's sentinel.
    bool v0, p, vm, height, length; // recorded by the failing run
};

class CodeMethodFailure : public testing::TestWithParam<CodeFailure> {};

TEST_P(CodeMethodFailure, KeepsWhatWasRecordedBeforeTheFailingStep) {
    const CodeFailure& c = GetParam();
    Session s{calculator};
    WorkingValues& v = s.values();
    // Sentinels have the types the method stores: L a float, V0, P and VM doubles, Z a string, so
    // the typed reads below match them.
    v.set("L", 123.0f);
    v.set("V0", -1.0);
    v.set("P", -1.0);
    v.set("VM", -1.0);
    v.set("Z", std::string("9.999"));
    EXPECT_FALSE(runCode(c.in, s));
    EXPECT_EQ(number(v, "V0") != -1, c.v0);
    EXPECT_EQ(number(v, "P") != -1, c.p);
    EXPECT_EQ(number(v, "VM") != -1, c.vm);
    EXPECT_EQ(text(v, "Z") != "9.999", c.height);
    EXPECT_EQ(std::get<float>(v["L"]) != 123, c.length);
}

// Read down the flags, steps record in the order V0, P, VM, Z, L: A0 = 0 records nothing, Aq = 0
// only V0, Q = 0 stops before Z, i = 0 before L, and i = 1e-40 gives L = 2·0.650/1e-40 = 1.3e40,
// beyond the float maximum of about 3.4e38, so L is not recorded either.
INSTANTIATE_TEST_SUITE_P(
    Failures, CodeMethodFailure,
    testing::Values(
        CodeFailure{"natural_area_zero",
                    {525, 0, 96, 14, 0.0006, Soil::Dense},
                    false,
                    false,
                    false,
                    false,
                    false},
        CodeFailure{"bridge_area_zero",
                    {525, 105, 0, 14, 0.0006, Soil::Dense},
                    true,
                    false,
                    false,
                    false,
                    false},
        CodeFailure{
            "flow_zero", {0, 105, 96, 14, 0.0006, Soil::Dense}, true, true, true, false, false},
        CodeFailure{
            "slope_zero", {525, 105, 96, 14, 0, Soil::Dense}, true, true, true, true, false},
        CodeFailure{"length_beyond_single",
                    {525, 105, 96, 14, 1e-40, Soil::Dense},
                    true,
                    true,
                    true,
                    true,
                    false}),
    [](const testing::TestParamInfo<CodeFailure>& info) { return std::string(info.param.name); });

// ---- Velocity-head difference -------------------------------------------------------------

struct HeadCase {
    const char* name;
    HeadInputs in;
    double height; // Δhn, hand-checked by an independent run of the iteration
    // Δhn at three decimals, as it is shown.
    const char* shownHeight;
    // L as stored, already rounded to whole metres: 2·0.38375/0.0005 = 1534.998 gives 1535, and
    // 2·(−0.060821)/0.0005 = −243.3 gives −243.
    float length;
    const char* v1; // final V1 as "0.0000"
};

class HeadMethod : public testing::TestWithParam<HeadCase> {};

TEST_P(HeadMethod, GivesHeightAndLength) {
    const HeadCase& c = GetParam();
    Session s{calculator};
    WorkingValues& v = s.values();
    runHead(c.in, s);
    EXPECT_DOUBLE_EQ(number(v, "Δhn"), c.height);
    EXPECT_EQ(formatFixed(number(v, "Δhn"), 3), c.shownHeight);
    // An exact float comparison holds because L is stored already rounded to a whole number.
    EXPECT_EQ(std::get<float>(v["L"]), c.length);
    EXPECT_EQ(formatFixed(std::get<float>(v["V1"]), 4), c.v1);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, HeadMethod,
    testing::Values(
        // Rising estimates: all 1000 iterations, Δh → 0.38375, L = 1534.998 → 1535.
        HeadCase{"worked_example",
                 {500, 4, 50, 40, 0.9, 0.0005},
                 0.38374960068125785,
                 "0.384",
                 1535,
                 "2.2812"},
        // ε·Σb = B: falling from the start value, stops at the third estimate.
        HeadCase{"contraction_equals_width",
                 {500, 4, 50, 100, 0.5, 0.0005},
                 5.340576171875e-07,
                 "0.000",
                 0,
                 "2.5000"},
        // ε·Σb > B: falls to a negative height, stops at the sixth estimate.
        HeadCase{"contraction_beyond_width",
                 {500, 4, 50, 60, 0.9, 0.0005},
                 -0.060821007926114105,
                 "-0.061",
                 -243,
                 "2.5386"},
        // No flow: no failure, all estimates 0.
        HeadCase{"no_flow", {0, 4, 50, 40, 0.9, 0.0005}, 0, "0.000", 0, "0.0000"}),
    [](const testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

TEST(HeadMethodValues, WorkedExampleContractedVelocity) {
    Session s{calculator};
    WorkingValues& v = s.values();
    runHead({500, 4, 50, 40, 0.9, 0.0005}, s);
    // 3.4722 equals Q/(ε·Σb·hs) = 500/(0.9·40·4) = 500/144; the failure table shows that zero ε,
    // hs or Σb records no Vs′ at all.
    EXPECT_EQ(formatFixed(number(v, "Vs′"), 4), "3.4722");
}

struct HeadFailure {
    const char* name;
    HeadInputs in;
    // Flags in the order Vs′, V1, Δhn, L, each true when the failing run replaced that sentinel.
    bool vs, v1, height, length;
};

class HeadMethodFailure : public testing::TestWithParam<HeadFailure> {};

TEST_P(HeadMethodFailure, KeepsWhatWasRecordedBeforeTheFailingStep) {
    const HeadFailure& c = GetParam();
    Session s{calculator};
    WorkingValues& v = s.values();
    v.set("L", 123.0f);
    v.set("Vs′", -1.0);
    v.set("Δhn", -1.0);
    v.set("V1", -1.0f);
    EXPECT_FALSE(runHead(c.in, s));
    EXPECT_EQ(number(v, "Vs′") != -1, c.vs);
    EXPECT_EQ(number(v, "V1") != -1, c.v1);
    EXPECT_EQ(number(v, "Δhn") != -1, c.height);
    EXPECT_EQ(std::get<float>(v["L"]) != 123, c.length);
}

// Zero ε, hs or Σb records nothing, even with no flow; zero B records only Vs′; zero slope records
// everything but L, with or without flow.
INSTANTIATE_TEST_SUITE_P(
    Failures, HeadMethodFailure,
    testing::Values(
        HeadFailure{"contraction_zero", {500, 4, 50, 40, 0, 0.0005}, false, false, false, false},
        HeadFailure{"depth_zero", {500, 0, 50, 40, 0.9, 0.0005}, false, false, false, false},
        HeadFailure{"opening_zero", {500, 4, 50, 0, 0.9, 0.0005}, false, false, false, false},
        HeadFailure{"no_flow_no_opening", {0, 4, 50, 0, 0.9, 0.0005}, false, false, false, false},
        HeadFailure{"width_zero", {500, 4, 0, 40, 0.9, 0.0005}, true, false, false, false},
        HeadFailure{"slope_zero", {500, 4, 50, 40, 0.9, 0}, true, true, true, false},
        HeadFailure{"no_flow_slope_zero", {0, 4, 50, 40, 0.9, 0}, true, true, true, false}),
    [](const testing::TestParamInfo<HeadFailure>& info) { return std::string(info.param.name); });

// ---- The units of the result boxes -------------------------------------------------------

std::vector<std::string> boxLines(const std::string& box) {
    // Splits on \r\n and always keeps the piece after the last separator, so "a\r\nb" gives {"a",
    // "b"}, an empty box gives one empty line and a trailing separator gives a final empty line.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = box.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(box.substr(from, at - from));
    lines.push_back(box.substr(from));
    return lines;
}

// Runs each method on its typed example, splits its 结果 box into lines and checks that the text
// before each line's '=' ends with the label of the unit entry at the same index.
TEST(BackwaterResultUnits, EachLineOfTheBoxEndsItsNameWithTheLabelOfItsUnit) {
    for (const Method* m : {&transportCode, &velocityHead}) {
        SCOPED_TRACE(std::string(m->name));
        Session s{calculator};
        s.typeExample(*m);
        ASSERT_TRUE(s.compute(*m).done());
        const std::vector<std::string> lines = boxLines(s.field(*m, "结果"));
        const std::vector<LineUnit> units = resultLineUnits(*m);
        ASSERT_EQ(lines.size(), units.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // A line without '=' makes find return npos, and substr then takes the whole line as
            // its name.
            const std::string name = lines[k].substr(0, lines[k].find('='));
            // Stops before the size_t subtraction below could wrap around for a name shorter than
            // its label.
            ASSERT_GE(name.size(), units[k].label.size()) << lines[k];
            EXPECT_EQ(name.substr(name.size() - units[k].label.size()), units[k].label);
        }
    }
}

TEST(BackwaterResultUnits, HeightAndLengthInMetresTheCoefficientWithoutAUnit) {
    // The legends name only the lines measured in metres; η, whose unit is empty, is not in the
    // transport legend.
    EXPECT_EQ(unitLegend(resultLineUnits(transportCode)), "单位：Z、L（m）");
    EXPECT_EQ(unitLegend(resultLineUnits(velocityHead)), "单位：壅水高度、壅水长度（m）");
    EXPECT_EQ(resultLineUnits(transportCode).front().unit, ""); // η
    // A Method object other than the two known ones makes resultLineUnits throw std::logic_error,
    // even when it carries a name.
    EXPECT_THROW(resultLineUnits(Method{.name = "交通规范公式法"}), std::logic_error);
}

} // namespace
