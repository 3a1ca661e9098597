/*
 * Tests CaseRunner and runCases, which compute a method's cases as the window would. Each
 * CaseOutcome holds computed, a message, and outputs: the result text, then one entry per
 * intermediate. A case that fails, on bad input or on a line error carried from the file, gives
 * its message and empty outputs, and the cases after it are unaffected. Choices are read by
 * caption or by number. Only a carriesOver method may depend on the cases above; other methods
 * must give the same results in any order and on any number of threads. A Progress that stops the
 * run makes it return nothing, and methods are found by their ASCII id.
 */
#include "app/core/calculators.h"
#include "bridge/core/backwater.h"
#include "bridge/core/wave_runup.h"
#include "cases/core/case_run.h"
#include "common/core/number_format.h"
#include "flow/core/trapezoid.h"

#include <gtest/gtest.h>
#include <random>

namespace qelvan::cases {
namespace {

// Same sample method as the file-reading tests.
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
    // outputs[0] is the result field's text with CR LF breaks; after it comes one entry per
    // intermediate.
    ASSERT_EQ(o->outputs.size(), 1u + trapezoidMethod().intermediates.size());
    EXPECT_EQ(o->outputs[0], "水深h=1.239m\r\n流速=1.177m/s\r\n上口宽B=8.7m\r\n过水断面面积=8.5");
    // h, the depth the search settled on, kept unrounded: the window shows it as 1.239
    EXPECT_EQ(formatFixed(std::stod(o->outputs[1]), 3), "1.239");
    EXPECT_NE(o->outputs[1], "1.239");
}

TEST(CaseRun, AFailedCaseSaysWhyAndTheNextComputesAsIfAlone) {
    // The first case fails on n = 0. The third has no texts, only an error from file reading,
    // which passes through as its message. {nullptr, 1} means no progress and one thread.
    const std::vector<Case> cases{{"坏", {"10", "0", "0.001", "5", "1.5", ""}},
                                  example,
                                  {"空", {}, "这一行有 1 项，表头有 7 列"}};
    const std::optional<std::vector<CaseOutcome>> all =
        runCases(trapezoid::calculator, trapezoidMethod(), cases, {nullptr, 1});
    ASSERT_TRUE(all);
    EXPECT_FALSE((*all)[0].computed);
    EXPECT_NE((*all)[0].message.find("糙率 n = 0"), std::string::npos) << (*all)[0].message;
    // A failed case still has the full number of outputs, each of them empty.
    EXPECT_EQ((*all)[0].outputs, std::vector<std::string>((*all)[0].outputs.size()));
    // The example after a failure gives exactly what it gives when run alone.
    EXPECT_EQ((*all)[1].outputs,
              CaseRunner(trapezoid::calculator, trapezoidMethod()).run(example)->outputs);
    EXPECT_FALSE((*all)[2].computed);
    EXPECT_EQ((*all)[2].message, "这一行有 1 项，表头有 7 列");
}

TEST(CaseRun, AChoiceIsTakenByItsCaptionOrItsNumberAndNothingElse) {
    const Method& code = *backwater::calculator.methods.front();
    const Input& soil = code.inputs.back();
    ASSERT_EQ(soil.reading, Reading::Choice);
    // A caption maps to its 1-based number (密实土 is 3) and spaces around a number are trimmed. An
    // empty text gives "0"; a number outside the three options or an unknown caption gives
    // nullopt.
    EXPECT_EQ(choiceNumber(soil, "密实土"), "3");
    EXPECT_EQ(choiceNumber(soil, " 2 "), "2");
    EXPECT_EQ(choiceNumber(soil, ""), "0");
    EXPECT_EQ(choiceNumber(soil, "4"), std::nullopt);
    EXPECT_EQ(choiceNumber(soil, "沙"), std::nullopt);
    EXPECT_EQ(choiceCaption(soil, "1"), "松软土");
    // The last text is the soil choice; "4" stops the computation with a message listing the
    // allowed options.
    Case c{"x", {"525", "105", "96", "14", "0.0006", "4"}};
    const std::optional<CaseOutcome> o = CaseRunner(backwater::calculator, code).run(c);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->computed);
    EXPECT_EQ(o->message, "河床土质 = “4”：应为 1 松软土、2 中等土、3 密实土 之一");
    c.texts.back() = "密实土";
    const std::optional<CaseOutcome> byCaption = CaseRunner(backwater::calculator, code).run(c);
    c.texts.back() = "3";
    const std::optional<CaseOutcome> byNumber = CaseRunner(backwater::calculator, code).run(c);
    // A choice given by caption and the same choice given by number produce identical outputs.
    EXPECT_TRUE(byCaption->computed);
    EXPECT_EQ(byCaption->outputs, byNumber->outputs);
}

// Cases drawn round every method's worked example: one thread or two, in order or reversed,
// every case gives the same.
TEST(CaseRun, NoCaseDependsOnTheOthersOrOnTheThreads) {
    // A fixed seed makes the drawn cases the same on every run.
    std::mt19937 random(7);
    for (const Calculator* calc : calculators())
        for (const Method* m : calc->methods) {
            if (!offersCases(*m) || m->carriesOver || m->inputs.empty() ||
                m->inputs.back().names != Names::Nothing)
                continue;
            std::vector<Case> cases;
            for (int k = 0; k < 40; ++k) {
                Case c{std::to_string(k), {}};
                for (const Input& in : m->inputs) {
                    std::string text(in.example);
                    // One text in three is scaled by a factor from 0.5 to 1.49 (random()%100 = 37
                    // gives 0.87). One in fifteen becomes "0", which may make that case fail.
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
            // The same cases run reversed on two threads; case k is compared with index size−1−k
            // of that run.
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

// The run-up keeps Kv, Kp and R0 of the 计算 before where its formula does not give them
// anew: its cases give what typing them one by one into one window gives.
TEST(CaseRun, ACaseOfACarryingMethodRunsOnWhatTheOneAboveLeft) {
    // Each case changes only the slope text. The same cases are also typed one after another into
    // one Session, which keeps what each compute leaves.
    const Calculator& calc = wave_runup::calculator;
    const Method& m = *calc.methods.front();
    ASSERT_TRUE(m.carriesOver);
    std::vector<Case> cases;
    for (const char* slope : {"3", "1.2", "1.4", "1", "4", "1.3"})
        cases.push_back({slope, {"0", "20", "5", "5000", slope, "0.8", "0"}});
    const auto all = runCases(calc, m, cases, {nullptr, 2});
    ASSERT_TRUE(all);
    Session window(calc);
    bool differs = false;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        for (std::size_t i = 0; i < m.inputs.size(); ++i)
            window.type(m, m.inputs[i].name(), cases[k].texts[i]);
        window.compute(m);
        // The batch result must match the window's result field after the same sequence of inputs.
        EXPECT_EQ((*all)[k].outputs[0], window.field(m, m.results[0].name())) << k;
        const auto alone = CaseRunner(calc, m).run(cases[k]);
        // Running a case alone must differ for at least one case, or the carrying over would go
        // untested.
        differs = differs || alone->outputs != (*all)[k].outputs;
    }
    EXPECT_TRUE(differs); // the cases do depend on the ones above
}

TEST(CaseRun, AStoppedTableGivesNothing) {
    // carryOn always refuses; with 20000 cases, runCases returns nullopt rather than partial
    // results.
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
    // The Chinese method name is not an id, so the lookup finds nothing.
    EXPECT_EQ(methodNamed(calculators(), "梯形断面均匀流").method, nullptr);
}

} // namespace
} // namespace qelvan::cases
