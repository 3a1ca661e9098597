// 计算 of the natural-section window on its working values: the section read from its file,
// the search, the kept values and the result box, and the step-exact failures.
#include "common/core/session.h"
#include "flow/core/natural_section.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>

using namespace qelvan;

namespace {

const char* const riverFile =
    "6\r\n0,105\r\n10,101\r\n20,100\r\n30,100.5\r\n40,101.5\r\n50,106\r\n";

const Method& flow = natural::uniformFlow;

class NaturalFlowGroup : public testing::Test {
  protected:
    std::string file(const char* name, const std::string& bytes) const {
        return folder_.file(name, bytes);
    }

    // One press of 计算 with these texts in the fields. Returns whether it ran to its end.
    bool compute(const char* q, const char* n, const char* i, const std::string& path) {
        session_.type(flow, "Q", q);
        session_.type(flow, "n", n);
        session_.type(flow, "i", i);
        session_.type(flow, natural::sectionFile, path);
        return session_.compute(flow).done();
    }

    std::string text(const char* name) const {
        return std::get<std::string>(session_.values()[name]);
    }
    std::string box() const { return session_.field(flow, "结果"); }
    const natural::Drawing& drawing() const {
        return std::any_cast<const natural::Drawing&>(session_.output(flow));
    }

    testing_support::TempFolder folder_;
    const std::string& dir_ = folder_.path();
    Session session_{natural::calculator};
};

} // namespace

TEST_F(NaturalFlowGroup, WorkedSectionKeepsAndShowsItsResults) {
    ASSERT_TRUE(compute("10", "0.03", "0.001", file("river.txt", riverFile)));
    EXPECT_EQ(std::get<float>(session_.values()["Zb"]), 100.0f);
    EXPECT_EQ(text("A"), "14.01");
    EXPECT_EQ(text("χ"), "25.22");
    EXPECT_EQ(text("Z"), "101.01");
    EXPECT_EQ(text("h"), "1.01");
    EXPECT_EQ(text("V"), "0.71");
    EXPECT_EQ(text("B"), "25.13");
    EXPECT_EQ(box(), "河底高程100m\r\n过流面积14.01m2\r\n湿周25.22m\r\n"
                     "水位101.01m\r\n水深1.01m\r\n流速0.71m/s\r\n水面宽25.13m");
    // The plot: the points as read, the level as the result shows it.
    EXPECT_EQ(drawing().section.x, (std::vector<float>{0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(drawing().section.y, (std::vector<float>{105, 101, 100, 100.5f, 101.5f, 106}));
    EXPECT_DOUBLE_EQ(drawing().level, 101.01);
}

TEST_F(NaturalFlowGroup, BedLevelShownToTwoDecimals) {
    // A bed at 12.345 (single precision 12.3450002…) is kept and shown as 12.35; the level
    // and depth follow from the unrounded bed.
    const std::string path = file("low.txt", "3\n0 14.345\n5 12.345\n10 14.345\n"); // a V, 2 m deep
    ASSERT_TRUE(compute("1", "0.03", "0.001", path));
    EXPECT_EQ(std::get<float>(session_.values()["Zb"]), 12.35f);
    EXPECT_EQ(box().substr(0, 20), "河底高程12.35m\r\n");
}

TEST_F(NaturalFlowGroup, AFailureKeepsOnlyWhatWasReadBeforeIt) {
    const std::string river = file("river.txt", riverFile);
    const struct {
        const char* what;
        const char *q, *n, *i;
        std::string path;
    } cases[] = {
        {"no file chosen", "20", "0.025", "0.002", ""},
        {"a missing file", "20", "0.025", "0.002", dir_ + "/missing.txt"},
        {"a folder", "20", "0.025", "0.002", dir_},
        {"more points counted than given", "20", "0.025", "0.002",
         file("short.txt", "7\r\n0,105\r\n10,101\r\n20,100\r\n")},
        {"a value that is not a number", "20", "0.025", "0.002",
         file("junk.txt", "3\r\n0,105\r\n10,1O1\r\n20,105\r\n")},
        {"n = 0", "20", "0", "0.002", river},
        {"a negative slope", "20", "0.025", "-0.002", river},
        // one point: only the walls are wetted, the area stays 0.001 m² and the discharge
        // never comes near Q by 1000 m
        {"past 1000 m", "20", "0.025", "0.002", file("one.txt", "1\n0 100\n")},
    };
    for (const auto& c : cases) {
        session_.values() = natural::workingValues();
        ASSERT_TRUE(compute("10", "0.03", "0.001", river)) << c.what;
        const std::string shown = box();
        EXPECT_FALSE(compute(c.q, c.n, c.i, c.path)) << c.what;
        // read first and kept: the new inputs
        EXPECT_EQ(std::get<double>(session_.values()["Q"]), 20) << c.what;
        EXPECT_EQ(std::get<float>(session_.values()["n"]), std::stof(c.n)) << c.what;
        EXPECT_EQ(std::get<double>(session_.values()["i"]), std::stod(c.i)) << c.what;
        // the results of the last successful computation, and nothing shown
        EXPECT_EQ(std::get<float>(session_.values()["Zb"]), 100.0f) << c.what;
        EXPECT_EQ(text("A"), "14.01") << c.what;
        EXPECT_EQ(text("Z"), "101.01") << c.what;
        EXPECT_EQ(text("B"), "25.13") << c.what;
        EXPECT_EQ(box(), shown) << c.what;
    }
}

TEST_F(NaturalFlowGroup, TheFileIsReadAfreshEachTime) {
    const std::string path = file("river.txt", riverFile);
    ASSERT_TRUE(compute("10", "0.03", "0.001", path));
    // The bed lowered by one metre: the same depth, one metre lower.
    file("river.txt", "6\r\n0,104\r\n10,100\r\n20,99\r\n30,99.5\r\n40,100.5\r\n50,105\r\n");
    ASSERT_TRUE(compute("10", "0.03", "0.001", path));
    EXPECT_EQ(std::get<float>(session_.values()["Zb"]), 99.0f);
    EXPECT_EQ(text("Z"), "100.01");
    EXPECT_EQ(text("A"), "14.01");
}
