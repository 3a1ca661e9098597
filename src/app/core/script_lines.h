#pragma once
// The lines of a script-mode script, Qt-free: which lines are performed, their verbs and
// their arguments. The script text is UTF-8; a line ends at LF, and a CR before the LF is
// dropped. Blank lines and lines whose first non-blank character is "#" are skipped; every
// other line is a verb, one blank, and its arguments, split at the line's first blank.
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
    Answer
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

// Splits "FIRST REST" at the first blank; REST keeps its inner and trailing blanks. Without
// a blank, REST is empty.
std::pair<std::string_view, std::string_view> splitFirst(std::string_view text);

// Whether the code point counts as a blank when a line is tested for being empty or a
// comment: the ASCII controls TAB, LF, VT, FF, CR, the blank, NEL, and the Unicode space,
// line and paragraph separators.
bool isBlank(char32_t c);

} // namespace qelvan::script
