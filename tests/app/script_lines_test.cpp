/*
 * Checks the script reader. `parse` splits a script's text into numbered lines, each a verb and
 * its arguments. `verbNamed` maps verb words, `unescapeText` decodes pasted text, `splitFirst`
 * cuts at the first blank, and `LineReader` reads a stream line by line. The LineReader tests
 * require that reading lines from a file and passing each to `toPerform` with a running number
 * gives the same verb and argument texts as `parse` on the whole text. They also require that a
 * line longer than `maxLineBytes` is reported as too long at the line where it passes the limit.
 */
#include "app/core/script_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvan::script {
namespace {

// A line as parse should give it. `number` counts every line of the text from 1, skipped blank and
// comment lines included; `verb` is nullopt where `verbText` is no known verb.
struct Expected {
    int number;
    std::string verbText;
    std::optional<Verb> verb;
    std::string args;
};

void expectLines(const std::string& text, const std::vector<Expected>& want) {
    const std::vector<Line> got = parse(text);
    // The sizes are asserted first so that `got[k]` stays in range; each field is then compared
    // with the line's index for the failure message.
    ASSERT_EQ(got.size(), want.size()) << text;
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].number, want[k].number) << text << " line " << k;
        EXPECT_EQ(got[k].verbText, want[k].verbText) << text << " line " << k;
        EXPECT_EQ(got[k].verb, want[k].verb) << text << " line " << k;
        EXPECT_EQ(got[k].args, want[k].args) << text << " line " << k;
    }
}

// Example: "# note\n\n  # indented note\nclick Form1.Command3\n" keeps one line, numbered 4
// because the three before it are counted. The verb is whatever precedes the first U+0020, so a
// leading space leaves it empty. Only one CR before the line end is dropped, so "print x\r\r\n"
// keeps "x\r".
TEST(ScriptLines, SkipsBlankAndCommentLinesAndCountsEveryLine) {
    const struct {
        const char* name;
        std::string text;
        std::vector<Expected> lines;
    } cases[] = {
        {"empty script", "", {}},
        {"only line ends", "\n\r\n\n", {}},
        {"one line without a line end", "windows", {{1, "windows", Verb::Windows, ""}}},
        {"comment and blank lines count",
         "# note\n\n  # indented note\nclick Form1.Command3\n",
         {{4, "click", Verb::Click, "Form1.Command3"}}},
        {"CR LF line ends",
         "set Form4.Text1 10\r\nprint Form4.Text7\r\n",
         {{1, "set", Verb::Set, "Form4.Text1 10"}, {2, "print", Verb::Print, "Form4.Text7"}}},
        {"inner and trailing blanks of the arguments kept",
         "set Form4.Text1  1 000  ",
         {{1, "set", Verb::Set, "Form4.Text1  1 000  "}}},
        {"an empty text after the address",
         "set Form4.Text1 ",
         {{1, "set", Verb::Set, "Form4.Text1 "}}},
        {"a leading blank makes the verb empty",
         " click Form1.Command3",
         {{1, "", std::nullopt, "click Form1.Command3"}}},
        {"a tab is no separator",
         "click\tForm1.Command3",
         {{1, "click\tForm1.Command3", std::nullopt, ""}}},
        {"verbs are written in lower case",
         "Click Form1.Command3",
         {{1, "Click", std::nullopt, "Form1.Command3"}}},
        {"only the last CR is dropped", "print x\r\r\n", {{1, "print", Verb::Print, "x\r"}}},
        {"ideographic space and no-break space are blanks",
         "\xe3\x80\x80\xc2\xa0\n\xe3\x80\x80# comment\nwindows",
         {{3, "windows", Verb::Windows, ""}}},
        {"bytes that are not UTF-8 are kept and are no blank",
         "\xff\nset A.B \xe6\xb0",
         {{1, "\xff", std::nullopt, ""}, {2, "set", Verb::Set, "A.B \xe6\xb0"}}},
        {"a NUL is no blank", std::string("\0", 1), {{1, std::string("\0", 1), std::nullopt, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectLines(c.text, c.lines);
    }
}

TEST(ScriptLines, EveryVerbOfTheContractIsKnown) {
    const std::pair<const char*, Verb> verbs[] = {
        {"set", Verb::Set},       {"click", Verb::Click},     {"choose", Verb::Choose},
        {"focus", Verb::Focus},   {"hover", Verb::Hover},     {"tab", Verb::Tab},
        {"key", Verb::Key},       {"close", Verb::Close},     {"print", Verb::Print},
        {"cell", Verb::Cell},     {"windows", Verb::Windows}, {"file", Verb::File},
        {"cancel", Verb::Cancel}, {"grab", Verb::Grab},
    };
    for (const auto& [name, verb] : verbs)
        EXPECT_EQ(verbNamed(name), verb) << name;
    // Verbs match only exactly: prefixes, longer words, upper case, a trailing blank and unknown
    // words give nullopt.
    for (const char* junk : {"", "sets", "se", "SET", "print ", "end"})
        EXPECT_EQ(verbNamed(junk), std::nullopt) << junk;
}

TEST(ScriptLines, TheProjectsOwnVerbsAreKnown) {
    EXPECT_EQ(verbNamed("groups"), Verb::Groups);
    EXPECT_EQ(verbNamed("answer"), Verb::Answer);
    expectLines("file a.png\nanswer 是\nclick jyl.SavePicture",
                {{1, "file", Verb::File, "a.png"},
                 {2, "answer", Verb::Answer, "是"},
                 {3, "click", Verb::Click, "jyl.SavePicture"}});
}

TEST(ScriptLines, TheTableVerbsAreKnown) {
    // The paste arguments keep their backslash escapes as written; parse does not decode them.
    expectLines("setcell dmbj.Points 0 1 104.5\npaste dmbj.Points 0\\t104\\n20\\t102\nselect "
                "dmbj.Points 2 4",
                {{1, "setcell", Verb::SetCell, "dmbj.Points 0 1 104.5"},
                 {2, "paste", Verb::Paste, "dmbj.Points 0\\t104\\n20\\t102"},
                 {3, "select", Verb::Select, "dmbj.Points 2 4"}});
}

TEST(ScriptLines, PastedTextWithItsEscapes) {
    const struct {
        const char* written;
        std::optional<std::string> text;
    } cases[] = {
        {"起点距\\t高程\\r\\n0\\t104", "起点距\t高程\r\n0\t104"},
        {"0，104\\n20　102.5", "0，104\n20　102.5"},
        {"C:\\\\河道\\\\1.txt", "C:\\河道\\1.txt"},
        {"", ""},
        {"no escapes at all", "no escapes at all"},
        {"\\", std::nullopt},
        {"0\\x41", std::nullopt},
        {"tab\\T", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unescapeText(c.written), c.text) << c.written;
}

// The cut is at the first blank, which belongs to neither part. Blanks after it stay in `rest`,
// and a leading blank leaves `first` empty.
TEST(ScriptLines, SplitFirstAtTheFirstBlank) {
    const struct {
        const char* text;
        const char* first;
        const char* rest;
    } cases[] = {
        {"", "", ""},
        {"Form4.Text1", "Form4.Text1", ""},
        {"Form4.Text1 ", "Form4.Text1", ""},
        {"Form4.Text1 1 2 ", "Form4.Text1", "1 2 "},
        {" x", "", "x"},
    };
    for (const auto& c : cases) {
        const auto [first, rest] = splitFirst(c.text);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

} // namespace
} // namespace qelvan::script

namespace qelvan::script {
namespace {

// The lines a reader gives for `bytes`, with "!" for a line too long.
std::vector<std::string> readLines(const std::string& bytes) {
    // fmemopen reads the string's bytes in place. Its signature takes a non-const buffer, and the
    // "rb" mode only reads it.
    std::FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    LineReader reader(in);
    std::vector<std::string> out;
    // The loop stops at a too-long line, so "!" can only be the last entry.
    while (const auto line = reader.next()) {
        out.push_back(line->tooLong ? "!" : line->text);
        if (line->tooLong) break;
    }
    std::fclose(in);
    return out;
}

TEST(LineReader, GivesTheLinesAsParseSeesThem) {
    const std::string cases[] = {"", "a", "a\n", "a\r\nb", "\n\n# c\r\nx y \n", "a\rb\n"};
    for (const std::string& text : cases) {
        std::vector<std::string> performed;
        int number = 0;
        // Lines are numbered from 1 as they are read and passed to toPerform. Whatever both
        // readers do with a lone CR inside "a\rb", they must agree.
        for (const std::string& l : readLines(text))
            if (auto line = toPerform(l, ++number))
                performed.push_back(line->verbText + "|" + line->args);
        std::vector<std::string> parsed;
        for (const Line& line : parse(text))
            parsed.push_back(line.verbText + "|" + line.args);
        EXPECT_EQ(performed, parsed) << text;
    }
}

TEST(LineReader, ALineLongerThanTheLimitIsCaughtWhereItPassesIt) {
    // A line of exactly maxLineBytes is read whole. One more byte makes the reader report "!"
    // after "first", and "next" is never read.
    const std::string exact(maxLineBytes, 'x');
    EXPECT_EQ(readLines(exact + "\nnext\n"), (std::vector<std::string>{exact, "next"}));
    EXPECT_EQ(readLines("first\n" + exact + "y\nnext\n"), (std::vector<std::string>{"first", "!"}));
}

} // namespace
} // namespace qelvan::script
