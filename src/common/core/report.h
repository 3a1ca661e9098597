#pragma once
// Report files: print statements of text, number and value items laid out in 14-column
// print zones, encoded in GBK (code page 936) with CR LF line ends, and appended to a file
// in one write.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qelvan::report {

// A stored working value: empty (nothing computed yet), text, or a number held in double
// or single precision. A value item prints text as text, a number as a number item, and
// nothing when empty.
using Value = std::variant<std::monostate, std::string, double, float>;

// A stored number as a value item: empty while nothing has been computed.
template <class T> Value valueOf(const std::optional<T>& x) {
    if (!x) return {};
    return *x;
}

// One line of a report. Items are joined unless zone() stands between them.
class Statement {
  public:
    Statement& text(std::string_view utf8); // written as it stands
    Statement& number(double x);            // " 25 " / "-1.5 " with 15 significant digits
    Statement& number(float x);             // the same with 7 significant digits
    Statement& value(const Value& v);       // by the value's kind; empty writes nothing
    Statement& zone();                      // next zone: pad to the next 14-column zone
    // The items one after another with next zone between them (the usual row of a
    // report: headings as text, stored values by their kind).
    Statement& zoned(std::initializer_list<Value> items);
    // The items joined, with the text `separator` between them (comma-separated rows).
    Statement& separated(std::string_view separator, std::initializer_list<Value> items);

    struct Piece {
        bool zone = false; // a next-zone separator
        std::string utf8;  // the item's text otherwise
    };
    const std::vector<Piece>& pieces() const { return pieces_; }

  private:
    std::vector<Piece> pieces_;
};

// A whole report: the separator block the window writes before a report appended to an
// existing file, and the report's own statements.
class Report {
  public:
    explicit Report(std::vector<std::string> separatorBlock)
        : separator_(std::move(separatorBlock)) {}
    Statement& line(); // appends a new statement and returns it

    const std::vector<std::string>& separatorBlock() const { return separator_; }
    const std::vector<Statement>& statements() const { return statements_; }

  private:
    std::vector<std::string> separator_;
    std::vector<Statement> statements_;
};

// The usual separator block: eight blanks, eight U+2026, eight blanks.
std::vector<std::string> threeLineSeparator();
// The natural-section windows' block: eight blanks, eight U+2026.
std::vector<std::string> twoLineSeparator();

// UTF-8 text to GBK bytes through iconv; a character without a GBK form becomes "?".
std::string toGbk(std::string_view utf8);

// The bytes of one statement, print zones counted in GBK bytes (a double-byte character
// takes two columns), ending in CR LF.
std::string encodeStatement(const Statement& s);

// The bytes of the whole report, with the separator block first when `withSeparator`.
std::string encode(const Report& r, bool withSeparator);

enum class Discipline {
    CreateOrAppend, // an existing file gets the separator block first; a new one does not
    AlwaysAppend,   // the separator block is always written first
};

// Composes the report in memory and appends it to `path` in one write, creating the file
// when missing. Existing bytes are never altered: when any step fails (the path is a
// folder, its folder is missing, the file is read-only, the device is full) the file is
// left exactly as it was (a file created by this call is removed again) and false is
// returned.
bool append(const std::string& path, const Report& r, Discipline d);

} // namespace qelvan::report
