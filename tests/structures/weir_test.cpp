/*
 * These tests check weir::compute's discharge for each Formula, its sluice-gate coefficient and
 * the inputs that throw CalcFailure. They then drive every weir method through a Session with its
 * example inputs and check that each line of the result box matches weir::resultLineUnits.
 * unitLegend builds each formula's legend from those same line units.
 */
#include "common/core/failure.h"
#include "common/core/session.h"
#include "common/core/unit_text.h"
#include "structures/core/weir.h"

#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qelvan;
using weir::Formula;

// The discharge is compared exactly as a float, so the cases pin its rounding: one decimal, except
// where it rounds to a whole 22.
TEST(WeirDischarge, FiveFormulas) {
    struct Case {
        Formula formula;
        weir::Inputs in;
        float q;
    };
    // A term such as double(0.95f) passes the binary32 value of 0.95 widened to double, not the
    // nearest double to 0.95.
    const Case cases[] = {
        // 2^1.5 × 4.42869 × 10 × 1 × 0.385 = 48.22
        {Formula::General, {0.385, 1, 10, 2, 0, 0}, 48.2f},
        // × ε1 0.95 × δs 0.9 = 41.23
        {Formula::BroadCrested, {0.385, 1, 10, 2, 0.9, double(0.95f)}, 41.2f},
        // 2^1.5 × 4.42869 × 10 × 0.36 × 0.9 = 40.59
        {Formula::SilllessBroadCrested, {0.36, 1, 10, 2, 0.9, 0}, 40.6f},
        // 0.8 × 4 × √(19.6133 × 2.4) = 21.95: rounds to a whole 22
        {Formula::PressureCulvert, {0.8, 4, 3, 0.01, 50, double(1.1f)}, 22.0f},
        // μ = 0.6 − 0.176/3 = 0.5413; Q = 0.5413 × 5 × √58.84 = 20.76
        {Formula::SluiceGate, {5, 1, 3, double(3.0f), 0, 0}, 20.8f},
        // a small discharge keeps its one decimal: 4.42869 × 0.05 = 0.2214
        {Formula::General, {0.05, 1, 1, 1, 0, 0}, 0.2f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weir::compute(c.formula, c.in).q, c.q) << int(c.formula);
    }
}

// 0.5413 is kept as 0.541, and a zero second input leaves the coefficient at 0.6 exactly.
TEST(WeirDischarge, SluiceGateCoefficientRoundedToThreeDecimals) {
    EXPECT_EQ(weir::compute(Formula::SluiceGate, {5, 1, 3, 3, 0, 0}).mu, 0.541f);
    EXPECT_EQ(weir::compute(Formula::SluiceGate, {5, 0, 3, 3, 0, 0}).mu, 0.6f);
    // 0.6 − 0.176 × 0.5 / 4 = 0.578
    EXPECT_EQ(weir::compute(Formula::SluiceGate, {5, 0.5, 3, 4, 0, 0}).mu, 0.578f);
}

// Every case must throw CalcFailure rather than return a value; the last one's discharge exceeds
// the single-precision range.
TEST(WeirDischarge, FailingArithmetic) {
    const std::pair<Formula, weir::Inputs> failing[] = {
        {Formula::General, {0.385, 1, 10, -2, 0, 0}},         // negative head, power 1.5
        {Formula::PressureCulvert, {0.8, 4, 1, 0.01, 50, 2}}, // negative under the root
        {Formula::SluiceGate, {5, 1, 3, 0, 0, 0}},            // H = 0
        {Formula::SluiceGate, {5, 1, -3, 3, 0, 0}},           // negative head under the root
        {Formula::General, {1e300, 1, 1e10, 2, 0, 0}},        // beyond single precision
    };
    for (const auto& [f, in] : failing)
        EXPECT_THROW(weir::compute(f, in), CalcFailure) << int(f);
}

// The legend beside the result box: each line of the box with its declared unit.
namespace {

// The text after the last CRLF is always pushed, so an empty box yields one empty line and a
// trailing CRLF yields a trailing empty line.
std::vector<std::string> boxLines(const std::string& box) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = box.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(box.substr(from, at - from));
    lines.push_back(box.substr(from));
    return lines;
}

} // namespace

// When a line has no '=', find returns npos and the whole line is compared with the label.
TEST(WeirResultUnits, EveryLineOfTheBoxIsLabelledAsTheBoxLabelsIt) {
    for (const Method& m : weir::methods()) {
        SCOPED_TRACE(std::string(m.name));
        Session s{weir::calculator};
        s.typeExample(m);
        ASSERT_TRUE(s.compute(m).done());
        const std::vector<std::string> lines = boxLines(s.field(m, "结果"));
        const std::vector<LineUnit> units = weir::resultLineUnits(m);
        ASSERT_EQ(lines.size(), units.size());
        for (std::size_t k = 0; k < lines.size(); ++k)
            EXPECT_EQ(lines[k].substr(0, lines[k].find('=')), units[k].label);
        EXPECT_EQ(units.back().unit, "m3/s");
    }
}

TEST(WeirResultUnits, TheLegendOfEachFormula) {
    const std::pair<const char*, const char*> legends[] = {
        {"一般堰流公式", "单位：b、Ho（m），Q（m³/s）"},
        {"宽顶堰公式", "单位：b、Ho（m），Q（m³/s）"},
        {"无坎宽顶堰公式", "单位：b、Ho（m），Q（m³/s）"},
        {"有压涵洞流量公式", "单位：ω（m²），Ho、L、ho（m），Q（m³/s）"},
        {"宽顶堰型平板闸门公式", "单位：b、e、Ho、H（m），Q（m³/s）"},
    };
    // A sixth method without a legend here fails this count.
    ASSERT_EQ(weir::methods().size(), std::size(legends));
    for (const auto& [name, legend] : legends) {
        const Method* m = weir::calculator.method(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(unitLegend(weir::resultLineUnits(*m)), legend) << name;
    }
}

// Matching a weir method's name is not enough: this Method is built outside weir::methods(), and
// resultLineUnits must throw std::logic_error for it.
TEST(WeirResultUnits, AMethodOfAnotherWindowHasNoLines) {
    const Method other{.name = "一般堰流公式"};
    EXPECT_THROW(weir::resultLineUnits(other), std::logic_error);
}
