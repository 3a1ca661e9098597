/*
 * Turns a method's table of cases into headings and rows and back. readCaseFile parses the text
 * with readCsv, maps each heading cell to the case-name column or to one of the method's inputs
 * through inputOfHeading, then spreads each later record into a Case whose texts follow the
 * method's input order. inputHeadings and tableHeadings build heading rows from the column lists,
 * and tableRow lays a computed case out under tableHeadings, so a written table and a read one
 * share their headings.
 */
#include "cases/core/case_file.h"

#include "cases/core/csv_text.h"
#include "common/core/trimmed.h"

#include <optional>

namespace qelvan::cases {

namespace {

// Joins items with the enumeration comma 、: {"Q (m3/s)", "n"} gives "Q (m3/s)、n", and an empty
// list gives an empty string.
std::string list(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : "、") + s;
    return out;
}

} // namespace

std::vector<std::string> inputHeadings(const Method& method) {
    std::vector<std::string> out{std::string(nameHeading)};
    for (const Column& c : inputColumns(method))
        out.push_back(heading(c));
    return out;
}

std::vector<std::string> tableHeadings(const Method& method) {
    std::vector<std::string> out = inputHeadings(method);
    for (const Column& c : outputColumns(method))
        out.push_back(heading(c));
    out.emplace_back(messageHeading);
    return out;
}

// Cells in the order of tableHeadings; the row lines up with it only when texts has one entry per
// input and outputs one per output column.
std::vector<std::string> tableRow(const Case& c, const CaseOutcome& outcome) {
    std::vector<std::string> out{c.name};
    out.insert(out.end(), c.texts.begin(), c.texts.end());
    out.insert(out.end(), outcome.outputs.begin(), outcome.outputs.end());
    out.push_back(outcome.message);
    return out;
}

CaseFile readCaseFile(const Method& method, std::string_view bytes) {
    CaseFile out;
    CsvText csv = readCsv(bytes);
    if (!csv.error.empty()) {
        out.error = csv.error;
        return out;
    }
    if (csv.records.empty()) {
        out.error = "文件中没有表头行";
        return out;
    }
    // Which input each column gives; the name column is -1, and a column of nothing but
    // blanks under a blank heading is left out.
    const CsvRecord& head = csv.records.front();
    // of[k] stays empty under a blank heading, so that column's cells are dropped; given marks
    // each input already claimed, to catch a repeated heading.
    std::vector<std::optional<int>> of(head.cells.size());
    std::vector<bool> given(method.inputs.size(), false);
    bool named = false;
    for (std::size_t k = 0; k < head.cells.size(); ++k) {
        const std::string h = trimmed(head.cells[k], " \t");
        if (h.empty()) continue;
        if (h == nameHeading || h == "名称") {
            // A second name column only records the error; the scan goes on, and the error is
            // returned after the loop unless a later heading error replaces it.
            if (named) out.error = "“" + h + "”列出现了两次";
            named = true;
            of[k] = -1;
            continue;
        }
        const HeadingMatch match = inputOfHeading(method, h);
        if (!match.error.empty()) {
            out.error = "第 " + std::to_string(head.line) + " 行：" + match.error;
            return out;
        }
        if (!match.input) {
            out.error = "第 " + std::to_string(head.line) + " 行：不认识的列“" + h +
                        "”；可用的列：" + list(inputHeadings(method));
            return out;
        }
        const int index = int(match.input - method.inputs.data());
        if (given[std::size_t(index)]) {
            out.error = "第 " + std::to_string(head.line) + " 行：“" + h + "”列出现了两次";
            return out;
        }
        given[std::size_t(index)] = true;
        of[k] = index;
    }
    if (!out.error.empty()) return out;
    // Every input needs a column, while the name column may be absent, which leaves every case
    // name empty.
    std::vector<std::string> missing;
    for (std::size_t k = 0; k < method.inputs.size(); ++k)
        if (!given[k]) missing.push_back(heading(inputColumns(method)[k]));
    if (!missing.empty()) {
        out.error = "第 " + std::to_string(head.line) + " 行：缺少列 " + list(missing);
        return out;
    }
    out.cases.reserve(csv.records.size() - 1);
    out.lines.reserve(csv.records.size() - 1);
    // Record 0 is the heading; each later record becomes one case, even a malformed one, so cases
    // and lines stay parallel.
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        CsvRecord& rec = csv.records[r];
        Case c{{}, std::vector<std::string>(method.inputs.size())};
        // Cells past the headings are ignored and a short row leaves its remaining texts empty; in
        // both cases the error below keeps the case from computing.
        for (std::size_t k = 0; k < rec.cells.size() && k < of.size(); ++k) {
            if (!of[k]) continue;
            if (*of[k] < 0)
                c.name = std::move(rec.cells[k]);
            else
                c.texts[std::size_t(*of[k])] = std::move(rec.cells[k]);
        }
        if (rec.cells.size() != head.cells.size())
            c.error = "这一行有 " + std::to_string(rec.cells.size()) + " 项，表头有 " +
                      std::to_string(head.cells.size()) + " 列";
        out.cases.push_back(std::move(c));
        out.lines.push_back(rec.line);
    }
    return out;
}

} // namespace qelvan::cases
