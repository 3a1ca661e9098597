// Cautions about sections that still compute: the water above an end point of the survey
// and points beyond the count line, as the reader and the calculators give them.
#include "flow/core/section_cautions.h"
#include "flow/core/section_file.h"

#include <gtest/gtest.h>

namespace qelvan::section {
namespace {

TEST(SectionCautions, TheEndPointsBelowTheWaterAreNamed) {
    const SectionData s{{0, 10, 20, 30}, {104, 99, 98, 102.5f}};
    struct Case {
        double level;
        bool left, right;
    };
    for (const Case c : {Case{101, false, false}, Case{102.5, false, false},
                         Case{103, false, true}, Case{104.01, true, true}}) {
        SCOPED_TRACE(c.level);
        const auto ends = endPointsBelow(s, c.level);
        EXPECT_EQ(ends.has_value(), c.left || c.right);
        if (!ends) continue;
        EXPECT_EQ(ends->find("左端点（高程 104 m）") != std::string::npos, c.left);
        EXPECT_EQ(ends->find("右端点（高程 102.5 m）") != std::string::npos, c.right);
    }
    const auto caution = aboveEndPoints(s, 103, "103.00");
    ASSERT_TRUE(caution);
    EXPECT_TRUE(caution->starts_with("水位 103.00 m 高于断面右端点"));
}

TEST(SectionCautions, PointsBeyondTheCountLineButNotTheBankOffsetsOfAFloodplainFile) {
    struct Case {
        const char* file;
        bool withBanks;
        bool surplus;
    };
    for (const Case c : {
             Case{"3\n0,5\n1,1\n2,5\n", false, false},
             Case{"3\n0,5\n1,1\n2,5\n3,6\n", false, true},         // a fourth point
             Case{"3\n0,5\n1,1\n2,5\n0,2\n", false, false},        // the bank offsets
             Case{"3\n0,5\n1,1\n2,5\n0,7\n", false, true},         // 7 is no offset
             Case{"3\n0,5\n1,1\n2,5\n0,2\n3,6\n", true, true},     // a point after the banks
             Case{"3\n0,5\n1,1\n2,5\n0,2\n", true, false},
             Case{"3\n0,5\n1,1\n2,5\n测量于 2020\n", false, false}, // a note ends the numbers
             Case{"3\n0,5\n1,1\n2,5\n9\n", false, false},          // one stray number
         }) {
        SCOPED_TRACE(c.file);
        const SectionRead read = readSection(c.file, c.withBanks);
        ASSERT_TRUE(read.section) << read.error;
        const auto caution = surplusPoints(read, c.withBanks);
        EXPECT_EQ(caution.has_value(), c.surplus);
        if (caution) {
            EXPECT_NE(caution->find("点数行为 3"), std::string::npos);
        }
    }
}

} // namespace
} // namespace qelvan::section
