/*
 * Tests reading and writing of CSV text and the UTF-8 check. Each parameterised case runs bytes
 * through readCsv and compares the cells of every record, and the line each record starts on, with
 * the expected table. The other tests check the exact error texts for unreadable input. They also
 * check that rows written by writeCsv, with or without a byte-order mark, read back cell for cell.
 */
#include "cases/core/csv_text.h"

#include <gtest/gtest.h>

namespace qelvan::cases {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One reading case: a label, the input bytes, the expected cells of each record, and the 1-based
// line each record starts on.
struct Read {
    const char* what;
    std::string bytes;
    Rows rows;
    std::vector<int> lines;
};

class CsvRead : public testing::TestWithParam<Read> {};

// The records are flattened into a table and a list of lines so that a mismatch prints both whole.
TEST_P(CsvRead, GivesTheCellsAndTheLinesTheyStartOn) {
    const CsvText t = readCsv(GetParam().bytes);
    ASSERT_EQ(t.error, "");
    Rows rows;
    std::vector<int> lines;
    for (const CsvRecord& r : t.records) {
        rows.push_back(r.cells);
        lines.push_back(r.line);
    }
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(lines, GetParam().lines);
}

// Line numbers count every physical line, dropped ones too, so the blank-lines case starts its
// records on 3 and 6. A line break inside quotes also counts, so the record after the quoted one
// starts on 4. The GBK case must give the same cells as its UTF-8 spelling.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvRead,
    testing::Values(
        Read{"commas, CR LF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        Read{"tabs, as pasted", "a\tb\n1,5\t2\n", {{"a", "b"}, {"1,5", "2"}}, {1, 2}},
        Read{"full-width commas", "工况，Q\nP=1%，10", {{"工况", "Q"}, {"P=1%", "10"}}, {1, 2}},
        Read{"semicolons", "a;b\r1;2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        Read{"blank lines, and lines of separators only, are left out",
             "\n  \na,b\n\n , \n1,2\n\n",
             {{"a", "b"}, {"1", "2"}},
             {3, 6}},
        Read{"quotes hold separators, line breaks and doubled quotes",
             "a,b\n\"x,y\",\"he said \"\"hi\"\"\nok\"\n3,4\n",
             {{"a", "b"}, {"x,y", "he said \"hi\"\nok"}, {"3", "4"}},
             {1, 2, 4}},
        Read{"a byte-order mark", "\xEF\xBB\xBFQ,n\n1,2\n", {{"Q", "n"}, {"1", "2"}}, {1, 2}},
        Read{"GBK from a Chinese spreadsheet",
             "\xB9\xA4\xBF\xF6,Q\r\n1,2\r\n",
             {{"工况", "Q"}, {"1", "2"}},
             {1, 2}},
        Read{"an empty last cell", "a,b,\n1,,\n", {{"a", "b", ""}, {"1", "", ""}}, {1, 2}},
        Read{"a separator in quotes is no separator", "\"Q，n\";i,m\n1;2,3\n",
             {{"Q，n", "i,m"}, {"1", "2,3"}}, {1, 2}}));

// An unclosed quote is reported with the line it opens on, here 2.
TEST(CsvRead, TextsThatCannotBeReadAreErrors) {
    EXPECT_EQ(readCsv("a,b\n\"open,2\n").error, "第 2 行的引号没有配对");
    EXPECT_EQ(readCsv("\xFF\xFE\xFF\xFF").error,
              "文件既不是 UTF-8 文字，也不是 GB18030（GBK）文字");
}

// The rows hold commas, full-width commas, semicolons, tabs, quotes, CR LF and a leading space, so
// each must be quoted or kept as it is to survive the round trip.
TEST(CsvWrite, ReadsBackCellForCell) {
    const Rows rows{{"工况", "Q (m3/s)", "结果"},
                    {"P=1%, 百年", " 2", "水深h=1.239m\r\n流速=1.177m/s"},
                    {"\"quoted\"", "", "-1.5E-05"},
                    {"全角，逗号", "a;b", "tab\there"}};
    for (const bool mark : {false, true}) {
        const std::string bytes = writeCsv(rows, mark);
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), mark);
        Rows back;
        for (const CsvRecord& r : readCsv(bytes).records)
            back.push_back(r.cells);
        EXPECT_EQ(back, rows);
    }
    // Only the cell holding a separator is quoted, and each row ends in CR LF.
    EXPECT_EQ(writeCsv({{"a", "b,c"}}, false), "a,\"b,c\"\r\n");
}

TEST(Utf8, IsCheckedSequenceBySequence) {
    EXPECT_TRUE(isUtf8("水深 h"));
    EXPECT_FALSE(isUtf8("\xE6\xB0"));     // cut short
    EXPECT_FALSE(isUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(isUtf8("\xED\xA0\x80")); // a surrogate
}

} // namespace
} // namespace qelvan::cases
