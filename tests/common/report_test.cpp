/*
 * Checks how reports are laid out and written as GBK text. Statement builds one CRLF-ended line
 * from text, numbers, Values and zone stops, with columns counted in GBK bytes. toGbk converts
 * UTF-8 and writes each character it cannot convert as one '?'. encode joins a Report's lines,
 * optionally with its separator block in front. append and appendAll add the encoded bytes to a
 * file. The file tests each get a fresh temporary folder. They cover new and existing files,
 * permissions, refused paths, a full device, a path changed between the look and the write, pipes,
 * and a write cut short, where the old file must be restored or the new one removed.
 */
#include "common/core/append_file.h"
#include "common/core/gbk.h"
#include "common/core/report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qelvan::toGbk;
using qelvan::Value;
using qelvan::report::append;
using qelvan::report::Discipline;
using qelvan::report::encode;
using qelvan::report::encodeStatement;
using qelvan::report::Report;
using qelvan::report::Statement;
using qelvan::report::threeLineSeparator;
using qelvan::report::twoLineSeparator;

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// "……………………" in GBK: eight times A1 AD.
const std::string dots = repeat("\xa1\xad", 8);
// Expected bytes of threeLineSeparator(): a line of eight blanks, the dots line, and another line
// of eight blanks, each ending in CRLF.
const std::string threeLineBlock = "        \r\n" + dots + "\r\n        \r\n";
// twoLineSeparator() drops the last blank line.
const std::string twoLineBlock = "        \r\n" + dots + "\r\n";

// build fills an empty Statement; expected holds the raw GBK bytes, CRLF included.
struct StatementCase {
    const char* name;
    std::function<void(Statement&)> build;
    std::string expected;
};

// Each case gets a fresh Statement, so no column carries over between cases.
void checkStatements(const std::vector<StatementCase>& cases) {
    for (const StatementCase& c : cases) {
        Statement s;
        c.build(s);
        EXPECT_EQ(encodeStatement(s), c.expected) << c.name;
    }
}

// Zones are 14 columns wide. zone() writes 14 - (columns written mod 14) blanks, so a line already
// on a zone boundary gets a whole zone. For example, 2 columns get 12 blanks, 13 get 1, 14 get 14,
// 15 get 13, and 0 gets 14. Chinese characters and full-width punctuation count two columns each,
// and number items count their blanks: " 25 " is 4 columns, so 10 blanks follow.
TEST(StatementZoneTest, PadsToTheNextZoneCountedInGbkBytes) {
    checkStatements({
        {"ab, zone, 2.5, comma", [](Statement& s) { s.text("ab").zone().number(2.5).text(","); },
         "ab" + blanks(12) + " 2.5 ,\r\n"},
        {"zone at the line start fills a whole zone", [](Statement& s) { s.zone().text("x"); },
         blanks(14) + "x\r\n"},
        {"13 columns written: one blank",
         [](Statement& s) { s.text("abcdefghijklm").zone().text("x"); }, "abcdefghijklm x\r\n"},
        {"14 columns written: the zone is full, the next one starts at column 29",
         [](Statement& s) { s.text("abcdefghijklmn").zone().text("x"); },
         "abcdefghijklmn" + blanks(14) + "x\r\n"},
        {"15 columns written: pad to column 29",
         [](Statement& s) { s.text("abcdefghijklmno").zone().text("x"); },
         "abcdefghijklmno" + blanks(13) + "x\r\n"},
        {"Chinese heading of 12 GBK bytes: two blanks to column 15",
         [](Statement& s) { s.text("流量（m3/s）").zone().text("x"); },
         "\xc1\xf7\xc1\xbf\xa3\xa8m3/s\xa3\xa9" + blanks(2) + "x\r\n"},
        {"one Chinese character takes two columns",
         [](Statement& s) { s.text("水").zone().text("x"); }, "\xcb\xae" + blanks(12) + "x\r\n"},
        {"several zones in a row",
         [](Statement& s) { s.text("a").zone().zone().text("b").zone().text("c"); },
         "a" + blanks(13) + blanks(14) + "b" + blanks(13) + "c\r\n"},
        {"zone after a number item counts its blanks",
         [](Statement& s) { s.number(25.0).zone().text("x"); }, " 25 " + blanks(10) + "x\r\n"},
        {"zone after a negative number item",
         [](Statement& s) { s.text("h").zone().number(-1.5).zone().text("x"); },
         "h" + blanks(13) + "-1.5 " + blanks(9) + "x\r\n"},
        {"zone as the last item still pads", [](Statement& s) { s.text("abc").zone(); },
         "abc" + blanks(11) + "\r\n"},
        {"an empty statement is only the line end", [](Statement&) {}, "\r\n"},
    });
}

// A number gets a blank in front unless it is negative, and always one blank after. -0 prints as "
// 0 ". Doubles print with 15 digits and floats with 7, so 0.1f prints as 0.1 and not as its
// widened digits.
TEST(StatementNumberTest, BlankBeforeUnlessNegativeAndOneAfter) {
    checkStatements({
        {"25", [](Statement& s) { s.number(25.0); }, " 25 \r\n"},
        {"-1.5", [](Statement& s) { s.number(-1.5); }, "-1.5 \r\n"},
        {"0", [](Statement& s) { s.number(0.0); }, " 0 \r\n"},
        {"-0 shows as 0 and gets the blank", [](Statement& s) { s.number(-0.0); }, " 0 \r\n"},
        {"0.03", [](Statement& s) { s.number(0.03); }, " 0.03 \r\n"},
        {"1e-5", [](Statement& s) { s.number(1e-5); }, " 1E-05 \r\n"},
        {"1/3 in double: 15 digits", [](Statement& s) { s.number(1.0 / 3); },
         " 0.333333333333333 \r\n"},
        {"1/3 in single: 7 digits", [](Statement& s) { s.number(static_cast<float>(1.0 / 3)); },
         " 0.3333333 \r\n"},
        {"0.1f keeps its single-precision digits", [](Statement& s) { s.number(0.1f); },
         " 0.1 \r\n"},
        {"negative single", [](Statement& s) { s.number(-2.5f); }, "-2.5 \r\n"},
        {"number items are joined to their neighbours",
         [](Statement& s) { s.text("Q=").number(3.0).text("m3/s"); }, "Q= 3 m3/s\r\n"},
    });
}

// An empty Value writes nothing and leaves the column alone. A string is written as it stands,
// with no blanks even when it looks like a number. A double or float is written like number().
TEST(StatementValueTest, WritesByTheValuesKind) {
    checkStatements({
        {"empty writes nothing", [](Statement& s) { s.text("a").value(Value{}).text("b"); },
         "ab\r\n"},
        {"empty before a zone leaves the column alone",
         [](Statement& s) { s.text("abc").value(Value{}).zone().text("x"); },
         "abc" + blanks(11) + "x\r\n"},
        {"text is written as it stands, without blanks",
         [](Statement& s) { s.value(Value{std::string("-1.50")}); }, "-1.50\r\n"},
        {"Chinese text", [](Statement& s) { s.value(Value{std::string("水")}); }, "\xcb\xae\r\n"},
        {"double", [](Statement& s) { s.value(Value{1.0 / 3}); }, " 0.333333333333333 \r\n"},
        {"negative double", [](Statement& s) { s.value(Value{-1.5}); }, "-1.5 \r\n"},
        {"float", [](Statement& s) { s.value(Value{static_cast<float>(1.0 / 3)}); },
         " 0.3333333 \r\n"},
        {"float 0.1", [](Statement& s) { s.value(Value{0.1f}); }, " 0.1 \r\n"},
    });
}

// ASCII passes through unchanged; Chinese characters and full-width punctuation become two-byte
// GBK.
TEST(GbkTest, ConvertsChineseAndFullWidthPunctuation) {
    const struct {
        const char* utf8;
        std::string gbk;
    } cases[] = {
        {"", ""},           {"plain ASCII 1.5 (m)", "plain ASCII 1.5 (m)"},
        {"…", "\xa1\xad"},  {"（", "\xa3\xa8"},
        {"）", "\xa3\xa9"}, {"：", "\xa3\xba"},
        {"水", "\xcb\xae"}, {"水深：", "\xcb\xae\xc9\xee\xa3\xba"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toGbk(c.utf8), c.gbk) << c.utf8;
}

// A whole unconvertible sequence becomes one '?', whether it is a four-byte emoji, a stray byte,
// or a sequence cut off at the end.
TEST(GbkTest, CharacterWithoutGbkFormBecomesOneQuestionMark) {
    const struct {
        const char* name;
        std::string utf8;
        std::string gbk;
    } cases[] = {
        {"emoji alone", "\xf0\x9f\x98\x80", "?"},
        {"emoji between text", "a\xf0\x9f\x98\x80\xe6\xb0\xb4", "a?\xcb\xae"},
        {"two emoji", "\xf0\x9f\x98\x80\xf0\x9f\x98\x81", "??"},
        {"katakana middle dot", "x\xe3\x83\xbby", "x?y"},
        {"stray byte",
         "a\xff"
         "b",
         "a?b"},
        {"sequence cut off at the end", "a\xe6\xb0", "a?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toGbk(c.utf8), c.gbk) << c.name;
}

TEST(GbkTest, LongTextConvertsCompletely) {
    // Longer than any single conversion buffer, with an unconvertible character deep inside.
    std::string utf8 = repeat("水", 300) + "\xf0\x9f\x98\x80" + repeat("…", 200) + "z";
    // Expected: 600 bytes, then one '?', then 400 bytes, then "z". Nothing is lost around the bad
    // character.
    EXPECT_EQ(toGbk(utf8), repeat("\xcb\xae", 300) + "?" + repeat("\xa1\xad", 200) + "z");
}

// '?' counts one column: the three characters take 2 + 1 + 2 = 5 columns, so 9 blanks reach the
// zone.
TEST(StatementZoneTest, QuestionMarkTakesOneColumn) {
    checkStatements({
        {"emoji then zone", [](Statement& s) { s.text("\xf0\x9f\x98\x80").zone().text("x"); },
         "?" + blanks(13) + "x\r\n"},
        {"emoji among Chinese",
         [](Statement& s) { s.text("水\xf0\x9f\x98\x80水").zone().text("x"); },
         "\xcb\xae?\xcb\xae" + blanks(9) + "x\r\n"},
    });
}

// Three lines: text with a number, a zoned line, and an empty line. block is the separator used
// when encode is asked for it.
Report sampleReport(std::vector<std::string> block) {
    Report r(std::move(block));
    r.line().text("水深：").number(1.5);
    r.line().text("a").zone().text("b");
    r.line();
    return r;
}

const std::string sampleBody =
    "\xcb\xae\xc9\xee\xa3\xba 1.5 \r\n" + ("a" + blanks(13) + "b\r\n") + "\r\n";

// The second argument of encode decides whether the report's separator block goes before the body.
TEST(ReportEncodeTest, WithAndWithoutSeparatorBlock) {
    EXPECT_EQ(encode(sampleReport(threeLineSeparator()), false), sampleBody);
    EXPECT_EQ(encode(sampleReport(threeLineSeparator()), true), threeLineBlock + sampleBody);
    EXPECT_EQ(encode(sampleReport(twoLineSeparator()), false), sampleBody);
    EXPECT_EQ(encode(sampleReport(twoLineSeparator()), true), twoLineBlock + sampleBody);
}

// A report with no lines encodes to nothing, or to the block alone.
TEST(ReportEncodeTest, EmptyReport) {
    Report r(threeLineSeparator());
    EXPECT_EQ(encode(r, false), "");
    EXPECT_EQ(encode(r, true), threeLineBlock);
}

// Reads in binary so CRLF bytes are compared as written.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Each test works in its own folder, made by mkdtemp. mkdtemp overwrites the XXXXXX in place, so
// the string's own buffer is passed.
class AppendTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "/qelvan-report-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // Removal errors go into ec and are not thrown, so a cleanup failure cannot fail the test.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string file(const char* name) const { return dir_ + "/" + name; }
    bool folderIsEmpty() const { return std::filesystem::is_empty(dir_); }

    std::string dir_;
};

// CreateOrAppend writes a new file without the block. AlwaysAppend always writes the block. An
// existing file, even an empty one, always gets the block. No line end is added to old content
// that lacks one.
TEST_F(AppendTest, NewAndExistingFiles) {
    const struct {
        const char* name;
        bool exists;
        std::string before;
        Discipline discipline;
        std::string after;
    } cases[] = {
        {"new file, create-or-append", false, "", Discipline::CreateOrAppend, sampleBody},
        {"new file, always-append", false, "", Discipline::AlwaysAppend,
         threeLineBlock + sampleBody},
        {"existing file, create-or-append", true, "old\r\n", Discipline::CreateOrAppend,
         "old\r\n" + threeLineBlock + sampleBody},
        {"existing file, always-append", true, "old\r\n", Discipline::AlwaysAppend,
         "old\r\n" + threeLineBlock + sampleBody},
        {"existing file without a last line end", true, "\xcb\xae", Discipline::CreateOrAppend,
         "\xcb\xae" + threeLineBlock + sampleBody},
        {"existing empty file", true, "", Discipline::CreateOrAppend, threeLineBlock + sampleBody},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A separate file for each case, so cases cannot see each other's output.
        const std::string path = file(("r" + std::to_string(n++) + ".txt").c_str());
        if (c.exists) writeFile(path, c.before);
        EXPECT_TRUE(append(path, sampleReport(threeLineSeparator()), c.discipline)) << c.name;
        EXPECT_EQ(readFile(path), c.after) << c.name;
    }
}

TEST_F(AppendTest, TwoLineBlockBeforeAnExistingFile) {
    const std::string path = file("r.txt");
    writeFile(path, "old\r\n");
    ASSERT_TRUE(append(path, sampleReport(twoLineSeparator()), Discipline::CreateOrAppend));
    EXPECT_EQ(readFile(path), "old\r\n" + twoLineBlock + sampleBody);
}

// The first call creates the file and the second finds it existing, so the second always brings
// the block.
TEST_F(AppendTest, TwiceToOneNewFile) {
    const struct {
        Discipline discipline;
        std::string after;
    } cases[] = {
        {Discipline::CreateOrAppend, sampleBody + threeLineBlock + sampleBody},
        {Discipline::AlwaysAppend, threeLineBlock + sampleBody + threeLineBlock + sampleBody},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = file(("twice" + std::to_string(n++) + ".txt").c_str());
        EXPECT_TRUE(append(path, sampleReport(threeLineSeparator()), c.discipline));
        EXPECT_TRUE(append(path, sampleReport(threeLineSeparator()), c.discipline));
        EXPECT_EQ(readFile(path), c.after);
    }
}

TEST_F(AppendTest, NewFileGetsReadWritePermissionsUnderTheUmask) {
    // Under umask 022 a new file must come out as 0644. The umask is restored before the ASSERT,
    // which could otherwise return with it still changed.
    const mode_t old = umask(022);
    const std::string path = file("r.txt");
    const bool ok = append(path, sampleReport(threeLineSeparator()), Discipline::CreateOrAppend);
    umask(old);
    ASSERT_TRUE(ok);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// Even with nothing to write, CreateOrAppend creates the file.
TEST_F(AppendTest, EmptyReportToNewFileCreatesAnEmptyFile) {
    const std::string path = file("r.txt");
    ASSERT_TRUE(append(path, Report(threeLineSeparator()), Discipline::CreateOrAppend));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(readFile(path), "");
}

// Both disciplines fail on a 0444 file and leave its contents and mode as they were.
TEST_F(AppendTest, ReadOnlyFileIsLeftAlone) {
    const std::string path = file("r.txt");
    writeFile(path, "old\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    for (Discipline d : {Discipline::CreateOrAppend, Discipline::AlwaysAppend}) {
        EXPECT_FALSE(append(path, sampleReport(threeLineSeparator()), d));
        EXPECT_EQ(readFile(path), "old\r\n");
    }
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// Every refused path must leave nothing behind: the folder stays empty, and no missing folder is
// created.
TEST_F(AppendTest, PathThatCannotBeOpenedIsRefused) {
    const std::string missing = dir_ + "/missing";
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty path", ""},
        {"the folder itself", dir_},
        {"the folder with a trailing slash", dir_ + "/"},
        {"a file in a missing folder", missing + "/r.txt"},
        // the system would take the name only up to the NUL: "r.txt" in the folder
        {"a name with a NUL byte", dir_ + "/r.txt" + std::string(1, '\0') + "x"},
    };
    for (const auto& c : cases) {
        for (Discipline d : {Discipline::CreateOrAppend, Discipline::AlwaysAppend}) {
            EXPECT_FALSE(append(c.path, sampleReport(threeLineSeparator()), d)) << c.name;
        }
        EXPECT_TRUE(folderIsEmpty()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(missing)) << c.name;
    }
}

// Opening /dev/full succeeds, but every write to it fails with no space.
TEST_F(AppendTest, FullDeviceFails) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    for (Discipline d : {Discipline::CreateOrAppend, Discipline::AlwaysAppend})
        EXPECT_FALSE(append("/dev/full", sampleReport(threeLineSeparator()), d));
}

// The file system changes between appendAll's look at the path and its write: the change
// is made while the bytes are composed, which is that moment (for an existing file, after
// it was opened and locked).
struct Composed {
    std::vector<bool> existed; // what each call was told
    // Records what each call was told. The change runs only on the first call, so the path changes
    // once between the look and the write. When told the file exists, the block goes in front.
    std::string operator()(bool e, const std::function<void()>& change) {
        existed.push_back(e);
        if (existed.size() == 1 && change) change();
        return e ? "[block]report" : "report";
    }
};

// existed shows how appendAll composes. When the file it opened differs from what it saw (removed,
// or created by someone else), it composes again with the new answer. When it is merely replaced
// by another file, it appends to that file after one composition. A read-only replacement is
// refused and left untouched.
TEST_F(AppendTest, FileThatChangesBetweenTheLookAndTheOpen) {
    const std::string path = file("r.txt");
    const std::string other = file("other.txt");
    const struct {
        const char* name;
        const char* before; // nullptr: no file at first
        std::function<void()> change;
        bool written;
        std::string after;         // the file's bytes afterwards
        std::vector<bool> existed; // what the composer was told, call by call
    } cases[] = {
        {"removed: created anew, without the block",
         "old",
         [&] { std::filesystem::remove(path); },
         true,
         "report",
         {true, false}},
        {"created by someone else: appended to, with the block",
         nullptr,
         [&] { writeFile(path, "theirs"); },
         true,
         "theirs[block]report",
         {false, true}},
        {"replaced by another file: that file is appended to",
         "old",
         [&] {
             writeFile(other, "replacement");
             std::filesystem::rename(other, path);
         },
         true,
         "replacement[block]report",
         {true}},
        {"replaced by a read-only file: refused, left alone",
         "old",
         [&] {
             writeFile(other, "replacement");
             chmod(other.c_str(), 0444);
             std::filesystem::rename(other, path);
         },
         false,
         "replacement",
         {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own before state, whatever the last case left.
        std::filesystem::remove(path);
        if (c.before) writeFile(path, c.before);
        Composed composed;
        EXPECT_EQ(qelvan::files::appendAll(path, [&](bool e) { return composed(e, c.change); }),
                  c.written);
        EXPECT_EQ(readFile(path), c.after);
        EXPECT_EQ(composed.existed, c.existed);
        chmod(path.c_str(), 0644);
    }
}

TEST_F(AppendTest, FileReplacedByAFolderBetweenTheLookAndTheOpen) {
    const std::string path = file("r.txt");
    writeFile(path, "old");
    Composed composed;
    // The path turns into an empty folder after the look: the append fails and nothing is written
    // into the folder.
    EXPECT_FALSE(qelvan::files::appendAll(path, [&](bool e) {
        return composed(e, [&] {
            std::filesystem::remove(path);
            std::filesystem::create_directory(path);
        });
    }));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
}

// A pipe takes no report: opening one for writing waits for a reader, which would freeze
// the window. The alarm ends a test that waits.
TEST_F(AppendTest, APipeIsRefusedAtOnce) {
    const std::string pipe = file("pipe.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // SIGALRM ends the process by default, so a wait on the pipe fails the run within 20 seconds.
    // alarm(0) cancels the alarm once both checks are done.
    alarm(20);
    for (Discipline d : {Discipline::CreateOrAppend, Discipline::AlwaysAppend})
        EXPECT_FALSE(append(pipe, sampleReport(threeLineSeparator()), d));

    // The same when a pipe takes the file's place after the look.
    const std::string path = file("r.txt");
    writeFile(path, "old");
    Composed composed;
    // The pipe is renamed onto the path after appendAll looked at a regular file there.
    EXPECT_FALSE(qelvan::files::appendAll(
        path, [&](bool e) { return composed(e, [&] { std::filesystem::rename(pipe, path); }); }));
    alarm(0);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// Holds the file size limit low, so that a write stops part-way as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored first, so going over the limit makes the write fail with an error
        // instead of killing the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        // Only the soft limit is lowered. ok() is false if the system refuses.
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        // Restores the old limit, then the old handler, the reverse of the constructor's order.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

// The separator block alone is 38 bytes, so the existing 10-byte file cannot take it under the
// 16-byte limit. The new file's 32-byte body does not fit either.
TEST_F(AppendTest, WriteStoppedPartWayRestoresTheFile) {
    const std::string existing = file("old.txt");
    const std::string created = file("new.txt");
    writeFile(existing, "0123456789");
    bool toExisting = true;
    bool toNew = true;
    {
        // Room for a few bytes of the report beyond the existing ten.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        toExisting = append(existing, sampleReport(threeLineSeparator()), Discipline::AlwaysAppend);
        toNew = append(created, sampleReport(threeLineSeparator()), Discipline::CreateOrAppend);
    }
    // The limit is lifted at the end of the block, before these checks. The stopped append must
    // truncate the old file back to its ten bytes and delete the file it created.
    EXPECT_FALSE(toExisting);
    EXPECT_EQ(readFile(existing), "0123456789");
    EXPECT_FALSE(toNew);
    EXPECT_FALSE(std::filesystem::exists(created));
}

} // namespace

// zoned() puts a zone between items but not after the last. The empty item writes nothing, yet its
// zone still counts. Traced: 4 columns get 10 blanks, " 2.5 " reaches 19 columns and gets 9
// blanks, and the empty item leaves the line on the 28-column boundary, so a whole zone of 14
// follows.
TEST(StatementZoneTest, ZonedRowPutsAZoneBetweenItems) {
    checkStatements({
        {"text, number, empty value, text",
         [](Statement& s) {
             s.zoned({"流量", 2.5, std::monostate{}, "x"});
         },
         "\xc1\xf7\xc1\xbf" + blanks(10) + " 2.5 " + blanks(9) + blanks(14) + "x\r\n"},
        {"a single item has no zone", [](Statement& s) { s.zoned({"ab"}); }, "ab\r\n"},
    });
}

// The separator goes between every pair of items. The empty item adds nothing, so two commas meet;
// the number keeps its blanks.
TEST(StatementZoneTest, SeparatedRowJoinsItemsWithTheSeparator) {
    checkStatements({
        {"comma-separated values",
         [](Statement& s) {
             s.separated(",", {"Q", 2.5, std::monostate{}, "x"});
         },
         "Q, 2.5 ,,x\r\n"},
        {"one item, no separator", [](Statement& s) { s.separated(",", {"ab"}); }, "ab\r\n"},
    });
}
