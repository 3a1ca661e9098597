/*
 * Builds the column layout of a method's case table: its inputs first, then its results, then
 * intermediates that are not also results. It writes each heading as label plus unit, adding a
 * note when a result has an input's name. It maps a typed or pasted heading back to an input by
 * label, name or caption, checking any unit given. Local helpers trim blanks and split a trailing
 * parenthesised unit.
 */
#include "cases/core/case_columns.h"

namespace qelvan::cases {

namespace {

std::string trimmed(std::string_view s) {
    // ASCII blanks and the ideographic space U+3000
    for (;;) {
        const std::size_t before = s.size();
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        while (!s.empty() &&
               (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
            s.remove_suffix(1);
        if (s.starts_with("\u3000")) s.remove_prefix(3);
        if (s.ends_with("\u3000")) s.remove_suffix(3);
        if (s.size() == before) return std::string(s);
    }
}

// "Q (m3/s)" → "Q" and "m3/s"; a heading without a unit has none.
std::pair<std::string, std::optional<std::string>> splitUnit(std::string_view text) {
    const std::string t = trimmed(text);
    for (const auto& [open, close] :
         {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
        // Both ASCII and full-width parentheses are tried, using each bracket's byte size: "Q
        // (m3/s)" ends with ")", rfind finds "(" at 2, giving "Q" and "m3/s".
        if (!std::string_view(t).ends_with(close)) continue;
        const std::size_t at = t.rfind(open);
        if (at == std::string::npos) continue;
        return {trimmed(std::string_view(t).substr(0, at)),
                trimmed(std::string_view(t).substr(at + open.size(),
                                                   t.size() - close.size() - at - open.size()))};
    }
    return {t, std::nullopt};
}

std::string withUnit(std::string_view symbol, std::string_view unit) {
    std::string out(symbol);
    if (!unit.empty()) out += " (" + std::string(unit) + ")";
    return out;
}

} // namespace

// A method gets a case table only if it has results or intermediates to fill the output columns.
bool offersCases(const Method& method) {
    return !method.results.empty() || !method.intermediates.empty();
}

std::vector<Column> inputColumns(const Method& method) {
    std::vector<Column> out;
    for (const Input& in : method.inputs)
        out.push_back({Column::Kind::Input, &in.quantity, &in});
    return out;
}

std::vector<Column> outputColumns(const Method& method) {
    std::vector<Column> out;
    for (const Result& r : method.results)
        out.push_back(
            {Column::Kind::Result, &r.quantity, nullptr, &r, method.input(r.name()) != nullptr});
    // an intermediate value that is also a result shows in the result's column
    for (const Quantity& q : method.intermediates)
        if (!method.result(q.name)) out.push_back({Column::Kind::Intermediate, &q});
    return out;
}

std::string heading(const Column& column) {
    const Quantity& q = *column.quantity;
    // the value the run took for an input it may derive (A from Bd and Hd)
    const std::string_view note = column.sharesInput ? "（采用值）" : "";
    return withUnit(std::string(q.shownLabel()) + std::string(note), q.unit);
}

std::string choiceNote(const Input& input) {
    std::string out;
    for (std::size_t k = 0; k < input.options.size(); ++k)
        out += (k ? "、" : "") + std::to_string(k + 1) + " " + std::string(input.options[k]);
    return out;
}

HeadingMatch inputOfHeading(const Method& method, std::string_view text) {
    const auto [symbol, unit] = splitUnit(text);
    for (const Input& in : method.inputs) {
        const Quantity& q = in.quantity;
        if (symbol != q.shownLabel() && symbol != q.name && symbol != q.caption &&
            symbol != std::string(q.caption) + " " + std::string(q.shownLabel()))
            continue;
        // A heading with no unit matches on its symbol alone; a wrong unit ends the search with a
        // message rather than trying later inputs.
        if (unit && *unit != q.unit)
            return {nullptr, "列“" + std::string(text) + "”的单位应为" +
                                 (q.unit.empty() ? std::string("空（无单位）")
                                                 : "“" + std::string(q.unit) + "”")};
        return {&in, {}};
    }
    // No input matched: an empty match with no message.
    return {};
}

} // namespace qelvan::cases
