/*
 * Tests the checks on a section typed as text cells, before it becomes a file. checkDraft turns a
 * draft into findings: each is placed on a point row, a bank field or the whole section, with a
 * severity and a text. draftSection gives the singles the file will hold. bankRows,
 * readablePoints, describe and quotedCell serve the grid and the plot. The helper said flattens
 * findings into plain values, so each test compares whole lists, their order included.
 */
#include "flow/core/section_draft.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qelvan::section;
using Place = Finding::Place;
using Severity = Finding::Severity;

namespace {

// The floodplain sample section, with its bank offsets 50 and 80.
SectionDraft floodplainSample() {
    // The bank texts "50" and "80" are written exactly as the X texts of the fourth and eighth
    // points, so the sample draws no bank finding.
    SectionDraft d;
    const char* const xy[][2] = {{"0", "104"},    {"20", "102.5"}, {"40", "102"},  {"50", "101.8"},
                                 {"55", "99"},    {"65", "98"},    {"75", "99.2"}, {"80", "101.9"},
                                 {"95", "102.2"}, {"120", "104.5"}};
    for (const auto& p : xy)
        d.points.push_back({p[0], p[1], ""});
    d.xt = "50";
    d.xc = "80";
    return d;
}

// Said mirrors Finding's fields so that the defaulted == can compare lists. PrintTo lets gtest
// print a failed value as place/row/severity and text, with the enums shown as ints.
struct Said {
    Place place;
    int row;
    Severity severity;
    std::string text;
    bool operator==(const Said&) const = default;
};

// Findings stay in checkDraft's order, so the expected lists pin that order too.
std::vector<Said> said(const SectionDraft& d) {
    std::vector<Said> out;
    for (const Finding& f : checkDraft(d))
        out.push_back({f.place, f.row, f.severity, f.text});
    return out;
}

void PrintTo(const Said& s, std::ostream* os) {
    *os << int(s.place) << "/" << s.row << "/" << int(s.severity) << " " << s.text;
}

} // namespace

TEST(SectionChecks, ASoundSectionHasNothingToSay) {
    EXPECT_EQ(said(floodplainSample()), std::vector<Said>{});
    SectionDraft noBanks = floodplainSample();
    noBanks.xt = noBanks.xc = "";
    EXPECT_EQ(said(noBanks), std::vector<Said>{});
    // a vertical bank (two points at one offset) and blanks around a number are fine
    SectionDraft wall = floodplainSample();
    wall.points.insert(wall.points.begin() + 4, {" 50 ", "100", "岸墙脚"});
    EXPECT_EQ(said(wall), std::vector<Said>{});
}

// A finding's row is the 0-based index of its point, while its text counts points from 1. For
// offsets 0, 10, 8, 9, 7.99, row 2 (8) is below point 2 (10). Row 3 (9) is not flagged, since only
// the previous offset counts. Row 4 (7.99) is below point 4 (9). A cell that does not read is
// skipped, so 9 is compared with 10. Points match by value, so "1.0","4.00" repeats "1","4", and
// 0.1 and 0.100000001 round to one single. 1e39 lies beyond single range. Findings for the whole
// section carry row -1.
TEST(SectionChecks, EachProblemOnItsPoint) {
    const struct {
        const char* what;
        std::vector<DraftPoint> points;
        std::vector<Said> findings;
    } cases[] = {
        {"an empty cell",
         {{"0", "5", ""}, {"", "4", ""}, {"2", "", ""}},
         {{Place::Point, 1, Severity::Error, "缺少起点距"},
          {Place::Point, 2, Severity::Error, "缺少高程"}}},
        {"no numbers",
         {{"0", "5", ""}, {"1,5", "4", ""}, {"2", "１", ""}, {"3", "abc", ""}},
         {{Place::Point, 1, Severity::Error, "起点距 \"1,5\" 不是数"},
          {Place::Point, 2, Severity::Error, "高程 \"１\" 不是数"},
          {Place::Point, 3, Severity::Error, "高程 \"abc\" 不是数"}}},
        {"beyond single range",
         {{"0", "5", ""}, {"1e39", "4", ""}, {"2", "-4e38", ""}},
         {{Place::Point, 1, Severity::Error, "起点距 \"1e39\" 超出范围"},
          {Place::Point, 2, Severity::Error, "高程 \"-4e38\" 超出范围"}}},
        {"offsets that turn back",
         {{"0", "5", ""}, {"10", "4", ""}, {"8", "3", ""}, {"9", "3", ""}, {"7.99", "5", ""}},
         {{Place::Point, 2, Severity::Warning, "起点距折回：小于第 2 点的"},
          {Place::Point, 4, Severity::Warning, "起点距折回：小于第 4 点的"}}},
        {"a turn past a cell that does not read",
         {{"0", "5", ""}, {"10", "4", ""}, {"x", "3", ""}, {"9", "3", ""}},
         {{Place::Point, 2, Severity::Error, "起点距 \"x\" 不是数"},
          {Place::Point, 3, Severity::Warning, "起点距折回：小于第 2 点的"}}},
        {"repeated points, next to each other or not",
         {{"0", "5", ""}, {"0", "5", ""}, {"1", "4", ""}, {"2", "5", ""}, {"1.0", "4.00", ""}},
         {{Place::Point, 1, Severity::Warning, "与第 1 点重合"},
          {Place::Point, 4, Severity::Warning, "起点距折回：小于第 4 点的"},
          {Place::Point, 4, Severity::Warning, "与第 3 点重合"}}},
        {"two texts of one single-precision point",
         {{"0.1", "5", ""}, {"0.100000001", "5", ""}, {"1", "6", ""}},
         {{Place::Point, 1, Severity::Warning, "与第 1 点重合"}}},
        {"fewer than three points",
         {{"0", "5", ""}, {"1", "4", ""}},
         {{Place::Section, -1, Severity::Warning, "断面只有 2 个点，少于 3 个"}}},
        {"no points", {}, {{Place::Section, -1, Severity::Error, "断面没有点"}}},
    };
    for (const auto& c : cases) {
        SectionDraft d;
        d.points = c.points;
        EXPECT_EQ(said(d), c.findings) << c.what;
    }
}

TEST(SectionChecks, TooManyPointsForTheFile) {
    SectionDraft d;
    // k runs from 0 to maxPoints inclusive, so there is one point more than allowed: 32767 against
    // 32766.
    for (int k = 0; k <= maxPoints; ++k)
        d.points.push_back({std::to_string(k), "1", ""});
    EXPECT_EQ(said(d), (std::vector<Said>{{Place::Section, -1, Severity::Error,
                                           "断面有 32767 个点，多于 32766 个"}}));
    EXPECT_FALSE(draftSection(d));
}

// Bank findings sit on the field concerned, with row -1. A missing one is reported on the empty
// field. Values are compared, so "5e1" is 50. In the last case each offset is a single, but their
// difference of 6e38 is not.
TEST(SectionChecks, BankOffsetsAsTheFloodplainWindowTakesThem) {
    const struct {
        const char* what;
        const char *xt, *xc;
        std::vector<Said> findings;
    } cases[] = {
        {"points of the section", "50", "80", {}},
        {"written otherwise, the same values", "5e1", "80.0", {}},
        {"only Xt",
         "50",
         "",
         {{Place::RightBank, -1, Severity::Error, "缺少 Xc：Xt 与 Xc 须同时给出"}}},
        {"only Xc",
         "",
         "80",
         {{Place::LeftBank, -1, Severity::Error, "缺少 Xt：Xt 与 Xc 须同时给出"}}},
        {"no number", "左岸", "80", {{Place::LeftBank, -1, Severity::Error, "Xt \"左岸\" 不是数"}}},
        {"no point's offset",
         "50",
         "81",
         {{Place::RightBank, -1, Severity::Warning,
           "Xc 不是断面上的点：须与某点的起点距完全相同"}}},
        {"close to a point is not a point",
         "50.001",
         "80",
         {{Place::LeftBank, -1, Severity::Warning, "Xt 不是断面上的点：须与某点的起点距完全相同"}}},
        {"the wrong way round",
         "80",
         "50",
         {{Place::LeftBank, -1, Severity::Warning, "Xt 须在 Xc 之左（不成主槽）"}}},
        {"one point for both",
         "50",
         "50",
         {{Place::LeftBank, -1, Severity::Warning, "Xt 须在 Xc 之左（不成主槽）"}}},
        {"a main-channel width beyond single range",
         "-3e38",
         "3e38",
         {{Place::RightBank, -1, Severity::Warning, "Xc − Xt 超出单精度范围"}}},
    };
    for (const auto& c : cases) {
        SectionDraft d = floodplainSample();
        d.xt = c.xt;
        d.xc = c.xc;
        EXPECT_EQ(said(d), c.findings) << c.what;
    }
}

// bankRows gives the 0-based row of the last point whose offset equals the bank. After the
// insertion those rows are 4 and 8, and without banks both are -1.
TEST(SectionChecks, TheBankPointIsTheLastOfItsOffset) {
    SectionDraft d = floodplainSample();
    d.points.insert(d.points.begin() + 4, {"50", "100", ""}); // a wall below the left bank
    const BankRows rows = bankRows(d);
    EXPECT_EQ(rows.left, 4);
    EXPECT_EQ(rows.right, 8);
    d.points[2].x = "abc"; // rows that do not read still count in the rows' numbers
    EXPECT_EQ(bankRows(d).left, 4);
    d.xt = d.xc = "";
    EXPECT_EQ(bankRows(d).left, -1);
    EXPECT_EQ(bankRows(d).right, -1);
}

TEST(SectionChecks, DescribedForAList) {
    SectionDraft d = floodplainSample();
    d.points[6].y = "9 9";
    d.xc = "81";
    std::vector<std::string> lines;
    // describe puts "第 n 点：" before a point finding, n being the row plus one; bank and section
    // findings stand bare.
    for (const Finding& f : checkDraft(d))
        lines.push_back(describe(f));
    EXPECT_EQ(lines, (std::vector<std::string>{"第 7 点：高程 \"9 9\" 不是数",
                                               "Xc 不是断面上的点：须与某点的起点距完全相同"}));
}

TEST(DraftSection, TheSectionTheFileWillHold) {
    const SectionDraft d = floodplainSample();
    const std::optional<DraftSection> s = draftSection(d);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->data.x, (std::vector<float>{0, 20, 40, 50, 55, 65, 75, 80, 95, 120}));
    EXPECT_EQ(s->data.y[1], 102.5f);
    EXPECT_EQ(s->data.y[3], 101.8f);
    EXPECT_TRUE(s->banks);
    EXPECT_EQ(s->data.xt, 50);
    EXPECT_EQ(s->data.xc, 80);

    // With Xc cleared, the points still give a section, with banks false.
    SectionDraft noBanks = d;
    noBanks.xc = "";
    ASSERT_TRUE(draftSection(noBanks));
    EXPECT_FALSE(draftSection(noBanks)->banks);

    SectionDraft bad = d;
    bad.points[3].y = "";
    EXPECT_FALSE(draftSection(bad));
    EXPECT_FALSE(draftSection(SectionDraft{}));
    // what the plot draws meanwhile: the points that read, with their rows
    const ReadablePoints r = readablePoints(bad);
    EXPECT_EQ(r.x.size(), 9u);
    EXPECT_EQ(r.rows[3], 4);
}

TEST(SectionChecks, ACellQuotedShortened) {
    EXPECT_EQ(quotedCell("abc"), "\"abc\"");
    // Thirty characters are cut to 24, followed by "...".
    EXPECT_EQ(quotedCell(std::string(30, 'x')), "\"" + std::string(24, 'x') + "...\"");
    // 24 characters of three bytes each, never cut inside one
    std::string chinese;
    for (int k = 0; k < 30; ++k)
        chinese += "高";
    EXPECT_EQ(quotedCell(chinese), "\"" + chinese.substr(0, 72) + "...\"");
    // text that is no UTF-8: a run of continuation bytes counts four to a character (found by
    // fuzzing: the quote of such a cell grew as long as the cell)
    const std::string junk = "1" + std::string(400, '\xB1');
    // The leading "1" and three continuation bytes count as one character of four bytes. Then 23
    // more runs of four bytes make 24 characters, or 96 bytes.
    EXPECT_EQ(quotedCell(junk), "\"" + junk.substr(0, 1 + 3 + 23 * 4) + "...\"");
}
