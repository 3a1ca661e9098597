// Units beside results: powers raised, and the legend of a multi-line result box.
#include "common/core/unit_text.h"

#include <gtest/gtest.h>

namespace qelvan {
namespace {

// A digit that follows a letter is shown as a superscript, so "m3/s" becomes "m³/s" and "kN/m3"
// becomes "kN/m³".
TEST(ShownUnit, ADigitAfterALetterIsAPower) {
    EXPECT_EQ(shownUnit("m3/s"), "m³/s");
    EXPECT_EQ(shownUnit("m2"), "m²");
    EXPECT_EQ(shownUnit("m/s2"), "m/s²");
    EXPECT_EQ(shownUnit("kN/m3"), "kN/m³");
}

// A unit with no digit after a letter comes back unchanged, and the empty unit does too.
TEST(ShownUnit, OtherUnitsAsDeclared) {
    EXPECT_EQ(shownUnit("m"), "m");
    EXPECT_EQ(shownUnit("m/s"), "m/s");
    EXPECT_EQ(shownUnit("mm"), "mm");
    EXPECT_EQ(shownUnit("°"), "°");
    EXPECT_EQ(shownUnit(""), "");
    EXPECT_EQ(shownUnit("1:m"), "1:m"); // a digit that follows no letter
}

// Labels with an empty unit are skipped. The rest are grouped under their unit in the order each
// unit first appears, with labels joined by "、" and groups by "，". Units are shown as shownUnit
// writes them. In the first case m and n are dropped, and b and Ho share "（m）".
TEST(UnitLegend, LabelsGroupedByUnitInTheOrderTheUnitsFirstCome) {
    EXPECT_EQ(unitLegend({{"m", ""}, {"n", ""}, {"b", "m"}, {"Ho", "m"}, {"Q", "m3/s"}}),
              "单位：b、Ho（m），Q（m³/s）");
    EXPECT_EQ(unitLegend({{"φo", ""},
                          {"ω", "m2"},
                          {"Ho", "m"},
                          {"I", ""},
                          {"L", "m"},
                          {"ho", "m"},
                          {"Q", "m3/s"}}),
              "单位：ω（m²），Ho、L、ho（m），Q（m³/s）");
    EXPECT_EQ(unitLegend({{"Q", "m3/s"}, {"h", "m"}, {"B", "m"}, {"V", "m/s"}, {"A", "m3/s"}}),
              "单位：Q、A（m³/s），h、B（m），V（m/s）");
}

// With a single group, no "，" appears after the prefix.
TEST(UnitLegend, OneUnit) {
    EXPECT_EQ(unitLegend({{"η", ""}, {"Z", "m"}, {"L", "m"}}), "单位：Z、L（m）");
    EXPECT_EQ(unitLegend({{"壅水高度", "m"}}), "单位：壅水高度（m）");
}

// When no label has a unit, the result is empty, with no "单位：" prefix either.
TEST(UnitLegend, NoLineWithAUnitNoLegend) {
    EXPECT_EQ(unitLegend({}), "");
    EXPECT_EQ(unitLegend({{"η", ""}, {"u", ""}}), "");
}

} // namespace
} // namespace qelvan
