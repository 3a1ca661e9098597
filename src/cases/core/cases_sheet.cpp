#include "cases/core/cases_sheet.h"

#include "cases/core/case_file.h"
#include "common/core/formula_markup.h"

#include <algorithm>
#include <string_view>

namespace qelvan::cases {

namespace {

// A line of the table holds about this many half-width characters at the sheet's size (a
// text width of 166 mm, digits of 2.3 mm); a cell's padding and rules take about this
// many more.
constexpr double lineColumns = 70;
constexpr double cellPadding = 2;

// The columns the longest word of `text` takes: a run of half-width characters between
// blanks, or one wide (CJK) character, after which a line may break, two columns.
std::size_t longestWord(std::string_view text) {
    std::size_t longest = 0, word = 0;
    for (std::size_t k = 0; k < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (c == ' ' || c == '\n' || c == '\r') {
            word = 0;
        } else if (length >= 3) {
            word = 0;
            longest = std::max<std::size_t>(longest, 2);
        } else {
            longest = std::max(longest, ++word);
        }
        k += length;
    }
    return longest;
}

void appendCases(std::vector<sheet::Block>& blocks, const Method& method, const std::string& title,
                 const std::vector<std::vector<std::string>>& rows) {
    blocks.push_back(sheet::Heading{1, title});
    if (!method.basis.empty())
        blocks.push_back(sheet::Paragraph{"计算依据：" + std::string(method.basis)});
    const std::vector<math::Row> formula = math::equations(math::parse(method.formulaText));
    if (!formula.empty()) {
        blocks.push_back(sheet::Heading{2, "计算公式"});
        for (const math::Row& e : formula)
            blocks.emplace_back(std::in_place_type<sheet::Formula>, sheet::Formula{e});
    }
    blocks.push_back(sheet::Heading{2, "各工况计算结果"});
    sheet::Table t{tableHeadings(method), {}, {}};
    const int columns = int(t.head.size());
    // Each column as wide as its longest number or word where the line has room for them all
    // (a number broken across lines misleads), the room left to the message column, or to
    // every column when no case has a message; where it has not, in proportion to them.
    std::vector<double> need(std::size_t(columns), 0);
    for (int k = 0; k < columns; ++k) {
        std::size_t longest = std::max<std::size_t>(2, longestWord(t.head[std::size_t(k)]));
        for (const auto& row : rows)
            if (k + 1 < columns && std::size_t(k) < row.size())
                longest = std::max(longest, longestWord(row[std::size_t(k)]));
        need[std::size_t(k)] = double(longest) + cellPadding;
    }
    bool messages = false;
    for (const auto& row : rows)
        messages = messages || (!row.empty() && !row.back().empty());
    if (messages) need.back() = std::max(need.back(), 12 + cellPadding);
    double total = 0;
    for (const double n : need)
        total += n;
    if (total < lineColumns) {
        if (messages)
            need.back() += lineColumns - total;
        else
            for (double& n : need)
                n *= lineColumns / total;
        total = lineColumns;
    }
    int given = 0;
    for (int k = 0; k < columns; ++k) {
        t.widths.push_back(k + 1 < columns ? int(100 * need[std::size_t(k)] / total) : 100 - given);
        given += t.widths.back();
    }
    for (const auto& row : rows) {
        std::vector<sheet::Cell> cells;
        for (int k = 0; k < columns; ++k)
            cells.push_back({k < int(row.size()) ? row[std::size_t(k)] : std::string()});
        t.rows.push_back(std::move(cells));
    }
    blocks.push_back(std::move(t));
    blocks.push_back(sheet::Paragraph{
        "每一工况按窗口中“计算”的同一方法计算；数值为计算所得的文字，与窗口显示一致。",
        sheet::Paragraph::Style::Small});
}

} // namespace

sheet::Document casesSheet(const Method& method, const std::string& calculator,
                           const std::vector<std::vector<std::string>>& rows,
                           const sheet::Header& header) {
    const std::string title = (calculator.empty() || calculator == method.name
                                   ? std::string(method.name)
                                   : calculator + " — " + std::string(method.name)) +
                              "（多工况）";
    sheet::Document d{"计算书 — " + title, {}};
    sheet::appendHeader(d.blocks, header);
    appendCases(d.blocks, method, title, rows);
    return d;
}

} // namespace qelvan::cases
