#pragma once
// The columns of a table of cases of one declared method: a case name, the method's inputs
// in its order, one column per result and per intermediate value, and a message. Headings
// are the symbols as the window's captions write them, with the unit in parentheses; the
// same headings head an input file of `qelvan batch` and every table the program writes.
#include "common/core/method.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::cases {

inline constexpr std::string_view nameHeading = "工况";
inline constexpr std::string_view messageHeading = "说明";

struct Column {
    enum class Kind { Input, Result, Intermediate };
    Kind kind;
    const Quantity* quantity;
    const Input* input = nullptr;   // Kind::Input
    const Result* result = nullptr; // Kind::Result
    bool sharesInput = false;       // a result shown in its input's field
};

// Whether a table of cases has anything to give for the method: a result or an intermediate
// value (a rating table's rows are a table already).
bool offersCases(const Method& method);

std::vector<Column> inputColumns(const Method& method);
// The results in their declared order, then the intermediate values that are no result.
std::vector<Column> outputColumns(const Method& method);

// "Q (m3/s)", "n"; a result that shares its input's name is "A（采用值）".
std::string heading(const Column& column);
// The options of a choice as a heading's note: "1 松软土、2 中等土、3 密实土".
std::string choiceNote(const Input& input);

// The input a heading names: its symbol as written by heading(), its name or its caption,
// followed or not by its unit in ASCII or full-width parentheses. A unit that is not the
// input's is an error, said in `error`.
struct HeadingMatch {
    const Input* input = nullptr;
    std::string error;
};
HeadingMatch inputOfHeading(const Method& method, std::string_view heading);

} // namespace qelvan::cases
