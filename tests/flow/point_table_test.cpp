/*
 * Checks how readPointTable and readPointFile turn pasted or saved text into points, each kept as
 * the text of X, of Y and of a name. Tables with two or three columns are read whatever their
 * separators, line ends, headings or column order. Any problem leaves the points empty, while
 * header lines and unread items only add notes. A text whose first number counts the points is
 * read as a section file, and a single pair after the points becomes the bank offsets.
 * readPointFile first works out the encoding from the bytes and then reads them the same way.
 */
#include "flow/core/point_table.h"
#include "utf16_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace qelvan::section;
using qelvan::testing_support::Endian;
using qelvan::testing_support::utf16;

namespace {

// Points written as "X Y" or "X Y name".
std::vector<DraftPoint> points(std::initializer_list<DraftPoint> p) {
    // The braced list is copied into a vector, so expected points can be written inline in the
    // order X, Y, name.
    return p;
}

} // namespace

TEST(PointTable, CopiesFromSpreadsheetsAndTextEditors) {
    // The three points most cases expect, all without names; every case below that carries no
    // names is compared with this one list.
    const auto riverBed = points({{"0", "104", ""}, {"20", "102.5", ""}, {"40", "102", ""}});
    // Each case holds a label for failure messages, the text pasted, and the points it has to
    // give.
    const struct {
        const char* what;
        std::string text;
        std::vector<DraftPoint> points;
    } cases[] = {
        {"two spreadsheet columns with a header",
         "起点距\t高程\r\n0\t104\r\n20\t102.5\r\n40\t102\r\n", riverBed},
        {"two columns without a header, no line end", "0\t104\n20\t102.5\n40\t102", riverBed},
        {"a text editor's blanks", "0 104\n20   102.5\n  40 102  \n\n", riverBed},
        {"commas with blanks", "0, 104\r\n20 ,102.5\r\n40 , 102\r\n", riverBed},
        {"full-width commas", "0，104\n20，102.5\n40，102\n", riverBed},
        {"full-width blanks", "0　104\n20　　102.5\n40　102\n", riverBed},
        {"lines ended by CR alone", "0\t104\r20\t102.5\r40\t102\r", riverBed},
        {"blanks a spreadsheet pads with", "0\xC2\xA0\t104\n20\t102.5\xC2\xA0\n40\t102\n",
         riverBed},
        {"quoted CSV cells", "\"X\",\"Y\"\n\"0\",\"104\"\n\"20\",\"102.5\"\n\"40\",\"102\"\n",
         riverBed},
        {"numbers in other forms", "0.0 1.04E2\n+20 102.50\n4e1 102.", riverBed},
        {"a title line above the header",
         "某河 1-1 断面\n起点距(m) 高程(m)\n0 104\n20 102.5\n40 102", riverBed},
        {"columns named in the other order", "高程,起点距\n104,0\n102.5,20\n102,40\n", riverBed},
        {"English headings", "Station,Elevation\n0,104\n20,102.5\n40,102\n", riverBed},
        {"three columns: name, X, Y",
         "点号\t起点距\t高程\nZ1\t0\t104\nZ2\t20\t102.5\nZ3\t40\t102\n",
         points({{"0", "104", "Z1"}, {"20", "102.5", "Z2"}, {"40", "102", "Z3"}})},
        {"a spreadsheet's empty name cells", "\t0\t104\r\n左岸\t20\t102.5\r\n\t40\t102\r\n",
         points({{"0", "104", ""}, {"20", "102.5", "左岸"}, {"40", "102", ""}})},
        {"point numbers in the first column", "1 0 104\n2 20 102.5\n3 40 102\n",
         points({{"0", "104", "1"}, {"20", "102.5", "2"}, {"40", "102", "3"}})},
        {"an export with the name last", "0,104,左堤顶\n20,102.5,\n40,102,河底\n",
         points({{"0", "104", "左堤顶"}, {"20", "102.5", ""}, {"40", "102", "河底"}})},
        {"headings that put the name last", "X,Y,备注\n0,104,1\n20,102.5,2\n",
         points({{"0", "104", "1"}, {"20", "102.5", "2"}})},
        {"single-precision values in their shortest texts", "0.1 1e-50\n-0.000001 3.4028234e38",
         points({{"0.1", "0", ""}, {"-1e-06", "3.4028235e+38", ""}})},
        // as spreadsheets, survey software and people really hand them over
        {"a spreadsheet range with an empty column after it",
         "起点距\t高程\t\r\n0\t104\t\r\n20\t102.5\t\r\n40\t102\t\r\n\t\t\r\n", riverBed},
        {"a title, headings and a row of units above the data",
         "某河 CS3 断面（2023 年汛后）\r\n起点距\t高程\r\n(m)\t(m)\r\n0\t104\r\n20\t102.5\r\n"
         "40\t102\r\n",
         riverBed},
        {"a spreadsheet's scientific format",
         "0.00E+00\t1.04E+02\n2.00E+01\t1.025E+02\n"
         "4.00E+01\t1.02E+02\n",
         riverBed},
        {"numbers a spreadsheet shows with trailing zeros",
         "0.000\t104.000\n20.000\t102.500\n"
         "40.000\t102.000\n",
         riverBed},
        {"CSV cells quoted for the commas in them",
         "\"点号\",\"起点距\",\"高程\"\r\n\"左岸, 堤顶\",0,104\r\n\"Z2\",20,102.5\r\n"
         "\"河底 \"\"深槽\"\"\",40,102\r\n",
         points(
             {{"0", "104", "左岸, 堤顶"}, {"20", "102.5", "Z2"}, {"40", "102", "河底 \"深槽\""}})},
        {"offsets from a centre line, negative on the left",
         "-30,105\n-10.5,100\n0,99.25\n15,101\n",
         points({{"-30", "105", ""}, {"-10.5", "100", ""}, {"0", "99.25", ""}, {"15", "101", ""}})},
        {"a survey export: name, X, Y with blanks in between",
         "CS3-1    0.000   104.000\nCS3-2   20.000   102.500\nCS3-3   40.000   102.000\n",
         points({{"0", "104", "CS3-1"}, {"20", "102.5", "CS3-2"}, {"40", "102", "CS3-3"}})},
        {"a three-column copy with English headings, the name in the middle",
         "Station\tPoint\tElevation\n0\tL1\t104\n20\tL2\t102.5\n40\tL3\t102\n",
         points({{"0", "104", "L1"}, {"20", "102.5", "L2"}, {"40", "102", "L3"}})},
        {"full-width commas typed with blanks around them", "0 ， 104\n20， 102.5\n40 ，102\n",
         riverBed},
    };
    // Points are compared as the texts the reader keeps, not as numbers. So "1.04E2", "102.50" and
    // "+20" must come out as "104", "102.5" and "20", and the single-precision case shows values
    // re-printed after rounding to float: "1e-50" gives "0" and "3.4028234e38" gives
    // "3.4028235e+38".
    for (const auto& c : cases) {
        const PointTable t = readPointTable(c.text);
        // An empty list here is what lets the points through, since any problem empties them.
        EXPECT_EQ(t.problems, std::vector<std::string>{}) << c.what;
        EXPECT_EQ(t.points, c.points) << c.what;
        // A plain table never counts as a section file, even when its first cell is a number.
        EXPECT_FALSE(t.sectionFile) << c.what;
        // Bank offsets come only from section files, so a table never sets them.
        EXPECT_FALSE(t.banks) << c.what;
    }
}

// A line with no number in it is skipped as a heading and only noted, with its 1-based line
// number; it is not a problem, so the two points after it are still read.
TEST(PointTable, HeaderLinesAreNoted) {
    const PointTable t = readPointTable("某河断面\n点号 起点距 高程\nA 0 1\nB 1 2\n");
    EXPECT_EQ(t.notes, (std::vector<std::string>{"第 1 行：没有数，作为表头未读入",
                                                 "第 2 行：没有数，作为表头未读入"}));
    EXPECT_EQ(t.points.size(), 2u);
}

TEST(PointTable, WhatCannotBeReadIsListedByLineAndNothingIsRead) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> problems;
    } cases[] = {
        {"junk rows among good ones",
         "起点距,高程\n0,104\n20,abc\n40\n50,1,2,3\n1e39,5\n,7\n60,\n70,101\n",
         {"第 3 行：高程 \"abc\" 不是数",
          "第 4 行：有 1 列，应为 2 列（起点距、高程）或 3 列（点名、起点距、高程）",
          "第 5 行：有 4 列，应为 2 列（起点距、高程）或 3 列（点名、起点距、高程）",
          "第 6 行：起点距 \"1e39\" 超出范围", "第 7 行：缺少起点距",
          "第 8 行：有 1 列，应为 2 列（起点距、高程）或 3 列（点名、起点距、高程）"}},
        {"a thousands separator in a quoted CSV cell",
         "\"1,234.5\",104\n1240,\"1,02.5\"\n",
         {"第 1 行：起点距 \"1,234.5\" 不是数", "第 2 行：高程 \"1,02.5\" 不是数"}},
        {"a cell quoted and never closed",
         "0,104\n\"20,102.5\n",
         {"第 2 行：有 1 列，应为 2 列（起点距、高程）或 3 列（点名、起点距、高程）"}},
        {"units typed into the cells",
         "0 m\t104 m\n20 m\t102.5 m\n",
         {"没有读到点", "第 1 行：起点距 \"0 m\" 不是数", "第 1 行：高程 \"104 m\" 不是数",
          "第 2 行：起点距 \"20 m\" 不是数", "第 2 行：高程 \"102.5 m\" 不是数"}},
        {"a second table pasted below the first",
         "起点距\t高程\n0\t104\n20\t102.5\n起点距\t高程\n0\t99\n",
         {"第 4 行：起点距 \"起点距\" 不是数", "第 4 行：高程 \"高程\" 不是数"}},
        {"a full stop typed in Chinese", "0\t104。5\n", {"第 1 行：高程 \"104。5\" 不是数"}},
        {"a decimal comma in a spreadsheet cell",
         "0\t104,5\n20\t102\n",
         {"第 1 行：高程 \"104,5\" 不是数"}},
        {"full-width digits", "0 １０４\n", {"第 1 行：高程 \"１０４\" 不是数"}},
        {"a name where a number should be",
         "Z1\t0\t104\nZ2\t二十\t102\n",
         {"第 2 行：起点距 \"二十\" 不是数"}},
        {"a long cell is quoted shortened",
         "0 " + std::string(40, '9') + "x\n",
         {"第 1 行：高程 \"999999999999999999999999...\" 不是数"}},
        {"decimal commas in every cell",
         "起点距\t高程\n0,0\t104,5\n20,5\t102,0\n",
         {"没有读到点", "第 2 行：起点距 \"0,0\" 不是数", "第 2 行：高程 \"104,5\" 不是数",
          "第 3 行：起点距 \"20,5\" 不是数", "第 3 行：高程 \"102,0\" 不是数"}},
        {"lines of words", "abc\ndef\n", {"没有读到点"}},
        {"a title and headings without data", "某河断面\n起点距 高程\n", {"没有读到点"}},
        {"nothing", "", {"没有读到点"}},
        {"blank lines only", "\r\n \t\r\n　\n", {"没有读到点"}},
        {"a header only", "起点距\t高程\r\n", {"没有读到点"}},
        {"a section file with a bad value",
         "3\n0 1\n1 x\n2 1\n",
         {"第 3 行：第 2 点的 Y \"x\" 不是数"}},
        {"a section file shorter than its count",
         "4\r\n0,1\r\n1,0\r\n2,1\r\n",
         {"第 5 行：缺少第 4 点的 X"}},
    };
    // Only the problems and the empty points are checked here, so notes are free to vary between
    // cases.
    for (const auto& c : cases) {
        const PointTable t = readPointTable(c.text);
        EXPECT_EQ(t.problems, c.problems) << c.what;
        EXPECT_TRUE(t.points.empty()) << c.what;
    }
}

// The loop runs from 0 to maxPoints inclusive, one line more than maxPoints; the message quotes
// both counts and nothing is read.
TEST(PointTable, TooManyPointsForAFile) {
    std::string text;
    for (int k = 0; k <= maxPoints; ++k)
        text += std::to_string(k) + "\t1\n";
    const PointTable t = readPointTable(text);
    EXPECT_EQ(t.problems, std::vector<std::string>{"有 32767 个点，多于 32766 个"});
    EXPECT_TRUE(t.points.empty());
}

// A section file starts with its point count, followed by the X,Y values; line breaks do not
// matter, as the all-on-one-line case shows. Exactly one pair left after the points is taken as
// the bank offsets. Anything else left over is counted item by item in a note: with a count of 2,
// the four numbers "3 4 5 6" give a note of 4 items and no banks. As with tables, values are kept
// as single-precision texts, so 0.10000000001 reads as "0.1".
TEST(PointTable, SectionFilesAsTheCalculatorsReadThem) {
    const struct {
        const char* what;
        std::string text;
        std::vector<DraftPoint> points;
        // Empty unless exactly one pair follows the counted points.
        std::optional<std::pair<std::string, std::string>> banks;
        std::vector<std::string> notes;
    } cases[] = {
        {"points only",
         "3\r\n0,10\r\n5,8.5\r\n10,10\r\n",
         points({{"0", "10", ""}, {"5", "8.5", ""}, {"10", "10", ""}}),
         std::nullopt,
         {}},
        {"with the bank offsets",
         "3\r\n0,10\r\n5,8.5\r\n10,10\r\n0,10\r\n",
         points({{"0", "10", ""}, {"5", "8.5", ""}, {"10", "10", ""}}),
         std::pair<std::string, std::string>("0", "10"),
         {}},
        {"all on one line",
         "3,0,10,5,8.5,10,10",
         points({{"0", "10", ""}, {"5", "8.5", ""}, {"10", "10", ""}}),
         std::nullopt,
         {}},
        {"a count smaller than the points",
         "2\n0 1\n1 2\n3 4\n5 6\n",
         points({{"0", "1", ""}, {"1", "2", ""}}),
         std::nullopt,
         {"点数为 2，其后的 4 项未读入（计算时同样不读）"}},
        {"a word after the points",
         "2\n0 1\n1 2\nend\n",
         points({{"0", "1", ""}, {"1", "2", ""}}),
         std::nullopt,
         {"点数为 2，其后的 1 项未读入（计算时同样不读）"}},
        {"full-width separators",
         "3\n0，10\n5　8.5\n10，10\n",
         points({{"0", "10", ""}, {"5", "8.5", ""}, {"10", "10", ""}}),
         std::nullopt,
         {}},
        {"values held in single precision",
         "2\n0.10000000001 1\n1 2",
         points({{"0.1", "1", ""}, {"1", "2", ""}}),
         std::nullopt,
         {}},
    };
    // Left-over items are notes, never problems, so every case here must read without problems.
    for (const auto& c : cases) {
        const PointTable t = readPointTable(c.text);
        EXPECT_EQ(t.problems, std::vector<std::string>{}) << c.what;
        EXPECT_TRUE(t.sectionFile) << c.what;
        EXPECT_EQ(t.points, c.points) << c.what;
        EXPECT_EQ(t.banks, c.banks) << c.what;
        EXPECT_EQ(t.notes, c.notes) << c.what;
    }
}

// readPointFile receives the raw bytes of a saved file. It must handle UTF-8 with its byte-order
// mark, UTF-16 in either byte order as built by the utf16 helper, and GBK bytes with no mark,
// including GBK full-width commas and blanks. Once decoded, every file is read as readPointTable
// reads text.
TEST(PointFile, FilesAsEditorsAndSpreadsheetsSaveThem) {
    const auto named =
        points({{"0", "104", "左岸"}, {"20", "102.5", "河底"}, {"40", "102", "右岸"}});
    // Shared by the UTF-8 case with a mark and the big-endian UTF-16 case, so both must give the
    // named points.
    const std::string table = "点号,起点距,高程\r\n左岸,0,104\r\n河底,20,102.5\r\n右岸,40,102\r\n";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<DraftPoint> points;
    } cases[] = {
        {"Excel's CSV UTF-8", "\xEF\xBB\xBF" + table, named},
        {"Notepad's Unicode, tab-separated",
         utf16("点号\t起点距\t高程\r\n左岸\t0\t104\r\n河底\t20\t102.5\r\n右岸\t40\t102\r\n",
               Endian::Little),
         named},
        {"Unicode big endian", utf16(table, Endian::Big), named},
        {"GBK CSV",
         "\xB5\xE3\xBA\xC5,\xC6\xF0\xB5\xE3\xBE\xE0,\xB8\xDF\xB3\xCC\r\n\xD7\xF3\xB0\xB6,0,104\r\n"
         "\xBA\xD3\xB5\xD7,20,102.5\r\n\xD3\xD2\xB0\xB6,40,102\r\n",
         named},
        {"GBK with full-width commas",
         "0\xA3\xAC"
         "104\r\n20\xA3\xAC"
         "102.5\r\n40\xA3\xAC"
         "102\r\n",
         points({{"0", "104", ""}, {"20", "102.5", ""}, {"40", "102", ""}})},
        {"Notepad's Unicode with full-width commas and a title",
         utf16("某河断面\r\n0，104\r\n20，102.5\r\n40，102\r\n", Endian::Little),
         points({{"0", "104", ""}, {"20", "102.5", ""}, {"40", "102", ""}})},
        {"Notepad's UTF-8 with its mark, blanks between the columns",
         "\xEF\xBB\xBF起点距 高程\r\n0 104\r\n20 102.5\r\n40 102\r\n",
         points({{"0", "104", ""}, {"20", "102.5", ""}, {"40", "102", ""}})},
        {"Excel's Unicode text: UTF-16, tab-separated, names last",
         utf16("起点距\t高程\t点号\r\n0\t104\t左岸\r\n20\t102.5\t河底\r\n40\t102\t右岸\r\n",
               Endian::Little),
         named},
        {"GBK with a full-width blank",
         "0\xA1\xA1"
         "104\r\n20\xA1\xA1"
         "102.5\r\n40\xA1\xA1"
         "102\r\n",
         points({{"0", "104", ""}, {"20", "102.5", ""}, {"40", "102", ""}})},
    };
    for (const auto& c : cases) {
        const PointTable t = readPointFile(c.bytes);
        EXPECT_EQ(t.problems, std::vector<std::string>{}) << c.what;
        EXPECT_EQ(t.points, c.points) << c.what;
    }
    // a section file in UTF-16 keeps its bank offsets
    const PointTable file =
        readPointFile(utf16("3\r\n0,10\r\n5,8.5\r\n10,10\r\n0,10\r\n", Endian::Little));
    // Section-file detection and bank offsets must survive the UTF-16 decoding.
    EXPECT_TRUE(file.sectionFile);
    EXPECT_EQ(file.banks, (std::pair<std::string, std::string>("0", "10")));
    // a section file with a byte-order mark and full-width commas, and one cut off in the
    // middle of a UTF-16 unit: the half unit is listed, nothing read
    const PointTable marked = readPointFile("\xEF\xBB\xBF"
                                            "3\r\n0，10\r\n5，8.5\r\n10，10\r\n0，10\r\n");
    // A byte-order mark in front of the count must not stop the text being read as a section file,
    // and the full-width commas separate its values.
    EXPECT_TRUE(marked.sectionFile);
    EXPECT_EQ(marked.points.size(), 3u);
    EXPECT_EQ(marked.banks, (std::pair<std::string, std::string>("0", "10")));
    // Dropping the last byte leaves half a UTF-16 unit at the end of the final "102". The decoder
    // keeps "10" and puts a substitute character for the broken unit. The cell is then not a
    // number, and as always one problem empties the points.
    const std::string cut = utf16("0\t104\r\n20\t102.5\r\n40\t102", Endian::Little);
    const PointTable halfUnit = readPointFile(cut.substr(0, cut.size() - 1));
    EXPECT_EQ(halfUnit.problems,
              std::vector<std::string>{"第 3 行：高程 \"10\xEF\xBF\xBD\" 不是数"});
    EXPECT_TRUE(halfUnit.points.empty());
    // bytes that are no text at all
    const PointTable junk = readPointFile(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    // Binary bytes give no point at all and raise no problem about a particular line.
    EXPECT_EQ(junk.problems, std::vector<std::string>{"没有读到点"});
    EXPECT_TRUE(junk.points.empty());
}
