#pragma once
// The lines of a script-mode script, Qt-free: which lines are performed, their verbs and
// their arguments. The script text is UTF-8; a line ends at LF, and a CR before the LF is
// dropped. Blank lines and lines whose first non-blank character is "#" are skipped; every
// other line is a verb, one blank, and its arguments, split at the line's first blank.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelvan::script {

enum class Verb {
    Set,
    Click,
    Choose,
    Focus,
    Hover,
    Tab,
    Key,
    Close,
    Print,
    Cell,
    Windows,
    File,
    Cancel,
    Grab,
    Groups,
    Detail,
    Answer,
    Project,
    Cautions,
    SetCell, // the project's verbs for tables: setcell ADDR ROW COL TEXT,
    Paste,   // paste ADDR TEXT (with \t, \n, \r and \\ written so),
    Select   // select ADDR FIRST [LAST]
};

// The verb written as `name`, or nothing for a word that is no verb.
std::optional<Verb> verbNamed(std::string_view name);

// One line to perform.
struct Line {
    int number = 0;           // counted from 1 over every line of the script
    std::string verbText;     // everything before the first blank
    std::optional<Verb> verb; // the verb it names, if any
    std::string args;         // everything after the first blank, as it stands
};

// The lines to perform, in order. Any byte sequence is accepted: bytes that are not UTF-8
// are kept as they are and count as no blank.
std::vector<Line> parse(std::string_view utf8);

// One line as read (its line end and a CR before it dropped) as a line to perform, or
// nothing when it is blank or a comment.
std::optional<Line> toPerform(std::string_view line, int number);

// A script read as a stream, one line at a time as it comes, so that a program feeding
// lines can wait for each answer, and an endless source is caught without being read
// whole.
inline constexpr std::size_t maxLineBytes = std::size_t(1) << 20;

class LineReader {
  public:
    explicit LineReader(std::FILE* in) : in_(in) {}

    struct Read {
        int number = 0;
        std::string text;     // without its line end
        bool tooLong = false; // maxLineBytes came without a line end: the rest is not read
    };
    // The next line, or nothing at the end of the input.
    std::optional<Read> next();

  private:
    std::FILE* in_;
    int number_ = 0;
};

// Splits "FIRST REST" at the first blank; REST keeps its inner and trailing blanks. Without
// a blank, REST is empty.
std::pair<std::string_view, std::string_view> splitFirst(std::string_view text);

// The text of `paste`: "\t", "\n" and "\r" stand for a tab, a line feed and a carriage
// return, "\\" for one backslash; nothing, when a backslash stands before anything else or
// at the end.
std::optional<std::string> unescapeText(std::string_view text);

// Whether the code point counts as a blank when a line is tested for being empty or a
// comment: the ASCII controls TAB, LF, VT, FF, CR, the blank, NEL, and the Unicode space,
// line and paragraph separators.
bool isBlank(char32_t c);

} // namespace qelvan::script
