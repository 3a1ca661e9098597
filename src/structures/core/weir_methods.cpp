// The five stage-discharge formulas of ylzhF as data: one method per formula, its inputs in
// the order of the window's six field rows. Each input is read by the whole-text rule as the
// formula reaches it, and the result box repeats it as typed (a single-precision row as it
// was rounded), then gives the discharge.
#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/window_names.h"
#include "structures/core/weir.h"

#include <stdexcept>

namespace qelvan::weir {

namespace {

// One input of a formula: the quantity it names, whether it is read and shown in single precision,
// and the example value its method offers.
struct Row {
    Quantity quantity;   // its label is the result line's ("m=", "Ho=")
    bool single = false; // read in single precision
    std::string_view example = {};
};

struct FormulaRows {
    Formula formula;
    std::string_view name; // as the window's list names it
    std::string_view id;   // Method::id
    std::vector<Row> rows;
    std::string_view formulaText;
};

const Quantity m{"m", "m", "流量系数m"};
const Quantity n{"n", "n", "堰闸孔数n"};
const Quantity b{"b", "b", "单孔净宽b或b'", "m", {}, "b"};
const Quantity h0{"H0", "H_0", "堰闸上游全水头Ho", "m", {}, "Ho"};
const Quantity drowned{"δs", "σ_s", "淹没系数δs"};

// Built once, on first call. The k-th method of methods() is made from the k-th entry here, and
// resultLineUnits relies on that same index to find a method's rows.
const std::vector<FormulaRows>& formulas() {
    static const std::vector<FormulaRows> all{
        {Formula::General,
         "一般堰流公式",
         "weir-general",
         {{m, false, "0.385"}, {n, false, "1"}, {b, false, "10"}, {h0, false, "2"}},
         "Q = m n b \\sqrt{2g} H_0^{1.5}"},
        {Formula::BroadCrested,
         "宽顶堰公式",
         "weir-broad-crested",
         {{m, false, "0.385"},
          {n, false, "1"},
          {b, false, "10"},
          {h0, false, "2"},
          {drowned, false, "0.9"},
          {{"ε1", "ε_1", "侧收缩系数ε1"}, true, "0.95"}},
         "Q = σ_s ε_1 m n b \\sqrt{2g} H_0^{1.5}"},
        {Formula::SilllessBroadCrested,
         "无坎宽顶堰公式",
         "weir-sillless",
         {{{"m'", "m'", "含侧收缩影响的流量系数m'"}, false, "0.36"},
          {n, false, "1"},
          {b, false, "10"},
          {h0, false, "2"},
          {drowned, false, "0.9"}},
         "Q = σ_s m' n b \\sqrt{2g} H_0^{1.5}"},
        {Formula::PressureCulvert,
         "有压涵洞流量公式",
         "culvert-pressure",
         {{{"φ0", "φ_0", "流量系数φo", {}, {}, "φo"}, false, "0.8"},
          {{"ω", "ω", "过水断面面积ω", "m2"}, false, "4"},
          {{"H0", "H_0", "堰闸上游全水头Ho", "m", {}, "Ho"}, false, "3"},
          {{"I", "I", "涵洞纵坡I"}, false, "0.01"},
          {{"L", "L", "涵洞长度L", "m"}, false, "50"},
          {{"h0", "h_0", "下游水深ho", "m", {}, "ho"}, true, "1.1"}},
         "Q = φ_0 ω \\sqrt{2g (H_0 + I L − h_0)}"},
        {Formula::SluiceGate,
         "宽顶堰型平板闸门公式",
         "sluice-gate",
         {{b, false, "5"},
          {{"e", "e", "闸孔开度e", "m"}, false, "1"},
          {h0, false, "3"},
          {{"H", "H", "闸前水深H", "m"}, true, "3"}},
         "Q = μ b e \\sqrt{2g H_0}, μ = 0.60 − 0.176 \\frac{e}{H}"},
    };
    return all;
}

// The formula's computation: each row read where it stands, the box's lines, the discharge.
void discharge(Calculation& c, const FormulaRows& f) {
    // Rows the formula does not use stay zero, and rawDischarge reads only the rows its formula
    // lists.
    Inputs in{};
    std::string box;
    for (std::size_t k = 0; k < f.rows.size(); ++k) {
        const Quantity& q = f.rows[k].quantity;
        // The field's text as typed, which the box repeats unless the row is single precision.
        std::string shown = std::get<std::string>(c.value(q.name));
        // A single-precision row is read as a float, and the formula and the box line both use
        // that rounded value, so the box shows exactly what Q was computed from.
        if (f.rows[k].single) {
            const float single = c.single(q.name);
            in[k] = single;
            shown = formatSingle(single);
        } else {
            in[k] = c.number(q.name);
        }
        // One line per row, each ended by CR LF, in row order; resultLineUnits lists the units in
        // the same order.
        box += std::string(q.shownLabel()) + "=" + shown + "\r\n";
    }
    // compute throws CalcFailure when the arithmetic fails, and then c.show is never reached, so
    // the box is not written for this calculation.
    const Discharge d = compute(f.formula, in);
    // Only the sluice gate adds μ, labelled "u" with three decimals, between the input lines and
    // Q; resultLineUnits inserts a unit-less line at the same place.
    if (f.formula == Formula::SluiceGate) box += "u=" + formatFixed(d.mu, 3) + "\r\n";
    c.show("结果", box + std::string(shownDischarge.shownLabel()) + "=" + formatSingle(d.q));
}

// The formula lambda holds a reference to f, an entry of formulas()' static table, which has
// static storage duration.
Method method(const FormulaRows& f) {
    Method out{
        .name = f.name,
        .id = f.id,
        .formula = [&f](Calculation& c) { discharge(c, f); },
        .results = {{{"结果", {}, "各参数与流量Q"}}},
        .formulaText = f.formulaText,
        .basis = "堰流、闸孔出流及有压涵洞流量公式（2g = 19.6133）",
    };
    // Each row becomes an input captured from its field and kept locally, with the row's example,
    // in row order, which is the order of the window's field rows.
    for (const Row& r : f.rows)
        out.inputs.push_back({r.quantity, Reading::Captured, Keeping::Local, {}, r.example});
    return out;
}

// One method per entry of formulas(), in the same order.
std::vector<Method> makeMethods() {
    std::vector<Method> all;
    for (const FormulaRows& f : formulas())
        all.push_back(method(f));
    return all;
}

// The calculator's working values are empty, since no method keeps anything.
WorkingValues none() {
    return {};
}

} // namespace

// Built once, so the methods keep fixed addresses; resultLineUnits and the window compare Method
// pointers against these elements.
const std::vector<Method>& methods() {
    static const std::vector<Method> all = makeMethods();
    return all;
}

namespace {

// The calculator receives the methods as pointers into the static vector, in list order.
std::vector<const Method*> formulaMethods() {
    std::vector<const Method*> all;
    for (const Method& m : methods())
        all.push_back(&m);
    return all;
}

} // namespace

const Calculator calculator{
    names::weir, none, formulaMethods(), {textReportFilter}, "堰闸水位流量关系"};

const Quantity shownDischarge{"Q", "Q", "流量", "m3/s"};

// The method is matched by address, not by name, so only an element of methods() itself is found;
// a copy of one ends in the logic_error below.
std::vector<LineUnit> resultLineUnits(const Method& formula) {
    const std::vector<Method>& all = methods();
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (&all[k] != &formula) continue;
        // The lines as discharge() writes them.
        std::vector<LineUnit> lines;
        // Labels and units come from the same rows discharge() writes, so the legend's lines line
        // up with the box's lines.
        for (const Row& r : formulas()[k].rows)
            lines.push_back({r.quantity.shownLabel(), r.quantity.unit});
        if (formulas()[k].formula == Formula::SluiceGate) lines.push_back({"u", {}});
        lines.push_back({shownDischarge.shownLabel(), shownDischarge.unit});
        return lines;
    }
    throw std::logic_error("not a formula of ylzhF: " + std::string(formula.name));
}

} // namespace qelvan::weir
