#include "common/core/sheet_substitution.h"

#include "common/core/unit_text.h"

#include <algorithm>

namespace qelvan::sheet {

namespace {

using math::Node;
using math::Row;
using Kind = Node::Kind;

// A symbol markup of one node; nothing for a text that is not one symbol (a file name).
std::optional<Node> symbolNode(const Quantity& q) {
    if (q.symbol.empty()) return std::nullopt;
    const Row r = math::parse(q.symbol);
    if (r.size() != 1) return std::nullopt;
    const Kind k = r.front().kind;
    if (k != Kind::Symbol && k != Kind::Scripts && k != Kind::Bar) return std::nullopt;
    return r.front();
}

bool looksNumeric(const std::string& v) {
    return !v.empty() && v.find_first_not_of("0123456789.-+eE") == std::string::npos &&
           v.find_first_of("0123456789") != std::string::npos;
}

// The part of `at`'s superscript beyond the symbol's own (a power of the value), when `at`
// is the symbol.
std::optional<Row> matches(const Node& at, const Node& symbol) {
    if (at == symbol) return Row{};
    if (at.kind != Kind::Scripts) return std::nullopt;
    const Row base = symbol.kind == Kind::Scripts ? symbol.parts[0] : Row{symbol};
    const Row sub = symbol.kind == Kind::Scripts ? symbol.parts[1] : Row{};
    const Row sup = symbol.kind == Kind::Scripts ? symbol.parts[2] : Row{};
    if (at.parts[0] != base || at.parts[1] != sub) return std::nullopt;
    const Row& power = at.parts[2];
    if (power.size() < sup.size() || !std::equal(sup.begin(), sup.end(), power.begin()))
        return std::nullopt;
    Row rest(power.begin() + std::ptrdiff_t(sup.size()), power.end());
    // A prime belongs to the symbol: v_0' is not v_0.
    if (!rest.empty() && rest.front().kind == Kind::Operator && rest.front().text == "′")
        return std::nullopt;
    return rest;
}

Node valueNode(const std::string& value) {
    return math::leaf(looksNumeric(value) ? Kind::Number : Kind::Words, value);
}

bool isOperand(const Node& n) {
    return n.kind != Kind::Operator && n.kind != Kind::Words;
}

struct Replaced {
    Node node;
    bool hasValue = false; // a value stands in it
};

Row substitute(const Row& row, const std::vector<Known>& known, bool& any);

Replaced replace(const Node& n, const std::vector<Known>& known, bool first) {
    for (const Known& k : known) {
        const std::optional<Row> power = matches(n, k.symbol);
        if (!power) continue;
        Node value = valueNode(k.value);
        // A negative value in brackets where it follows or is raised to a power.
        if ((!first || !power->empty()) && k.value.starts_with('-'))
            value = Node{Kind::Fence, "(", ")", {Row{value}}};
        if (power->empty()) return {value, true};
        return {Node{Kind::Scripts, {}, {}, {Row{value}, Row{}, *power}}, true};
    }
    // A symbol's own parts (the h of h_{mc}, the d under a bar, a subscript) are not values;
    // a power is (the n of (…)^n).
    if (n.parts.empty() || n.kind == Kind::Bar) return {n, false};
    const bool symbolBase = n.kind == Kind::Scripts && n.parts[0].size() == 1 &&
                            (n.parts[0][0].kind == Kind::Symbol || n.parts[0][0].kind == Kind::Bar);
    Node out = n;
    bool any = false;
    for (std::size_t p = 0; p < out.parts.size(); ++p) {
        const bool own = n.kind == Kind::Scripts && (p == 1 || (p == 0 && symbolBase));
        if (!own) out.parts[p] = substitute(n.parts[p], known, any);
    }
    return {out, any};
}

// Where two factors meet and a value stands in either, the product is written out.
bool opensFactor(const Node& n) {
    return isOperand(n) || (n.kind == Kind::Operator && n.text == "(");
}
bool closesFactor(const Node& n) {
    return (isOperand(n) && n.kind != Kind::Function) ||
           (n.kind == Kind::Operator && n.text == ")");
}

Row substitute(const Row& row, const std::vector<Known>& known, bool& any) {
    Row out;
    bool lastValue = false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const Replaced r = replace(row[k], known, k == 0);
        if (!out.empty() && closesFactor(out.back()) && opensFactor(r.node) &&
            (lastValue || r.hasValue))
            out.push_back(math::leaf(Kind::Operator, "×"));
        out.push_back(r.node);
        lastValue = r.hasValue;
        any = any || r.hasValue;
    }
    return out;
}

// A condition or a note anywhere in it: the equation holds only in part.
bool isRelation(const Node& n) {
    static const std::vector<std::string> relations{"<", ">", "≤", "≥"};
    if (n.kind == Kind::Words) return true;
    if (n.kind == Kind::Operator)
        return std::find(relations.begin(), relations.end(), n.text) != relations.end();
    for (const Row& part : n.parts)
        if (std::any_of(part.begin(), part.end(), isRelation)) return true;
    return false;
}

} // namespace

std::vector<Known> knownValues(const Method& method, const RunRecord& record) {
    std::vector<Known> out;
    const auto add = [&](const Quantity& q, const std::string& value, bool given) {
        const std::optional<Node> symbol = symbolNode(q);
        if (!symbol || value.empty()) return;
        for (const Known& k : out)
            if (k.symbol == *symbol) return; // an input and a result of one name: as read
        out.push_back({*symbol, value, shownUnit(q.unit), given});
    };
    for (const Input& in : method.inputs)
        if (in.reading != Reading::Choice && !record.derived(in.name()))
            add(in.quantity, record.valueRead(in), true);
    for (const Result& r : method.results)
        if (const std::optional<std::string> shown = record.shownText(r.name()))
            add(r.quantity, *shown, false);
    for (const Quantity& q : method.intermediates)
        if (const auto v = record.intermediates.find(q.name); v != record.intermediates.end())
            add(q, v->second, false);
    return out;
}

Row substituted(const Row& equation, const std::vector<Known>& known) {
    const auto equals = std::find_if(equation.begin(), equation.end(), [](const Node& n) {
        return n.kind == Kind::Operator && n.text == "=";
    });
    if (equals == equation.end()) {
        bool any = false;
        return substitute(equation, known, any);
    }
    Row out(equation.begin(), equals + 1);
    bool any = false;
    const Row right = substitute(Row(equals + 1, equation.end()), known, any);
    out.insert(out.end(), right.begin(), right.end());
    // The value the equation gives, after it, where its left side is one computed quantity
    // and its right side no condition or note.
    if (out.size() - right.size() != 2 || std::any_of(right.begin(), right.end(), isRelation))
        return out;
    for (const Known& k : known) {
        if (k.given || !(equation.front() == k.symbol)) continue;
        if (right.size() == 1 && right.front() == valueNode(k.value)) break;
        out.push_back(math::leaf(Kind::Operator, "="));
        out.push_back(valueNode(k.value));
        if (!k.unit.empty()) out.push_back(math::leaf(Kind::Words, " " + k.unit));
        break;
    }
    return out;
}

} // namespace qelvan::sheet
