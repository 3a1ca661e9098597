#include "app/core/calculators.h"
#include "bridge/core/backwater.h"
#include "cases/core/case_run.h"
#include "flow/core/trapezoid.h"

#include <gtest/gtest.h>
#include <random>

namespace qelvan::cases {
namespace {

const Method& trapezoidMethod() {
    return *trapezoid::calculator.methods.front();
}

// The worked example of the manual and of README's script-mode example.
const Case example{"例", {"10", "0.025", "0.001", "5", "1.5", ""}};

TEST(CaseRun, ACaseShowsWhatTheWindowShowsForItsTexts) {
    const std::optional<CaseOutcome> o =
        CaseRunner(trapezoid::calculator, trapezoidMethod()).run(example);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->computed);
    EXPECT_EQ(o->message, "");
    ASSERT_EQ(o->outputs.size(), 1u + trapezoidMethod().intermediates.size());
    EXPECT_EQ(o->outputs[0], "水深h=1.239m\r\n流速=1.177m/s\r\n上口宽B=8.7m\r\n过水断面面积=8.5");
    EXPECT_EQ(o->outputs[1].substr(0, 5), "1.239"); // h, the depth the search settled on
}

TEST(CaseRun, AFailedCaseSaysWhyAndTheNextComputesAsIfAlone) {
    const std::vector<Case> cases{{"坏", {"10", "0", "0.001", "5", "1.5", ""}},
                                  example,
                                  {"空", {}, "这一行有 1 项，表头有 7 列"}};
    const std::optional<std::vector<CaseOutcome>> all =
        runCases(trapezoid::calculator, trapezoidMethod(), cases, {nullptr, 1});
    ASSERT_TRUE(all);
    EXPECT_FALSE((*all)[0].computed);
    EXPECT_NE((*all)[0].message.find("糙率 n = 0"), std::string::npos) << (*all)[0].message;
    EXPECT_EQ((*all)[0].outputs, std::vector<std::string>((*all)[0].outputs.size()));
    EXPECT_EQ((*all)[1].outputs,
              CaseRunner(trapezoid::calculator, trapezoidMethod()).run(example)->outputs);
    EXPECT_FALSE((*all)[2].computed);
    EXPECT_EQ((*all)[2].message, "这一行有 1 项，表头有 7 列");
}

TEST(CaseRun, AChoiceIsTakenByItsCaptionOrItsNumberAndNothingElse) {
    const Method& code = *backwater::calculator.methods.front();
    const Input& soil = code.inputs.back();
    ASSERT_EQ(soil.reading, Reading::Choice);
    EXPECT_EQ(choiceNumber(soil, "密实土"), "3");
    EXPECT_EQ(choiceNumber(soil, " 2 "), "2");
    EXPECT_EQ(choiceNumber(soil, ""), "0");
    EXPECT_EQ(choiceNumber(soil, "4"), std::nullopt);
    EXPECT_EQ(choiceNumber(soil, "沙"), std::nullopt);
    EXPECT_EQ(choiceCaption(soil, "1"), "松软土");
    Case c{"x", {"525", "105", "96", "14", "0.0006", "4"}};
    const std::optional<CaseOutcome> o = CaseRunner(backwater::calculator, code).run(c);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->computed);
    EXPECT_EQ(o->message, "河床土质 = “4”：应为 1 松软土、2 中等土、3 密实土 之一");
    c.texts.back() = "密实土";
    const std::optional<CaseOutcome> byCaption = CaseRunner(backwater::calculator, code).run(c);
    c.texts.back() = "3";
    const std::optional<CaseOutcome> byNumber = CaseRunner(backwater::calculator, code).run(c);
    EXPECT_TRUE(byCaption->computed);
    EXPECT_EQ(byCaption->outputs, byNumber->outputs);
}

// Cases drawn round every method's worked example: one thread or two, in order or reversed,
// every case gives the same.
TEST(CaseRun, NoCaseDependsOnTheOthersOrOnTheThreads) {
    std::mt19937 random(7);
    for (const Calculator* calc : calculators())
        for (const Method* m : calc->methods) {
            if (!offersCases(*m) || m->inputs.empty() || m->inputs.back().names != Names::Nothing)
                continue;
            std::vector<Case> cases;
            for (int k = 0; k < 40; ++k) {
                Case c{std::to_string(k), {}};
                for (const Input& in : m->inputs) {
                    std::string text(in.example);
                    if (in.reading != Reading::Choice && random() % 3 == 0)
                        text = std::to_string(std::atof(text.c_str()) *
                                              (0.5 + random() % 100 / 100.0));
                    if (random() % 15 == 0) text = "0";
                    c.texts.push_back(text);
                }
                cases.push_back(std::move(c));
            }
            const auto one = runCases(*calc, *m, cases, {nullptr, 1});
            std::vector<Case> reversed(cases.rbegin(), cases.rend());
            const auto two = runCases(*calc, *m, reversed, {nullptr, 2});
            ASSERT_TRUE(one && two);
            for (std::size_t k = 0; k < cases.size(); ++k) {
                const CaseOutcome& a = (*one)[k];
                const CaseOutcome& b = (*two)[cases.size() - 1 - k];
                EXPECT_EQ(a.computed, b.computed) << m->name << " case " << k;
                EXPECT_EQ(a.outputs, b.outputs) << m->name << " case " << k;
                EXPECT_EQ(a.message, b.message) << m->name << " case " << k;
            }
        }
}

TEST(CaseRun, AStoppedTableGivesNothing) {
    struct Stop : Progress {
        bool carryOn(double) override { return false; }
    } stop;
    const std::vector<Case> many(20000, example);
    EXPECT_FALSE(runCases(trapezoid::calculator, trapezoidMethod(), many, {&stop, 2}));
}

TEST(CaseRun, MethodsAreFoundByTheirAsciiNames) {
    const Named n = methodNamed(calculators(), "trapezoid");
    EXPECT_EQ(n.method, &trapezoidMethod());
    EXPECT_EQ(n.calculator, &trapezoid::calculator);
    EXPECT_EQ(methodNamed(calculators(), "梯形断面均匀流").method, nullptr);
}

} // namespace
} // namespace qelvan::cases
