#pragma once
// Report files: print statements of text, number and value items laid out in 14-column
// print zones, encoded in GBK (code page 936) with CR LF line ends, and appended to a file
// in one write.
#include "common/core/value.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qelvan {
class WorkingValues;
}

namespace qelvan::report {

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
    Statement& zoned(const std::vector<Value>& items);
    // The items joined, with the text `separator` between them (comma-separated rows).
    Statement& separated(std::string_view separator, const std::vector<Value>& items);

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

// What a report reads when it is written: the window's working values, and the texts its
// fields show now, by the name of the input or result bound to the field.
class Sources {
  public:
    virtual ~Sources() = default;
    virtual const WorkingValues& kept() const = 0;
    // The text of the field bound to `name`; a name bound to no field is a programming
    // error (std::logic_error). A choice reads as the number of the chosen option.
    virtual std::string fieldText(std::string_view name) const = 0;
    // What the last successful computation handed over besides texts (rating rows …),
    // empty when there is none.
    virtual const std::any& output() const = 0;
};
using Source = std::function<Value(const Sources&)>; // taken when the report is written

// The usual shape of a calculator's report: a title line, then sections, each a label
// line ("输入数据:", "系数:", "计算成果:" …) followed, per row, by a line of headings and a
// line of values. Each value stands beside its heading, so that a missing value cannot
// shift the columns.
struct Item {
    std::string heading;
    Source value;
};
using Row = std::vector<Item>;
struct Section {
    std::string label;
    std::vector<Row> rows;
};
enum class Separation {
    Zones,  // next zone between the items of a line
    Commas, // the items of a line joined by ","
};
struct Layout {
    std::vector<std::string> title; // the title line's items, next zone between; none: no line
    std::vector<Section> sections;
    Separation separation = Separation::Zones;
};

// The report's statements from its layout, every value taken now from `sources`.
Report compose(const Layout& layout, const Sources& sources,
               std::vector<std::string> separatorBlock);

// Report values: a working value as the last computation that stored it left it; a kept
// number in a fixed-decimal pattern (a text item, empty while nothing is computed); the
// text of a field when the report is written; a fixed text.
Source kept(std::string_view name);
Source keptFixed(std::string_view name, int decimals);
Source fieldNow(std::string_view name);
Source fixedText(std::string_view text);

// The bytes of one statement, print zones counted in GBK bytes (a double-byte character
// takes two columns), ending in CR LF.
std::string encodeStatement(const Statement& s);

// The bytes of the whole report, with the separator block first when `withSeparator`.
std::string encode(const Report& r, bool withSeparator);

enum class Discipline {
    CreateOrAppend, // an existing file gets the separator block first; a new one does not
    AlwaysAppend,   // the separator block is always written first
};

// Composes the report's bytes and appends them to `path` in one write, creating the file
// when missing; all or nothing (files::appendAll). Returns false when the file was left
// as it was because it could not be written.
bool append(const std::string& path, const Report& r, Discipline d);

} // namespace qelvan::report
