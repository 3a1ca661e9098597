/*
 * Tests rangeTexts, which turns start, end and step texts into the text of every value from start
 * to end inclusive, or into an error. Parameterised cases check the lists, including a step that
 * does not land on the end exactly, and a second test checks each refusal message.
 */
#include "cases/core/range_fill.h"

#include <gtest/gtest.h>

namespace qelvan::cases {
namespace {

struct Fill {
    const char *from, *to, *step;
    std::vector<std::string> texts;
};

class RangeFill : public testing::TestWithParam<Fill> {};

// The texts must match exactly, so their digits must follow the inputs' digits and not the binary
// sum.
TEST_P(RangeFill, GivesEveryStepWithTheDigitsOfItsTexts) {
    const Range r = rangeTexts(GetParam().from, GetParam().to, GetParam().step);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.texts, GetParam().texts);
}

// 100 to 350 by 100 stops at 300, since 400 passes the end. A start equal to the end gives the one
// value. 1e-3 steps come out as 0.001, 0.002 and 0.003.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeFill,
    testing::Values(Fill{"0", "1", "0.25", {"0", "0.25", "0.5", "0.75", "1"}},
                    // 0.1 three times over is not 0.3 in binary: the end is still reached
                    Fill{"0", "0.3", "0.1", {"0", "0.1", "0.2", "0.3"}},
                    Fill{"1", "0", "-0.5", {"1", "0.5", "0"}},
                    Fill{"100", "350", "100", {"100", "200", "300"}}, Fill{"5", "5", "1", {"5"}},
                    Fill{"-1", "1", "1", {"-1", "0", "1"}},
                    Fill{"1e-3", "3e-3", "1e-3", {"0.001", "0.002", "0.003"}}));

// A step of 1e-9 over 0 to 1 would give far more than the 100000 cap, so it is refused with no
// texts at all.
TEST(RangeFill, RefusesWhatGivesNoValues) {
    EXPECT_EQ(rangeTexts("a", "1", "1").error, "起始值 = “a”：不是数");
    EXPECT_EQ(rangeTexts("0", "", "1").error, "终止值 = “”：不是数");
    EXPECT_EQ(rangeTexts("0", "1", "0").error, "步长不能为 0");
    EXPECT_EQ(rangeTexts("0", "1", "-1").error, "按此步长从起始值到不了终止值（步长的正负号不对）");
    EXPECT_EQ(rangeTexts("0", "1", "1e-9").error, "数值太多：一次最多 100000 个");
    EXPECT_TRUE(rangeTexts("0", "1", "1e-9").texts.empty());
}

} // namespace
} // namespace qelvan::cases
