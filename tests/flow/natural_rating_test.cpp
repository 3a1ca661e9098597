/*
 * Checks the rating table of the natural-section window, from its parts up to the window.
 * ratingLevels counts the levels from the bed to the top in equal steps and throws CalcFailure on
 * input it cannot count. ratingTable computes one row per level with the rounded arithmetic of the
 * flow search. A Session on ratingCalculator runs 计算 from typed texts and a section file.
 * ratingReport and ratingClipboardText turn the rows into comma- and tab-separated text.
 */
#include "common/core/failure.h"
#include "common/core/session.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qelvan;
using natural::RatingRow;

namespace {

// Moves the offsets and elevations into a fresh section; every call here passes two vectors of
// equal length.
section::SectionData points(std::vector<float> x, std::vector<float> y) {
    section::SectionData s;
    s.x = std::move(x);
    s.y = std::move(y);
    return s;
}

// The worked river section, its bed at 100 m.
const section::SectionData river =
    points({0, 10, 20, 30, 40, 50}, {105, 101, 100, 100.5f, 101.5f, 106});

} // namespace

TEST(RatingLevels, FromTheBedToTheTopInSteps) {
    const struct {
        float bed;
        double top, step;
        // The count includes the bed itself: 100 to 106 in 0.5 m steps is 12 steps plus the bed,
        // 13 levels.
        long levels;
    } cases[] = {
        {100, 106, 0.5, 13},
        {100, 106.4, 0.5, 13}, // the top between two levels: the lower one is the last
        {100, 100, 0.5, 1},    // the bed alone
        {100, 100.4, 0.5, 1},
        // 100.3 is held as 100.30000305; 100.30000305 + 10 · 0.1 lies above 101.3 in double
        // precision but not in single precision: the top on the grid is reached
        {100.3f, 101.3, 0.1, 11},
        {100.3f, 100.3, 0.1, 1}, // the bed typed as it is shown
        {0, 1e6, 1e300, 1},      // a step beyond every level
        {0, 999.99, 0.01, 100000},
    };
    // The streamed bed, top and step name the failing case, since these cases carry no label.
    for (const auto& c : cases)
        EXPECT_EQ(natural::ratingLevels(c.bed, c.top, c.step), c.levels)
            << c.bed << " " << c.top << " " << c.step;
}

TEST(RatingLevels, BadInputFails) {
    const struct {
        const char* what;
        float bed;
        double top, step;
    } cases[] = {
        {"zero step", 100, 106, 0},
        {"negative step", 100, 106, -0.5},
        {"top below the bed", 100, 99.9, 0.5},
        {"one row too many", 0, 1000, 0.01},
        {"far too many", 100, 106, 1e-9},
        {"the smallest step", 100, 106, std::numeric_limits<double>::denorm_min()},
        {"a top beyond single precision", 100, 1e39, 1e37},
    };
    // Each case must throw rather than return a count. From 0 to 1000 in 0.01 m steps would need
    // 100001 levels, one more than the 999.99 case above, which passes with 100000.
    for (const auto& c : cases)
        EXPECT_THROW(natural::ratingLevels(c.bed, c.top, c.step), CalcFailure) << c.what;
}

TEST(RatingTable, LevelsAsTheSearchComputesThem) {
    // A top of 101 in 0.5 m steps from the 100 m bed gives the levels 100, 100.5 and 101, the
    // first at the bed.
    const auto rows = natural::ratingTable(river, 0.03f, 0.001, 101, 0.5);
    ASSERT_EQ(rows.size(), 3u);

    // the bed carries no water
    EXPECT_EQ(natural::ratingTexts(rows[0]),
              (std::vector<std::string>{"100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));

    // 100.5: wet from x = 15 to 30 (the point at 30 m lies on the level); A = 1.25 + 2.5 =
    // 3.75 → 3.751, χ = √25.25 + √100.25 = 15.0374 → 15.038, R = 0.24943 → 0.250,
    // R^(2/3) = 0.39685 → 0.397, Qm = √0.001 · 0.397 · 3.751 / 0.03 = 1.56970.
    EXPECT_DOUBLE_EQ(rows[1].level, 100.5);
    EXPECT_DOUBLE_EQ(rows[1].depth, 0.5);
    // The area 3.75 is rounded up to the next thousandth, as the search rounds it, so it reads
    // 3.751.
    EXPECT_DOUBLE_EQ(rows[1].area, 3.751);
    EXPECT_DOUBLE_EQ(rows[1].wetted, 15.038);
    // The width is not rounded up: 15 stays 15.
    EXPECT_DOUBLE_EQ(rows[1].width, 15);
    EXPECT_NEAR(rows[1].discharge, 1.569699, 1e-6);
    // The velocity is the discharge over the rounded area, 1.569699 / 3.751 ≈ 0.418, shown as
    // 0.42.
    EXPECT_NEAR(rows[1].velocity, 1.569699 / 3.751, 1e-6);
    EXPECT_EQ(
        natural::ratingTexts(rows[1]),
        (std::vector<std::string>{"100.50", "1.57", "3.75", "15.04", "15.00", "0.42", "0.50"}));
    // 101: A = 13.75 → 13.751, χ = 25.088, Qm = 9.72603
    EXPECT_DOUBLE_EQ(rows[2].area, 13.751);
    EXPECT_DOUBLE_EQ(rows[2].wetted, 25.088);
    EXPECT_NEAR(rows[2].discharge, 9.726029, 1e-6);
}

TEST(RatingTable, TheLevelWhereTheSearchStopsShowsItsNumbers) {
    // The search for Q = 10 stops at h = 1.0105 with A = 14.014, χ = 25.222, B = 25.13125
    // and Qm = 10.00068: the table at that depth gives the same, and the same texts.
    const auto rows = natural::ratingTable(river, 0.03f, 0.001, 101.0105, 1.0105);
    // A step equal to the depth gives only the bed and the level 101.0105 where the search
    // stopped: two rows.
    ASSERT_EQ(rows.size(), 2u);
    const RatingRow& r = rows[1];
    EXPECT_DOUBLE_EQ(r.area, 14.014);
    EXPECT_DOUBLE_EQ(r.wetted, 25.222);
    // Width and discharge are compared within a tolerance, while the area and wetted perimeter,
    // rounded to thousandths, match exactly.
    EXPECT_NEAR(r.width, 25.13125, 1e-5);
    EXPECT_NEAR(r.discharge, 10.00068, 1e-5);
    EXPECT_EQ(
        natural::ratingTexts(r),
        (std::vector<std::string>{"101.01", "10.00", "14.01", "25.22", "25.13", "0.71", "1.01"}));
}

TEST(RatingTable, FailingArithmeticFails) {
    // n = 0 and a negative slope fail the Manning arithmetic at a wet level, so the whole table
    // throws.
    EXPECT_THROW(natural::ratingTable(river, 0, 0.001, 101, 0.5), CalcFailure);
    EXPECT_THROW(natural::ratingTable(river, 0.03f, -0.001, 101, 0.5), CalcFailure);
}

namespace {

// The rating window's 计算 with these texts; the rows of a table that ran to its end.
struct RatingRun {
    // One session is kept across calls, so a failing run can be checked against what the last
    // successful run left behind.
    Session session{natural::ratingCalculator};

    std::optional<std::vector<natural::RatingRow>> run(const std::string& file, const char* top,
                                                       const char* step) {
        // Every text is typed afresh before each 计算, so only the top, step and file differ between
        // runs.
        const Method& m = natural::rating;
        session.type(m, "n", "0.03");
        session.type(m, "i", "0.001");
        session.type(m, "顶高程", top);
        session.type(m, "步长", step);
        session.type(m, natural::sectionFile, file);
        // A run that did not reach its end yields nullopt; only a finished run's output is cast to
        // rows.
        if (!session.compute(m).done()) return std::nullopt;
        return std::any_cast<std::vector<natural::RatingRow>>(session.output(m));
    }
    const WorkingValues& values() const { return session.values(); }
};

} // namespace

TEST(RatingGroup, KeepsItsInputsOnlyWithATable) {
    const testing_support::TempFolder folder;
    const std::string path = folder.file(
        "river.txt", "6\r\n0,105\r\n10,101\r\n20,100\r\n30,100.5\r\n40,101.5\r\n50,106\r\n");
    RatingRun r;
    // A top of 101 in 0.5 m steps from the 100 m bed gives three rows.
    EXPECT_EQ(r.run(path, "101", "0.5")->size(), 3u);
    EXPECT_EQ(std::get<std::string>(r.values()[natural::sectionFile]), path);
    EXPECT_EQ(std::get<float>(r.values()["Zb"]), 100.0f);
    EXPECT_EQ(std::get<double>(r.values()["步长"]), 0.5);

    // A failing table keeps nothing of its inputs: the report stays that of the last table.
    EXPECT_FALSE(r.run(path, "99", "0.25"));
    EXPECT_FALSE(r.run(path, "106", "0"));
    EXPECT_FALSE(r.run(std::string(), "106", "0.25"));
    // The kept top and step are still 101 and 0.5, and the output still holds three rows.
    EXPECT_EQ(std::get<double>(r.values()["顶高程"]), 101.0);
    EXPECT_EQ(std::get<double>(r.values()["步长"]), 0.5);
    EXPECT_EQ(std::get<std::string>(r.values()[natural::sectionFile]), path);
    EXPECT_EQ(
        std::any_cast<std::vector<natural::RatingRow>>(r.session.output(natural::rating)).size(),
        3u);
}

// The section edited between two tables: the second reads the edited file (the bed one
// metre lower gives one level more up to the same top).
TEST(RatingGroup, TheSectionIsReadAfreshEachTime) {
    const testing_support::TempFolder folder;
    const std::string path = folder.file(
        "river.txt", "6\r\n0,105\r\n10,101\r\n20,100\r\n30,100.5\r\n40,101.5\r\n50,106\r\n");
    RatingRun r;
    // From the bed at 100 to the top at 101 in 1 m steps gives two rows.
    EXPECT_EQ(r.run(path, "101", "1")->size(), 2u);
    folder.file("river.txt", "6\r\n0,105\r\n10,100\r\n20,99\r\n30,99.5\r\n40,100.5\r\n50,106\r\n");
    // The edited bed at 99 gives the levels 99, 100 and 101: three rows, the first at the new bed.
    const std::vector<natural::RatingRow> rows = *r.run(path, "101", "1");
    EXPECT_EQ(std::get<float>(r.values()["Zb"]), 99.0f);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.front().level, 99.0);
}

TEST(RatingReport, CommaSeparatedWithTheSectionFileQuotedWhenNeeded) {
    WorkingValues values = natural::ratingValues();
    // The path holds a comma and double quotes, so the report wraps it in quotes and doubles each
    // inner quote, as the expected text shows.
    values.set(natural::sectionFile, std::string("D:\\河道\\a,\"b\".txt"));
    values.set("n", 0.03f);
    values.set("i", 0.001);
    values.set("Zb", 100.0f);
    values.set("顶高程", 101.0);
    values.set("步长", 0.5);
    const auto rows = natural::ratingTable(river, 0.03f, 0.001, 101, 0.5);
    const report::Report r = natural::ratingReport(values, rows, report::threeLineSeparator());
    // Each statement's pieces are joined and ended with a newline, so the comparison sees the
    // report as plain lines.
    std::string all;
    for (const report::Statement& s : r.statements()) {
        for (const auto& p : s.pieces())
            all += p.utf8;
        all += "\n";
    }
    EXPECT_EQ(all,
              "水位流量关系\n"
              "断面数据,\"D:\\河道\\a,\"\"b\"\".txt\"\n"
              "糙率,纵坡,河底高程（m）,最高水位（m）,水位步长（m）\n"
              " 0.03 , 0.001 , 100 , 101 , 0.5 \n"
              "水位（m）,流量（m3/s）,过流面积（m2）,湿周（m）,水面宽（m）,流速（m/s）,水深（m）\n"
              "100.00,0.00,0.00,0.00,0.00,0.00,0.00\n"
              "100.50,1.57,3.75,15.04,15.00,0.42,0.50\n"
              "101.00,9.73,13.75,25.09,25.00,0.71,1.00\n");
    // The separator passed in comes back from separatorBlock.
    EXPECT_EQ(r.separatorBlock(), report::threeLineSeparator());
}

namespace {

// Three levels of a rating table, their texts rounded to two decimals.
const std::vector<RatingRow> copiedRows = {
    {100.0, 0, 0, 0, 0, 0, 0},
    {100.5, 1.5712, 3.75, 15.04, 15.0, 0.419, 0.5},
    {101.0, 9.731, 13.75, 25.088, 25.0, 0.7077, 1.0},
};

// The headings line of the clipboard text, tab-separated and ended by a newline, as copied when
// headings are asked for.
const char* const copiedHeadings =
    "水位（m）\t流量（m3/s）\t过流面积（m2）\t湿周（m）\t水面宽（m）\t流速（m/s）\t水深（m）\n";

} // namespace

TEST(RatingClipboard, ChosenRowsAndColumnsTabSeparatedWithoutHeadings) {
    // Rows and columns are given as index lists, and each cell is shown to two decimals: 1.5712
    // becomes 1.57.
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {1, 2}, {0, 1}, false),
              "100.50\t1.57\n101.00\t9.73\n");
    // Rows 0 and 2 are crossed with columns 3 and 6, which gives 25.088 shown as 25.09 and a depth
    // of 1.00.
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {0, 2}, {3, 6}, false),
              "0.00\t0.00\n25.09\t1.00\n");
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {1}, {0, 1, 2, 3, 4, 5, 6}, false),
              "100.50\t1.57\t3.75\t15.04\t15.00\t0.42\t0.50\n");
}

TEST(RatingClipboard, TheWholeTableWithItsHeadings) {
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {0, 1, 2}, {0, 1, 2, 3, 4, 5, 6}, true),
              std::string(copiedHeadings) + "100.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\n"
                                            "100.50\t1.57\t3.75\t15.04\t15.00\t0.42\t0.50\n"
                                            "101.00\t9.73\t13.75\t25.09\t25.00\t0.71\t1.00\n");
    // With no rows chosen and headings asked for, only the headings line comes out.
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {}, {0, 1, 2, 3, 4, 5, 6}, true),
              copiedHeadings);
    // The headings follow the chosen columns: column 1 alone gives only its heading.
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {2}, {1}, true), "流量（m3/s）\n9.73\n");
}

TEST(RatingClipboard, NothingChosenNothingCopied) {
    // Without headings, no rows gives an empty string even when columns are chosen.
    EXPECT_EQ(natural::ratingClipboardText(copiedRows, {}, {0, 1}, false), "");
    EXPECT_EQ(natural::ratingClipboardText({}, {}, {0}, false), "");
}

TEST(RatingClipboard, AnIndexBeyondTheTableIsAProgrammingError) {
    // Row 3 and column 7 lie one past the three rows and seven columns, and each throws
    // out_of_range.
    EXPECT_THROW(natural::ratingClipboardText(copiedRows, {3}, {0}, false), std::out_of_range);
    EXPECT_THROW(natural::ratingClipboardText(copiedRows, {0}, {7}, false), std::out_of_range);
}
