/*
 * Tests numberFormat, which derives a display format from the digits of a number text, and
 * xlsxBytes, which builds workbook bytes from named sheets of text rows. The workbook tests unpack
 * single parts with the system unzip tool. They then search the XML for sheet names, numeric cells
 * with their styles, shared texts and repaired sheet names.
 */
#include "cases/core/xlsx_book.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace qelvan::cases {
namespace {

// A number text and the format expected for it, with nullopt when the text is not a whole number.
struct Format {
    const char* text;
    std::optional<std::string> format;
};

class NumberFormat : public testing::TestWithParam<Format> {};

TEST_P(NumberFormat, ShowsTheTextsDigits) {
    EXPECT_EQ(numberFormat(GetParam().text), GetParam().format);
}

// The digits after the point give the zeros, so "1.240" keeps three and "1." keeps none. An
// exponent gives the E+00 form. A unit, a missing mantissa or a missing exponent digit gives
// nullopt.
INSTANTIATE_TEST_SUITE_P(Texts, NumberFormat,
                         testing::Values(Format{"1.240", "0.000"}, Format{"-3", "0"},
                                         Format{"0.5", "0.0"}, Format{"1.5E-05", "0.0E+00"},
                                         Format{"2E+15", "0E+00"}, Format{".5", "0.0"},
                                         Format{"1.", "0"}, Format{"", std::nullopt},
                                         Format{"1.2m", std::nullopt}, Format{"E5", std::nullopt},
                                         Format{"1E", std::nullopt}, Format{"水深", std::nullopt}));

// What a sheet's XML holds, unzipped as a spreadsheet program would read it.
std::string part(const std::string& book, const std::string& name) {
    // The bytes are written to a temporary file with a unique name, since unzip reads files. The
    // descriptor from mkstemp is closed and the file is reopened as a stream. Output is piped
    // back, and the file is removed either way. An empty string means mkstemp or popen failed.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qelvan-book-test-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return {};
    close(fd);
    const std::filesystem::path file = pattern;
    std::ofstream(file, std::ios::binary) << book;
    std::string out;
    // fread is read in chunks until it returns 0, which ends both at the end of the pipe and on
    // error.
    if (FILE* p = popen(("unzip -p " + file.string() + " " + name).c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;)
            out.append(buffer, n);
        pclose(p);
    }
    std::filesystem::remove(file);
    return out;
}

// The second sheet is sheet2.xml. "1.240" must be stored as the value 1.24 with a style whose
// format is 0.000, so the shown digits survive. An empty text writes no cell at all, and headings
// and names go to the shared strings.
TEST(XlsxBook, NumbersAreNumbersWithTheirDigitsAndTextsStayTexts) {
    const std::optional<std::string> book = xlsxBytes(
        {{"工程", {{"工程名称", "某大桥"}}, 0},
         {"非黏性土河槽部分",
          {{"工况", "Q (m3/s)", "h (m)"}, {"P=1%", "1000", "1.240"}, {"P=2%", "-2.5E-05", ""}}}});
    ASSERT_TRUE(book);
    const std::string workbook = part(*book, "xl/workbook.xml");
    EXPECT_NE(workbook.find("name=\"工程\""), std::string::npos);
    EXPECT_NE(workbook.find("name=\"非黏性土河槽部分\""), std::string::npos);
    const std::string sheet = part(*book, "xl/worksheets/sheet2.xml");
    const std::string strings = part(*book, "xl/sharedStrings.xml");
    const std::string styles = part(*book, "xl/styles.xml");
    // the numbers as numbers, each with a style showing its digits
    std::smatch m;
    // The style index is captured but not checked. It is enough that C2 carries some style beside
    // its bare value.
    ASSERT_TRUE(std::regex_search(sheet, m, std::regex("<c r=\"C2\" s=\"(\\d+)\"><v>1.24</v></c>")))
        << sheet;
    EXPECT_NE(sheet.find("<c r=\"B2\" s=\""), std::string::npos);
    EXPECT_NE(sheet.find("<v>1000</v>"), std::string::npos);
    EXPECT_NE(sheet.find("<v>-2.5E-05</v>"), std::string::npos);
    EXPECT_EQ(sheet.find("r=\"C3\""), std::string::npos); // nothing written for an empty text
    EXPECT_NE(styles.find("formatCode=\"0.000\""), std::string::npos);
    EXPECT_NE(styles.find("formatCode=\"0.0E+00\""), std::string::npos);
    // the headings and names as texts
    for (const char* text : {"工况", "Q (m3/s)", "h (m)", "P=1%", "P=2%", "工程名称", "某大桥"})
        EXPECT_NE(strings.find(std::string(">") + text + "<"), std::string::npos) << text;
}

// Characters a sheet name cannot hold become underscores. A repeated name gets "(2)", and an empty
// one becomes "Sheet".
TEST(XlsxBook, SheetNamesAreMadeFitAndUnlike) {
    const std::optional<std::string> book =
        xlsxBytes({{"a/b:c", {{"1"}}}, {"a/b:c", {{"2"}}}, {"", {{"3"}}}});
    ASSERT_TRUE(book);
    const std::string workbook = part(*book, "xl/workbook.xml");
    EXPECT_NE(workbook.find("name=\"a_b_c\""), std::string::npos) << workbook;
    EXPECT_NE(workbook.find("name=\"a_b_c(2)\""), std::string::npos);
    EXPECT_NE(workbook.find("name=\"Sheet\""), std::string::npos);
}

} // namespace
} // namespace qelvan::cases
