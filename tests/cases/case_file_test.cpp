/*
 * Tests how a case file is headed and read for one method. inputHeadings gives the heading row a
 * file should have. readCaseFile matches the file's columns to the method's inputs by symbol or by
 * caption. A bad heading row is refused with one error and no cases, while a body line that
 * doesn't fit becomes a case that carries its own error. The last two tests go over every
 * calculator from calculators(): each table's headings must be distinct and read back without
 * error, and each method id must be lowercase ASCII and unique.
 */
#include "app/core/calculators.h"
#include "bridge/core/backwater.h"
#include "cases/core/case_file.h"
#include "cases/core/csv_text.h"
#include "flow/core/trapezoid.h"

#include <gtest/gtest.h>
#include <set>

namespace qelvan::cases {
namespace {

// The trapezoid calculator's first method is the sample method for the single-method tests here.
const Method& trapezoidMethod() {
    return *trapezoid::calculator.methods.front();
}

TEST(CaseFile, HeadingsNameTheInputsBySymbolWithOrWithoutTheirUnits) {
    EXPECT_EQ(inputHeadings(trapezoidMethod()),
              (std::vector<std::string>{"工况", "Q (m3/s)", "n", "i", "b (m)", "m", "B (m)"}));
    // units in either parentheses or none, the columns in any order, a caption for a symbol
    const CaseFile f = readCaseFile(trapezoidMethod(), "B,m,b（m）,i,糙率,Q(m3/s),工况\n"
                                                       ",1.5,5,0.001,0.025,10,设计\n");
    // Whatever the file's column order, texts come out in the method's input order (Q, n, i, b, m,
    // B). The 工况 column becomes the case name, not a text, and B's blank cell stays an empty text.
    ASSERT_EQ(f.error, "");
    ASSERT_EQ(f.cases.size(), 1u);
    EXPECT_EQ(f.cases[0].name, "设计");
    EXPECT_EQ(f.cases[0].texts, (std::vector<std::string>{"10", "0.025", "0.001", "5", "1.5", ""}));
}

// A heading row that must be refused, with the exact error readCaseFile gives for it.
struct BadHeading {
    const char* file;
    const char* error;
};

class CaseFileHeadings : public testing::TestWithParam<BadHeading> {};

// A refused heading row leaves no cases at all, unlike a bad body line in the next test.
TEST_P(CaseFileHeadings, AreRefusedWithWhatIsWrong) {
    const CaseFile f = readCaseFile(trapezoidMethod(), GetParam().file);
    EXPECT_EQ(f.error, GetParam().error);
    EXPECT_TRUE(f.cases.empty());
}

// Covered: an empty file, a wrong unit, a unit on a unitless input, an unknown column, a missing
// column, and a caption repeating an input already headed. The unknown column is reported on row 3
// because the two blank lines before it count, and its error lists the usable columns.
INSTANTIATE_TEST_SUITE_P(
    Files, CaseFileHeadings,
    testing::Values(BadHeading{"", "文件中没有表头行"},
                    BadHeading{"Q (mm),n,i,b,m,B\n", "第 1 行：列“Q (mm)”的单位应为“m3/s”"},
                    BadHeading{"Q,n (m),i,b,m,B\n", "第 1 行：列“n (m)”的单位应为空（无单位）"},
                    BadHeading{
                        "\n\nQ,n,i,b,m,B,q\n",
                        "第 3 行：不认识的列“q”；可用的列：工况、Q (m3/s)、n、i、b (m)、m、B (m)"},
                    BadHeading{"Q,n,i,b,m\n", "第 1 行：缺少列 B (m)"},
                    BadHeading{"Q,n,i,b,m,B,流量\n", "第 1 行：“流量”列出现了两次"}));

// The heading row ends in a comma, so it has 8 columns, the last one empty. The blank line gives
// no case, "junk" has 1 item and line c has 9.
TEST(CaseFile, ALineThatDoesNotFitIsACaseWithItsErrorAndTheOthersStay) {
    const CaseFile f = readCaseFile(trapezoidMethod(), "工况,Q,n,i,b,m,B,\n"
                                                       "a,10,0.025,0.001,5,1.5,,\n"
                                                       "\n"
                                                       "junk\n"
                                                       "c,20,0.025,0.001,5,1.5,,,\n"
                                                       "d,30,0.025,0.001,5,1.5,,\n");
    ASSERT_EQ(f.error, "");
    ASSERT_EQ(f.cases.size(), 4u);
    EXPECT_EQ(f.lines, (std::vector<int>{2, 4, 5, 6}));
    EXPECT_EQ(f.cases[0].error, "");
    EXPECT_EQ(f.cases[1].error, "这一行有 1 项，表头有 8 列");
    EXPECT_EQ(f.cases[2].error, "这一行有 9 项，表头有 8 列");
    EXPECT_EQ(f.cases[3].error, "");
    // texts[0] is Q, so the case after the two bad lines still got its own values.
    EXPECT_EQ(f.cases[3].texts[0], "30");
}

TEST(CaseColumns, EveryTableHasHeadingsThatTellItsColumnsApart) {
    for (const Calculator* c : calculators())
        for (const Method* m : c->methods) {
            if (!offersCases(*m)) continue;
            const std::vector<std::string> h = tableHeadings(*m);
            // Duplicate headings would leave two columns that can't be told apart; a set of them
            // must be as large as the list.
            EXPECT_EQ(std::set<std::string>(h.begin(), h.end()).size(), h.size()) << m->name;
            // and a file headed as the table is read back to the same inputs
            const CaseFile f = readCaseFile(*m, writeCsv({inputHeadings(*m)}, false));
            EXPECT_EQ(f.error, "") << m->name;
        }
}

TEST(MethodIds, AreAsciiAndUniqueAcrossAllCalculators) {
    std::set<std::string> seen;
    for (const Calculator* c : calculators())
        for (const Method* m : c->methods) {
            EXPECT_FALSE(m->id.empty()) << m->name;
            // Only a–z, 0–9 and '-' are allowed; the set insert fails on an id already seen under
            // any calculator.
            EXPECT_EQ(m->id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"),
                      std::string_view::npos)
                << m->id;
            EXPECT_TRUE(seen.insert(std::string(m->id)).second) << m->id;
        }
}

} // namespace
} // namespace qelvan::cases
