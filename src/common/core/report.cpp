/*
 * Builds and writes text reports. A Statement collects pieces, each either text or a zone mark; a
 * Report holds statements and a separator block; compose fills a report from a Layout, a heading
 * row then a value row for each Row. encode converts pieces to GBK, pads zone marks to the next
 * multiple of 14 columns and ends lines with CRLF; append hands the encoded text to
 * files::appendAll. Sources are functions called only at compose time.
 */
#include "common/core/report.h"

#include "common/core/append_file.h"
#include "common/core/gbk.h"
#include "common/core/number_format.h"
#include "common/core/working_values.h"

namespace qelvan::report {

namespace {

// Zone width, in bytes of the encoded line.
constexpr std::size_t zoneWidth = 14;
constexpr const char* lineEnd = "\r\n";

// A number item: one blank before a number that does not start with "-", one after.
std::string numberItem(const std::string& digits) {
    if (!digits.empty() && digits.front() == '-') return digits + ' ';
    return ' ' + digits + ' ';
}

std::string encodeWith(GbkConverter& gbk, const Statement& s) {
    std::string line;
    for (const Statement::Piece& piece : s.pieces()) {
        if (piece.zone) {
            // The line so far fills line.size() columns; the next zone starts at the first
            // multiple of the zone width strictly beyond it.
            line.append(zoneWidth - line.size() % zoneWidth, ' ');
        } else {
            line += gbk.convert(piece.utf8);
        }
    }
    return line + lineEnd;
}

} // namespace

Statement& Statement::text(std::string_view utf8) {
    pieces_.push_back(Piece{false, std::string(utf8)});
    return *this;
}

Statement& Statement::number(double x) {
    pieces_.push_back(Piece{false, numberItem(formatDouble(x))});
    return *this;
}

Statement& Statement::number(float x) {
    pieces_.push_back(Piece{false, numberItem(formatSingle(x))});
    return *this;
}

Statement& Statement::value(const Value& v) {
    // A std::string is written as plain text, with no blanks added around it.
    if (const auto* s = std::get_if<std::string>(&v)) return text(*s);
    if (const auto* d = std::get_if<double>(&v)) return number(*d);
    if (const auto* f = std::get_if<float>(&v)) return number(*f);
    return *this; // nothing computed yet: nothing is written
}

Statement& Statement::zone() {
    pieces_.push_back(Piece{true, {}});
    return *this;
}

// Zone marks go only between items, never before the first one.
Statement& Statement::zoned(const std::vector<Value>& items) {
    bool first = true;
    for (const Value& v : items) {
        if (!first) zone();
        value(v);
        first = false;
    }
    return *this;
}

Statement& Statement::separated(std::string_view separator, const std::vector<Value>& items) {
    bool first = true;
    for (const Value& v : items) {
        if (!first) text(separator);
        value(v);
        first = false;
    }
    return *this;
}

Statement& Report::line() {
    return statements_.emplace_back();
}

std::vector<std::string> threeLineSeparator() {
    return {"        ", "……………………", "        "};
}

std::vector<std::string> twoLineSeparator() {
    return {"        ", "……………………"};
}

// Each Row gives two lines, headings then values; an item with no value source gets an empty
// Value, which writes nothing, so its zone stays blank.
Report compose(const Layout& layout, const Sources& sources,
               std::vector<std::string> separatorBlock) {
    Report r(std::move(separatorBlock));
    const auto row = [&](const std::vector<Value>& items) {
        if (layout.separation == Separation::Commas)
            r.line().separated(",", items);
        else
            r.line().zoned(items);
    };
    // The title goes on one line, its parts in zones, whatever the separation.
    if (!layout.title.empty()) r.line().zoned({layout.title.begin(), layout.title.end()});
    for (const Section& section : layout.sections) {
        r.line().text(section.label);
        for (const Row& items : section.rows) {
            std::vector<Value> headings, values;
            for (const Item& item : items) {
                headings.emplace_back(item.heading);
                values.push_back(item.value ? item.value(sources) : Value{});
            }
            row(headings);
            row(values);
        }
    }
    return r;
}

std::string encodeStatement(const Statement& s) {
    // A fresh converter for each statement; encode shares one over a whole report.
    GbkConverter gbk;
    return encodeWith(gbk, s);
}

std::string encode(const Report& r, bool withSeparator) {
    GbkConverter gbk; // one converter for the whole report
    std::string out;
    // The separator block is written only when asked for, each line converted and ended with CRLF.
    if (withSeparator)
        for (const std::string& l : r.separatorBlock())
            out += gbk.convert(l) + lineEnd;
    for (const Statement& s : r.statements())
        out += encodeWith(gbk, s);
    return out;
}

Source kept(std::string_view name) {
    // The name is copied into the closure, so the view passed in need not outlive the Source.
    return [key = std::string(name)](const Sources& s) { return s.kept()[key]; };
}

Source keptFixed(std::string_view name, int decimals) {
    return [key = std::string(name), decimals](const Sources& s) {
        // A kept value that is not a number gives an empty Value, which writes nothing.
        const std::optional<double> x = numberOf(s.kept()[key]);
        return x ? Value(formatFixed(*x, decimals)) : Value();
    };
}

Source fieldNow(std::string_view name) {
    return [key = std::string(name)](const Sources& s) { return Value(s.fieldText(key)); };
}

Source fixedText(std::string_view text) {
    return [t = std::string(text)](const Sources&) { return Value(t); };
}

bool append(const std::string& path, const Report& r, Discipline d) {
    // The separator block is written when the discipline is AlwaysAppend or when appendAll reports
    // that the file already existed.
    return files::appendAll(
        path, [&](bool existed) { return encode(r, d == Discipline::AlwaysAppend || existed); });
}

} // namespace qelvan::report
