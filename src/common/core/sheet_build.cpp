/*
 * Turns run records into sheet blocks. appendCalculation emits, in order: a title, the basis, the
 * formula equations, the parameter table, the substituted equations, intermediates, results,
 * cautions and whatever the output callback draws. calculationSheet puts the project header first.
 * projectSheet adds a title, header and contents, then each calculation on its own page. Every
 * number is a text taken from the record; nothing is recomputed.
 */
#include "common/core/sheet_build.h"

#include "common/core/project_file.h"
#include "common/core/sheet_substitution.h"
#include "common/core/unit_text.h"

namespace qelvan::sheet {

namespace {

Cell symbolCell(const Quantity& q) {
    // A quantity without a symbol shows a dash; otherwise the symbol text travels with its parsed
    // form so a writer can typeset it.
    if (q.symbol.empty()) return {"—"};
    return {std::string(q.symbol), math::parse(q.symbol)};
}

std::string text(std::string_view s) {
    return std::string(s);
}

// The basis as words: the powers of its formulas in brackets ("R^{2/3}" as "R^(2/3)").
std::string basisText(std::string_view basis) {
    std::string out;
    int raised = 0;
    for (std::size_t k = 0; k < basis.size(); ++k) {
        // "R^{2/3}" becomes "R^(2/3)": "^{" opens a bracket and ++k steps over the brace. A '}'
        // closes a bracket only while one is open; any other '}' is copied.
        if (basis.substr(k).starts_with("^{")) {
            out += "^(";
            ++raised;
            ++k;
        } else if (basis[k] == '}' && raised > 0) {
            out += ")";
            --raised;
        } else {
            out += basis[k];
        }
    }
    return out;
}

std::string note(const Input& in, const RunRecord& r) {
    // A derived input is noted with its sources joined by 、, e.g. "由 Bd、Hd 推求"; this note wins
    // over the partial-reading note.
    if (r.derived(in.name())) {
        std::string from;
        for (std::string_view s : r.method->result(in.name())->derivedFrom)
            from += (from.empty() ? "" : "、") + text(s);
        return "由 " + from + " 推求";
    }
    if (const auto p = r.partlyRead.find(in.name()); p != r.partlyRead.end())
        return "只读取了开头的数字";
    return {};
}

Table parameters(const RunRecord& r) {
    // Six columns whose width shares add up to 100.
    Table t{{"符号", "含义", "输入值", "采用值", "单位", "说明"}, {}, {10, 30, 17, 15, 10, 18}};
    for (const Input& in : r.method->inputs) {
        const auto typed = r.typed.find(in.name());
        std::string asTyped = typed == r.typed.end() ? std::string() : typed->second;
        // A choice shows its option's caption in both value columns instead of the number typed;
        // other inputs show the text exactly as typed, untrimmed, beside the value read.
        if (in.reading == Reading::Choice) asTyped = r.valueRead(in);
        t.rows.push_back({symbolCell(in.quantity),
                          {text(in.quantity.caption)},
                          {asTyped},
                          {r.valueRead(in)},
                          {shownUnit(in.quantity.unit)},
                          {note(in, r)}});
    }
    return t;
}

std::vector<Cell> valueRow(const Quantity& q, const std::string& value) {
    return {symbolCell(q), {text(q.caption)}, {value}, {shownUnit(q.unit)}};
}

bool isResult(const Method& m, std::string_view name) {
    return m.result(name) != nullptr;
}

// Splits on LF and drops every CR, so CRLF and LF both work. A blank last line is dropped but
// blank lines inside are kept: "a\r\nb\n" gives a, b; an empty box gives nothing.
std::vector<std::string> lines(const std::string& box) {
    std::vector<std::string> out;
    std::string line;
    for (const char c : box) {
        if (c == '\r') continue;
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

void appendHeader(std::vector<Block>& blocks, const Header& h) {
    const auto value = [&](std::string_view key) {
        const auto it = h.project.find(std::string(key));
        return Cell{it == h.project.end() ? std::string() : it->second};
    };
    Table t{{}, {}, {16, 34, 16, 34}};
    // Keys are placed two per row, and the k + 1 bound keeps a row from reading past the end, so a
    // last unpaired key is not shown. A key with no project entry gets an empty cell.
    for (std::size_t k = 0; k + 1 < std::size(project::dataKeys); k += 2)
        t.rows.push_back({{text(project::dataKeys[k])},
                          value(project::dataKeys[k]),
                          {text(project::dataKeys[k + 1])},
                          value(project::dataKeys[k + 1])});
    blocks.push_back(std::move(t));
    blocks.push_back(Paragraph{"计算程序：" + h.program, Paragraph::Style::Small});
}

std::string title(const RunRecord& r) {
    // The caption is added only when it names something other than the method.
    if (r.calculator.empty() || r.calculator == r.method->name) return text(r.method->name);
    return r.calculator + " — " + text(r.method->name);
}

} // namespace

void appendCalculation(std::vector<Block>& blocks, const RunRecord& r,
                       const OutputBlocks& outputs) {
    const Method& m = *r.method;
    blocks.push_back(Heading{1, title(r)});
    if (!m.basis.empty()) blocks.push_back(Paragraph{"计算依据：" + basisText(m.basis)});

    // The formula text is parsed once; the same equations serve the formula and substitution
    // sections, and both sections are left out when there are none.
    const std::vector<math::Row> formula = math::equations(math::parse(m.formulaText));
    if (!formula.empty()) {
        blocks.push_back(Heading{2, "计算公式"});
        for (const math::Row& e : formula)
            blocks.push_back(Formula{e});
    }

    blocks.push_back(Heading{2, "计算参数"});
    blocks.push_back(parameters(r));

    if (!formula.empty()) {
        blocks.push_back(Heading{2, "代入计算"});
        const std::vector<Known> known = knownValues(m, r);
        for (const math::Row& e : formula)
            blocks.push_back(Formula{substituted(e, known)});
    }

    Table middle{{"符号", "含义", "数值", "单位"}, {}, {14, 46, 26, 14}};
    // Only intermediates the run recorded, and not ones that are also results, since those appear
    // in the results table.
    for (const Quantity& q : m.intermediates)
        if (const auto v = r.intermediates.find(q.name);
            v != r.intermediates.end() && !isResult(m, q.name))
            middle.rows.push_back(valueRow(q, v->second));
    if (!middle.rows.empty()) {
        blocks.push_back(Heading{2, "中间值"});
        blocks.push_back(std::move(middle));
    }

    blocks.push_back(Heading{2, "计算结果"});
    // The heading is written even when no result was shown; the table only when it has rows.
    Table results{{"符号", "含义", "数值", "单位"}, {}, {14, 46, 26, 14}};
    std::vector<std::string> boxed;
    for (const Result& res : m.results) {
        const std::optional<std::string> shown = r.shownText(res.name());
        if (!shown) continue;
        // A result with no symbol is a text box: its lines become paragraphs after the table, in
        // result order.
        if (res.quantity.symbol.empty()) {
            for (std::string& line : lines(*shown))
                boxed.push_back(std::move(line));
        } else {
            results.rows.push_back(valueRow(res.quantity, *shown));
        }
    }
    if (!results.rows.empty()) blocks.push_back(std::move(results));
    for (std::string& line : boxed)
        blocks.push_back(Paragraph{std::move(line)});

    if (!r.cautions.empty()) {
        blocks.push_back(Heading{2, "注意"});
        for (const std::string& c : r.cautions)
            blocks.push_back(Paragraph{c, Paragraph::Style::Caution});
    }
    // An empty outputs function adds nothing.
    if (outputs)
        for (Block& b : outputs(r.output))
            blocks.push_back(std::move(b));
}

Document calculationSheet(const RunRecord& record, const Header& header,
                          const OutputBlocks& outputs) {
    Document d{"计算书 — " + title(record), {}};
    appendHeader(d.blocks, header);
    appendCalculation(d.blocks, record, outputs);
    return d;
}

Document projectSheet(const std::vector<const RunRecord*>& records, const Header& header,
                      const OutputBlocks& outputs) {
    const auto name = header.project.find("工程名称");
    const std::string project =
        name == header.project.end() || name->second.empty() ? std::string() : name->second;
    // A missing or empty 工程名称 gives the plain title 计算书.
    Document d{project.empty() ? "计算书" : project + " 计算书", {}};
    d.blocks.push_back(Heading{0, d.title});
    appendHeader(d.blocks, header);
    d.blocks.push_back(PageBreak{});
    d.blocks.push_back(Heading{2, "目录"});
    // A placeholder only; each writer fills it from the level-1 headings that follow.
    d.blocks.push_back(Contents{});
    d.blocks.push_back(PageBreak{});
    for (const RunRecord* r : records) {
        appendCalculation(d.blocks, *r, outputs);
        // A page break between calculations, none after the last.
        if (r != records.back()) d.blocks.push_back(PageBreak{});
    }
    return d;
}

} // namespace qelvan::sheet
