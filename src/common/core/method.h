#pragma once
// A calculation as data: what one 计算 of a calculator reads, computes, shows and reports,
// declared once in its subsystem's core. Windows bind their widgets to it by the names it
// declares; the tests, the fuzz targets, script mode's `groups` and the junk sweep read the
// same declaration, and nothing else restates it.
//
// A calculator (one window's calculations) is a set of methods over one set of working
// values: a method's 计算 keeps into the values it names, and a report writes the values it
// names, whichever method kept them last.
#include "common/core/reading.h"
#include "common/core/report.h"
#include "common/core/working_values.h"

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

namespace qelvan {

class Calculation;

// A quantity of a calculation as the engineer meets it.
struct Quantity {
    std::string_view name; // its name in the formula and among the working values
    std::string_view symbol =
        {}; // as a sheet typesets it ("Q_c", "V_0'", "χ"); the name when empty
    std::string_view caption = {}; // what it is, in words
    std::string_view unit = {};    // as the window writes it (m3/s, m, mm, °); empty: none
    std::string_view hint = {};    // the hint line's note ("注释：…"); empty: none
    // The caption beside its field in a window laid out from the declaration (the scour
    // frames) or in a result line (the weir box); the name when empty.
    std::string_view label = {};

    std::string_view shownSymbol() const { return symbol.empty() ? name : symbol; }
    std::string_view shownLabel() const { return label.empty() ? name : label; }
};

enum class Keeping {
    Kept,  // kept among the working values as it is read
    Local, // given to this computation only
};

// What an input's text names besides itself: a section file, which a project keeps a copy of.
enum class Names {
    Nothing,
    SectionFile,          // points only
    SectionFileWithBanks, // points, then the bank offsets Xt and Xc
};

struct Input {
    Quantity quantity;
    Reading reading;
    Keeping keeping = Keeping::Kept;
    std::string_view initial = {};              // the field's text when the window opens
    std::string_view example = {};              // the field's text in the method's worked example
    std::vector<std::string_view> options = {}; // a choice: the options' captions, from 1
    Names names = Names::Nothing;

    std::string_view name() const { return quantity.name; }
};

struct Result {
    Quantity quantity;
    int decimals = -1; // a number shown with this many fixed decimals; -1: the ordinary conversion
    // A result that 计算 writes back into the input field of the same name (a coefficient
    // derived when none is typed): the inputs whose change makes it stale. The window
    // clears such a derived text when one of them changes, so that the next 计算 derives
    // it afresh, and leaves a text the engineer typed alone.
    std::vector<std::string_view> derivedFrom = {};
    // What a value below zero means, said beside the results when 计算 gives one (a scour
    // depth below zero: no scour at that velocity); empty: nothing to say.
    std::string_view belowZero = {};

    std::string_view name() const { return quantity.name; }
};

// A report that is not of the usual shape (a table of rows), after the separator block.
using Composer =
    std::function<report::Report(const report::Sources&, std::vector<std::string> separatorBlock)>;

struct Method {
    // The calculation's title, unique in its calculator: script mode's `groups`, the sheets
    // and the project files name it so.
    std::string_view name;
    std::vector<Input> inputs = {}; // read in this order before the formula runs
    std::function<void(Calculation&)> formula = {};
    std::vector<Result> results = {}; // shown in the fields bound to their names
    // The values the method defines on its way to the results (Manning's A, χ, R; the
    // coefficients of a scour formula), each a working value.
    std::vector<Quantity> intermediates = {};
    // Its report: none, the usual shape, or a report of its own.
    std::variant<std::monostate, report::Layout, Composer> report = {};
    std::string_view formulaText = {}; // the formula in the sheets' markup
    std::string_view basis = {}; // the design code and clause it follows, or 本程序方法 …

    const Input* input(std::string_view name) const;
    const Result* result(std::string_view name) const;
    bool hasReport() const { return !std::holds_alternative<std::monostate>(report); }
    // The report's statements, every value taken now. A method without a report is a
    // programming error (std::logic_error).
    report::Report compose(const report::Sources& sources,
                           std::vector<std::string> separatorBlock) const;
};

// How a calculator's reports reach their files.
struct ReportFiles {
    std::string_view filter; // the save dialog's filter, "文本文档(*.txt)|*.txt|…"
    report::Discipline discipline = report::Discipline::CreateOrAppend;
    std::vector<std::string> separatorBlock = report::threeLineSeparator();
};

inline constexpr std::string_view textReportFilter = "文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

// One window's calculations.
struct Calculator {
    std::string_view name; // the window's object name
    WorkingValues (*workingValues)();
    std::vector<const Method*> methods; // in the order the window declares them
    ReportFiles reports;

    const Method* method(std::string_view name) const;
};

} // namespace qelvan
