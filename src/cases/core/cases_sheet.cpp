#include "cases/core/cases_sheet.h"

#include "cases/core/case_file.h"
#include "common/core/formula_markup.h"

namespace qelvan::cases {

namespace {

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
    // The name and the message take more room than a number, the message only when a case
    // has one.
    bool messages = false;
    for (const auto& row : rows)
        messages = messages || (!row.empty() && !row.back().empty());
    std::vector<int> weights(std::size_t(columns), 3);
    weights.front() = 3;
    weights.back() = messages ? 5 : 3;
    int total = 0;
    for (const int w : weights)
        total += w;
    int given = 0;
    for (int k = 0; k < columns; ++k) {
        t.widths.push_back(k + 1 < columns ? 100 * weights[std::size_t(k)] / total : 100 - given);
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
