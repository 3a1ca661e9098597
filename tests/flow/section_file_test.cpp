/*
 * Tests the section reader. readSection parses bytes already in memory, readSectionFile checks a
 * path and then reads the file in blocks, readValue parses one value the way both of them do, and
 * bedLevel finds the lowest Y. Every reading returns a SectionRead. Its section is empty on
 * failure, and its error then names the line and the value. Several tests read the same bytes from
 * memory and from a file, so block edges, encodings and a file being rewritten must not change the
 * result. SectionFileTest gives each test its own TempFolder and counts /proc/self/fd entries to
 * check that files get closed.
 */
#include "common/core/failure.h"
#include "flow/core/section_file.h"
#include "temp_folder.h"
#include "utf16_text.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>

using namespace qelvan::section;
using namespace std::string_literals;

namespace {

// Three points (0, 10), (5, 8.5), (10, 10).
void expectThreePoints(const SectionRead& r, const std::string& what) {
    // ASSERT in a void helper returns only from the helper, so a failing text is reported and the
    // caller goes on to the next one.
    ASSERT_TRUE(r.section) << what << ": " << r.error;
    EXPECT_EQ(r.error, "") << what;
    EXPECT_EQ(r.section->x, (std::vector<float>{0, 5, 10})) << what;
    EXPECT_EQ(r.section->y, (std::vector<float>{10, 8.5f, 10})) << what;
}

} // namespace

// Commas, blanks, tabs and every kind of line end may be mixed. Runs of them, blank lines and a
// blank beside a comma all act as one gap between words.
TEST(SectionRead, SeparatorsInAnyMix) {
    const std::string texts[] = {
        "3\r\n0,10\r\n5,8.5\r\n10,10\r\n",
        "3\n0 10\n5 8.5\n10 10",
        "3\t0\t10\r5\t8.5\r10\t10\r",
        "3,0,10,5,8.5,10,10",
        "  3 ,\r\n\r\n 0 , 10\n5  ,\t8.5\n\n10,10",
        // the count as a whole number in other notations
        "3.0\n0 10\n5 8.5\n10 10\n",
        "+3 0 10 5 8.5 10 10",
        "3E0 0 1e1 5 .85E1 10 10.",
    };
    for (const std::string& t : texts)
        expectThreePoints(readSection(t, false), t);
}

TEST(SectionRead, WhatFollowsTheValuesNeededIsIgnored) {
    // The s suffix keeps the embedded NUL and the bytes after it. Without it, the std::string
    // would end at the NUL and the junk would never reach the reader.
    expectThreePoints(readSection("3\n0 10\n5 8.5\n10 10\nabc \xff\xfe\0 NaN"s, false), "junk");
    // Without bounds, values after the counted points are read past, not treated as a failure.
    expectThreePoints(readSection("3\n0 10\n5 8.5\n10 10 7 7 7\n", false), "more points");
}

// With withBounds true, the two words after the points become xt and xc. With false they are never
// read, and both fields stay 0.
TEST(SectionRead, ChannelBoundsOnlyWhenAskedFor) {
    const std::string text = "2\n0 5\n12.3 6\n0 12.3\n";
    const SectionRead with = readSection(text, true);
    ASSERT_TRUE(with.section) << with.error;
    EXPECT_EQ(with.section->xt, 0);
    // written alike, both held in single precision: they match
    EXPECT_EQ(with.section->xc, with.section->x[1]);
    // This exact comparison holds because the reader rounds 12.3 to the nearest float, just as the
    // 12.3f literal does.
    EXPECT_EQ(with.section->xc, 12.3f);

    const SectionRead without = readSection(text, false);
    ASSERT_TRUE(without.section) << without.error;
    EXPECT_EQ(without.section->xt, 0);
    EXPECT_EQ(without.section->xc, 0);

    // a file without the bounds serves the plain window only
    EXPECT_TRUE(readSection("2\n0 5\n12.3 6\n", false).section);
    // Asking for bounds from a text that stops after its points fails, and the error names Xt as
    // the missing value.
    const SectionRead missing = readSection("2\n0 5\n12.3 6\n", true);
    EXPECT_FALSE(missing.section);
    EXPECT_NE(missing.error.find("缺少Xt"), std::string::npos) << missing.error;
}

TEST(SectionRead, ValuesInSinglePrecision) {
    // 1e-50 underflows to 0 instead of failing. 3.4028234e38 still rounds to the largest finite
    // single, so it reads.
    const SectionRead r = readSection("2\n-1.5e2 1e-50\n0.1 3.4028234e38\n", false);
    ASSERT_TRUE(r.section) << r.error;
    EXPECT_EQ(r.section->x, (std::vector<float>{-150, 0.1f}));
    EXPECT_EQ(r.section->y, (std::vector<float>{0, 3.4028234e38f})); // too small reads as 0
}

TEST(SectionRead, FailuresNameTheValueAndItsLine) {
    const struct {
        std::string text;
        bool withBounds;
        const char* says;
    } cases[] = {
        {"", false, "第 1 行：缺少断面点数"},
        {" \r\n\t,", false, "第 2 行：缺少断面点数"},
        {"abc\n0 1", false, "第 1 行：断面点数 \"abc\" 不是数"},
        {"0\n0 1", false, "断面点数 \"0\" 不是 1 至 32766 的整数"},
        {"-3\n0 1", false, "断面点数 \"-3\" 不是 1 至"},
        {"2.5\n0 1\n1 2", false, "断面点数 \"2.5\" 不是 1 至"},
        {"32767\n0 1", false, "断面点数 \"32767\" 不是 1 至"},
        {"40000\n0 1", false, "断面点数 \"40000\" 不是 1 至"},
        {"1e400", false, "断面点数 \"1e400\" 超出范围"},
        // a count larger than the pairs given
        {"3\r\n0 1\r\n2 3\r\n", false, "第 4 行：缺少第 3 点的 X"},
        {"2\n0 1\n2", false, "第 3 行：缺少第 2 点的 Y"},
        // CR LF, CR alone and LF alone each end one line
        {"2\r\n0 1\r\n1 x", false, "第 3 行：第 2 点的 Y \"x\" 不是数"},
        {"2\r0 1\r1 x", false, "第 3 行：第 2 点的 Y \"x\" 不是数"},
        {"2\n\n\n0 1 1 x", false, "第 4 行：第 2 点的 Y \"x\" 不是数"},
        // only the ordinary notation
        {"2\n0 NaN\n1 2", false, "第 1 点的 Y \"NaN\" 不是数"},
        {"2\n0 nan\n1 2", false, "第 1 点的 Y \"nan\" 不是数"},
        {"2\n0 1\nInf 2", false, "第 2 点的 X \"Inf\" 不是数"},
        {"2\n0 1\n-inf 2", false, "第 2 点的 X \"-inf\" 不是数"},
        {"2\n0 1\n0x1A 2", false, "\"0x1A\" 不是数"},
        {"2\n0 1\n&H10 2", false, "\"&H10\" 不是数"},
        {"2\n0 1\n1D3 2", false, "\"1D3\" 不是数"},
        {"2\n0 1\n1e 2", false, "\"1e\" 不是数"},
        {"2\n0 1\n1e+ 2", false, "\"1e+\" 不是数"},
        {"2\n0 1\n1.2.3 2", false, "\"1.2.3\" 不是数"},
        {"2\n0 1\n--1 2", false, "\"--1\" 不是数"},
        {"2\n0 1\n. 2", false, "\".\" 不是数"},
        {"2\n0 1\n-. 2", false, "\"-.\" 不是数"},
        {"2\n0 1\n12m 2", false, "\"12m\" 不是数"},
        {"2\n0 1\n1;2 2", false, "\"1;2\" 不是数"},
        // beyond single precision
        {"2\n0 1e39\n1 2", false, "第 1 点的 Y \"1e39\" 超出范围"},
        {"2\n0 1\n-3.5e38 2", false, "第 2 点的 X \"-3.5e38\" 超出范围"},
        {"2\n0 1\n1 2\n1e999 5", true, "Xt \"1e999\" 超出范围"},
        {"2\n0 1\n1 2\n0 x", true, "第 4 行：Xc \"x\" 不是数"},
        // binary junk, GBK text, a NUL inside a number
        {"\x89PNG\r\n\x1a\n\0\0\0"s, false, "断面点数 \"\\x89PNG\" 不是数"},
        {"\xb6\xcf\xc3\xe6 3\n", false, "断面点数 \"\\xB6\\xCF\\xC3\\xE6\" 不是"},
        {"2\n0\0 1\n1 2"s, false, "第 1 点的 X \"0\\x00\" 不是数"},
        // an endless word is cut short
        {"1" + std::string(5000, '0'), false, "断面点数 \"100000000000000000000000...\""},
    };
    for (const auto& c : cases) {
        const SectionRead r = readSection(c.text, c.withBounds);
        EXPECT_FALSE(r.section) << c.text;
        // The expected text goes into the failure message beside the actual error, so a mismatch
        // shows both.
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.says << "\n  got: " << r.error;
    }
}

// Builds the largest allowed section with one CR LF line per point. The values are small integers,
// so exact float comparison of the last point is sound: x is maxPoints-1 and y is (maxPoints-1)%7.
TEST(SectionRead, LargestCountIsRead) {
    std::string text = std::to_string(maxPoints) + "\r\n";
    for (int k = 0; k < maxPoints; ++k)
        text += std::to_string(k) + "," + std::to_string(k % 7) + "\r\n";
    const SectionRead r = readSection(text, false);
    ASSERT_TRUE(r.section) << r.error;
    ASSERT_EQ(r.section->x.size(), std::size_t(maxPoints));
    EXPECT_EQ(r.section->x.back(), maxPoints - 1);
    EXPECT_EQ(r.section->y.back(), (maxPoints - 1) % 7);
}

// bedLevel is the minimum Y, including a flat bed and negative levels. An empty section has no
// minimum, so it throws CalcFailure.
TEST(SectionRead, BedLevelIsTheLowestPoint) {
    SectionData s;
    s.x = {0, 1, 2};
    const struct {
        std::vector<float> y;
        float bed;
    } cases[] = {{{5, 3, 4}, 3}, {{5, 4, 2.5f}, 2.5f}, {{7, 7, 7}, 7}, {{-1, 2, -3}, -3}};
    for (const auto& c : cases) {
        s.y = c.y;
        EXPECT_EQ(bedLevel(s), c.bed);
    }
    EXPECT_THROW(bedLevel(SectionData{}), qelvan::CalcFailure);
}

class SectionFileTest : public testing::Test {
  protected:
    std::string file(const char* name, const std::string& bytes) const {
        return folder_.file(name, bytes);
    }
    // Counts this process's open descriptors through /proc, so it works on Linux only. The
    // iterator's own descriptor is counted on every call alike, so before and after still compare
    // evenly.
    static long openFiles() {
        long n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    }

    qelvan::testing_support::TempFolder folder_;
    // Members are built in declaration order, so folder_ exists before this reference to its path
    // is bound.
    const std::string& dir_ = folder_.path();
};

TEST_F(SectionFileTest, ReadsAFileAndClosesIt) {
    const long before = openFiles();
    expectThreePoints(readSectionFile(file("s.txt", "3\r\n0,10\r\n5,8.5\r\n10,10\r\n"), false),
                      "file");
    EXPECT_FALSE(readSectionFile(file("bad.txt", "3\r\n0,10\r\n5,x\r\n"), false).section);
    EXPECT_FALSE(readSectionFile(file("short.txt", "3\r\n0,10\r\n"), false).section);
    // Equal counts show that the successful read and both failed reads closed the file.
    EXPECT_EQ(openFiles(), before);
}

TEST_F(SectionFileTest, WhatIsNotAReadableFile) {
    const std::string pipe = dir_ + "/pipe";
    // The FIFO must exist for its case below, so a failure to create it stops the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each path is refused before any byte is parsed. /dev/zero is a device that never ends, and a
    // path with an embedded NUL (kept by the s suffix) cannot be passed to the system.
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {"", "未选择断面数据文件"},
        {dir_ + "/missing.txt", "文件不存在"},
        {dir_, "这是文件夹"},
        {pipe, "不是普通文件"}, // opening it would wait for a writer
        {"/dev/zero", "不是普通文件"},
        {dir_ + "/a\0b"s, "文件名无效"},
    };
    for (const auto& c : cases) {
        const SectionRead r = readSectionFile(c.path, false);
        EXPECT_FALSE(r.section) << c.path;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.path << ": " << r.error;
    }
}

TEST_F(SectionFileTest, HugeFileIsReadOnlyAsFarAsNeeded) {
    // 2ull << 30 is 2147483648 bytes. resize_file pads with zero bytes, which file systems usually
    // keep sparse.
    constexpr std::uintmax_t size = 2ull << 30; // 2 GiB, sparse
    const std::string valid = file("valid.txt", "2\r\n0,1\r\n1,2\r\n");
    const std::string zeros = file("zeros.dat", "");
    std::error_code ec;
    std::filesystem::resize_file(valid, size, ec);
    // The second file is resized only if the first one was, and any refusal skips the test rather
    // than failing it.
    if (!ec) std::filesystem::resize_file(zeros, size, ec);
    if (ec) GTEST_SKIP() << "the file system refuses a 2 GiB file: " << ec.message();

    const auto start = std::chrono::steady_clock::now();
    // After the two points come only zero bytes. With bounds, the Xt word is a run of NULs about 2
    // GiB long, so the reader must cut the word short instead of scanning it to the end.
    const SectionRead read = readSectionFile(valid, true); // Xt meets the zero bytes
    // Without bounds, reading stops after the second point and never reaches the padding.
    const SectionRead plain = readSectionFile(valid, false);
    // Here even the count word is a run of NULs, so the reading fails on the very first value.
    const SectionRead junk = readSectionFile(zeros, false);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_FALSE(read.section);
    EXPECT_NE(read.error.find("Xt \"\\x00"), std::string::npos) << read.error;
    ASSERT_TRUE(plain.section) << plain.error;
    EXPECT_EQ(plain.section->y, (std::vector<float>{1, 2}));
    EXPECT_FALSE(junk.section);
    EXPECT_NE(junk.error.find("断面点数 \"\\x00"), std::string::npos) << junk.error;
    // The two-second limit covers all three reads, which is only possible if none of them walks
    // the whole file.
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

// A survey that another program writes while the window reads it: the file is truncated
// and written again, in pieces, over and over. Every reading is either the whole survey or
// a failure that says what is wrong; a reading that saw the file change says so. The
// points are single digits, so that no cut can turn one number into another.
TEST_F(SectionFileTest, AFileBeingWrittenGivesTheSurveyOrAClearFailure) {
    constexpr int points = 20000; // about 100 kB: several reading blocks
    std::string survey = std::to_string(points) + "\r\n";
    for (int k = 0; k < points; ++k)
        survey += "1,2\r\n";
    const std::string path = file("busy.txt", survey);

    std::atomic<bool> writing{true};
    // Each pass truncates the file, then writes and flushes 4096-byte pieces. A concurrent read
    // may see an empty file, part of the survey or all of it, or the file changing under it.
    std::thread writer([&] {
        while (writing) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (std::size_t at = 0; at < survey.size(); at += 4096) {
                out.write(survey.data() + at, std::min<std::size_t>(4096, survey.size() - at));
                out.flush();
            }
        }
    });
    // A read of a shortened file runs out of values and reports a missing value. A read that
    // notices a change reports that instead. Any other error, or a whole reading with a wrong
    // value, fails the test.
    int whole = 0, failed = 0;
    for (int n = 0; n < 300; ++n) {
        const SectionRead r = readSectionFile(path, false);
        if (r.section) {
            ++whole;
            ASSERT_EQ(r.section->x.size(), std::size_t(points));
            ASSERT_TRUE(std::all_of(r.section->x.begin(), r.section->x.end(),
                                    [](float x) { return x == 1; }));
            ASSERT_TRUE(std::all_of(r.section->y.begin(), r.section->y.end(),
                                    [](float y) { return y == 2; }));
        } else {
            ++failed;
            const bool clear = r.error.find("缺少") != std::string::npos ||
                               r.error.find("读取时文件被改动") != std::string::npos;
            ASSERT_TRUE(clear) << r.error;
        }
    }
    // The flag is atomic so the writer thread sees it. It has to be cleared before join, or join
    // would wait forever.
    writing = false;
    writer.join();
    EXPECT_EQ(whole + failed, 300);
}

// ---- What editors write: byte-order marks, UTF-16, full-width separators ----

namespace {

using qelvan::testing_support::Endian;
using qelvan::testing_support::utf16;

} // namespace

// Byte-order marks are skipped and UTF-16 is read in either byte order. The full-width comma and
// full-width blank act as separators, in UTF-8 and in GBK. Every form gives the same three points.
TEST(SectionReadEditorForms, ThreePointsHoweverAnEditorSavedThem) {
    const std::string plain = "3\r\n0,10\r\n5,8.5\r\n10,10\r\n";
    // The GBK literals are split after each hex escape because a \x escape would otherwise swallow
    // the following digits 1, 0 or 8 as more hex digits.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + plain},
        {"UTF-16 little-endian (Notepad's Unicode)", utf16(plain, Endian::Little)},
        {"UTF-16 big-endian", utf16(plain, Endian::Big)},
        {"full-width commas, UTF-8", "3\r\n0，10\r\n5，8.5\r\n10，10\r\n"},
        {"full-width commas, GBK", "3\r\n0\xA3\xAC"
                                   "10\r\n5\xA3\xAC"
                                   "8.5\r\n10\xA3\xAC"
                                   "10\r\n"},
        {"full-width blanks, UTF-8", "3\n0　10\n5　　8.5\n　10　10　\n"},
        {"full-width blanks, GBK", "3\n0\xA1\xA1"
                                   "10\n5\xA1\xA1\xA1\xA1"
                                   "8.5\n10\xA1\xA1"
                                   "10\n"},
        {"a full-width comma beside a blank", "3\n0 ， 10\n5，　8.5\n10, 10"},
        {"full-width commas in UTF-16",
         utf16("3\r\n0，10\r\n5，8.5\r\n10，10\r\n", Endian::Little)},
        {"a byte-order mark and full-width blanks", "\xEF\xBB\xBF"
                                                    "3　0　10　5　8.5　10　10"},
        {"a file without a line end, UTF-16", utf16("3 0 10 5 8.5 10 10", Endian::Big)},
    };
    for (const auto& c : cases)
        expectThreePoints(readSection(c.bytes, false), c.what);
}

// Every text is read with and without bounds, once plain and once as each of three re-encoded
// copies. Each copy must match the plain reading in success, in error text and in every value.
// Matching error text means line numbers are counted after decoding.
TEST(SectionReadEditorForms, FilesThatReadBeforeReadTheSame) {
    // The sample sections and files of every form the reader took before: each still reads
    // as it did, and its UTF-8-marked and UTF-16 copies read alike.
    std::vector<std::string> texts;
    for (const char* name : {"natural-river.txt", "floodplain-river.txt"}) {
        // QELVAN_ASSETS is the assets folder given at build time. A missing sample reads as an
        // empty string, which the ASSERT catches.
        std::ifstream in(std::string(QELVAN_ASSETS) + "/samples/" + name, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(texts.back().empty()) << name;
    }
    texts.push_back("2\n0 5\n12.3 6\n0 12.3\n");
    texts.push_back("3E0 0 1e1 5 .85E1 10 10.");
    // a count smaller than the points that follow: the rest is read past, or read as the
    // bank offsets, as ever
    texts.push_back("2\r\n0,1\r\n1,2\r\n3,4\r\n5,6\r\n");
    for (const std::string& t : texts) {
        for (const bool bounds : {false, true}) {
            const SectionRead as = readSection(t, bounds);
            for (const std::string& copy :
                 {"\xEF\xBB\xBF" + t, utf16(t, Endian::Little), utf16(t, Endian::Big)}) {
                const SectionRead r = readSection(copy, bounds);
                ASSERT_EQ(r.section.has_value(), as.section.has_value()) << t;
                EXPECT_EQ(r.error, as.error) << t;
                if (!r.section) continue;
                EXPECT_EQ(r.section->x, as.section->x) << t;
                EXPECT_EQ(r.section->y, as.section->y) << t;
                EXPECT_EQ(r.section->xt, as.section->xt) << t;
                EXPECT_EQ(r.section->xc, as.section->xc) << t;
            }
        }
    }
    // texts.back() is the short-count text, since it was pushed last.
    const SectionRead shortCount = readSection(texts.back(), true);
    ASSERT_TRUE(shortCount.section) << shortCount.error;
    EXPECT_EQ(shortCount.section->x, (std::vector<float>{0, 1}));
    EXPECT_EQ(shortCount.section->xt, 3);
    EXPECT_EQ(shortCount.section->xc, 4);
}

TEST(SectionReadEditorForms, FailuresStillNameTheValueAndItsLine) {
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"\xEF\xBB\xBF", "第 1 行：缺少断面点数"},
        {"\xFF\xFE", "第 1 行：缺少断面点数"},
        {utf16("2\r\n0 1\r\n1 x", Endian::Little), "第 3 行：第 2 点的 Y \"x\" 不是数"},
        {utf16("2\n0 1\n", Endian::Big), "第 3 行：缺少第 2 点的 X"},
        // a UTF-16 file cut after half a unit, or a surrogate without its partner
        {"\xFF\xFE"
         "3",
         "断面点数 \"\\xEF\\xBF\\xBD\" 不是数"},
        {"\xFE\xFF\xD8\x00\x00"
         "3"s,
         "断面点数 \"\\xEF\\xBF\\xBD3\" 不是数"},
        // a mark only counts at the start; a mark of the other kind is no mark
        {"3\n\xEF\xBB\xBF"
         "0 10",
         "第 1 点的 X \"\\xEF\\xBB\\xBF0\" 不是数"},
        {"\xEF\xBB"
         "3",
         "断面点数 \"\\xEF\\xBB3\" 不是数"},
        {"\xFF"
         "3",
         "断面点数 \"\\xFF3\" 不是数"},
        // half a full-width comma stays in its word
        {"2\n0\xEF\xBC"
         "1 1 1",
         "第 1 点的 X \"0\\xEF\\xBC1\" 不是数"},
        {"2\n0\xA3"
         "1 1 1",
         "第 1 点的 X \"0\\xA31\" 不是数"},
        // other full-width characters are no separators
        {"2\n0、1 1 1", "第 1 点的 X \"0\\xE3\\x80\\x811\" 不是数"},
        {"2\n０ 1 1 1", "第 1 点的 X \"\\xEF\\xBC\\x90\" 不是数"},
    };
    // Half a separator, other full-width punctuation and full-width digits all stay inside their
    // word, which then fails to read.
    for (const auto& c : cases) {
        const SectionRead r = readSection(c.bytes, false);
        EXPECT_FALSE(r.section) << c.says;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.says << "\n  got: " << r.error;
    }
}

// With 9000 to 9002 lines, some 64 KiB block edges fall inside a UTF-16 unit or a multi-byte
// comma. The final "7，3" has no line end and gives xt 7 and xc 3. For 9000 points the last Y is
// 8999 % 5 + 0.5 = 4.5.
TEST_F(SectionFileTest, EditorFormsReadFromAFileAsFromMemory) {
    // Large enough that the reading blocks end inside a UTF-16 unit and inside a full-width
    // comma; the number of points shifts where the boundaries fall.
    for (const int points : {9000, 9001, 9002}) {
        std::string text = std::to_string(points) + "\r\n";
        for (int k = 0; k < points; ++k)
            text += std::to_string(k) + "，" + std::to_string(k % 5) + ".5\r\n";
        text += "7，3";
        for (const std::string& bytes :
             {text, "\xEF\xBB\xBF" + text, utf16(text, Endian::Little), utf16(text, Endian::Big)}) {
            const SectionRead fromFile = readSectionFile(file("s.txt", bytes), true);
            // The in-memory reading of the same bytes is the reference that the block-wise file
            // reading must equal.
            const SectionRead fromMemory = readSection(bytes, true);
            ASSERT_TRUE(fromFile.section) << fromFile.error;
            ASSERT_TRUE(fromMemory.section) << fromMemory.error;
            EXPECT_EQ(fromFile.section->x, fromMemory.section->x);
            EXPECT_EQ(fromFile.section->y, fromMemory.section->y);
            ASSERT_EQ(fromFile.section->x.size(), std::size_t(points));
            EXPECT_EQ(fromFile.section->x.back(), points - 1);
            EXPECT_EQ(fromFile.section->y.back(), (points - 1) % 5 + 0.5f);
            EXPECT_EQ(fromFile.section->xt, 7);
            EXPECT_EQ(fromFile.section->xc, 3);
        }
    }
}

// "3\r\n" is 3 bytes, followed by 65531 blanks and the "0", which gives 65535 bytes. The
// separator's first byte is therefore byte 65535, the last byte of the first block, and its
// remaining bytes start the second block.
TEST_F(SectionFileTest, ASeparatorAcrossTheEndOfAReadingBlock) {
    // 64 KiB blocks: the separator's first byte is the last of the first block.
    constexpr std::size_t block = 64 * 1024;
    for (const std::string separator : {"，", "\xA3\xAC", "　", "\xA1\xA1"}) {
        std::string text = "3\r\n";
        text += std::string(block - 1 - text.size() - 1, ' ') + "0";
        ASSERT_EQ(text.size(), block - 1);
        text += separator + "10\r\n5" + separator + "8.5\r\n10" + separator + "10\r\n";
        expectThreePoints(readSectionFile(file("edge.txt", text), false), "at the block's end");
    }
}

// readValue takes the whole text as one value and does not skip blanks. Its value is set only when
// the value fits in a float. ordinary tells whether the text has the ordinary number form, so
// "1e39" is ordinary but has no value. problem names the reason for a failure.
TEST(SectionValue, ReadsAValueAsTheFileReaderDoes) {
    const struct {
        const char* text;
        std::optional<float> value;
        bool ordinary;
        const char* problem;
    } cases[] = {
        {"101.8", 101.8f, true, ""},
        {"-1.5e2", -150.0f, true, ""},
        {".5", 0.5f, true, ""},
        {"1e-50", 0.0f, true, ""}, // too small reads as 0, as in a file
        {"3.4028234e38", 3.4028234e38f, true, ""},
        {"1e39", std::nullopt, true, "超出范围"},
        {"1e999", std::nullopt, true, "超出范围"},
        {"1,5", std::nullopt, false, "不是数"},
        {"1D3", std::nullopt, false, "不是数"},
        {"NaN", std::nullopt, false, "不是数"},
        {" 1", std::nullopt, false, "不是数"},
        {"", std::nullopt, false, "不是数"},
        {"１", std::nullopt, false, "不是数"},
    };
    for (const auto& c : cases) {
        const ValueRead r = readValue(c.text);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.ordinary, c.ordinary) << c.text;
        EXPECT_EQ(r.problem, c.problem) << c.text;
        // the same value as the reader gives it in a file
        const SectionRead file = readSection(std::string("1\n0 ") + c.text, false);
        if (std::string_view(c.text).find_first_of(", ") != std::string_view::npos ||
            *c.text == '\0')
            continue;
        EXPECT_EQ(file.section.has_value(), c.value.has_value()) << c.text;
        if (file.section) {
            EXPECT_EQ(file.section->y[0], *c.value) << c.text;
        }
    }
}
