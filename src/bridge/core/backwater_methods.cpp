// The backwater calculations as data: what the two pages of Form2 read, show and report.
#include "bridge/core/backwater.h"
#include "common/core/number_format.h"
#include "common/core/window_names.h"

#include <stdexcept>

namespace qelvan::backwater {

namespace {

using report::fixedText;
using report::kept;
using report::keptFixed;

// The flow is printed as its ordinary text, without the blanks of a number item.
Value flowText(const report::Sources& s) {
    // Reads the kept Q. When Q is absent or not a number, the cell stays empty.
    const auto q = numberOf(s.kept()["Q"]);
    return q ? Value(formatDouble(*q)) : Value();
}

// Every input built here is read with Reading::Leading and kept as a working value, which is what
// the report's kept(...) items read back.
Input number(Quantity q, std::string_view initial, std::string_view example) {
    return {q, Reading::Leading, Keeping::Kept, initial, example};
}

// Caption and pattern pairs separated by |, for CSV, text and all files.
const char* const reportFilter = "数据文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

} // namespace

// Transport-code method. With its values 525, 105, 96, 14, 0.0006 and the example dense soil: V0 =
// 5, η = 0.05, VM ≈ 6.16, Z = 0.650 and L ≈ 2167 m. 土质选项 is local and never kept, so the report
// shows the soil's name 土质, which codeMethod keeps.
const Method transportCode{
    .name = "交通规范公式法",
    .id = "backwater-transport-code",
    .inputs =
        {
            number({"Q", "Q", "流量", "m3/s", "注释:洪水流量"}, "525", "525"),
            number({"A0", "A_0", "天然过流面积", "m2", "注释:桥址处天然断面，洪水过流面积"}, "105",
                   "105"),
            number({"Aq", "A_q", "桥下过流面积", "m2", "注释:建桥后，桥下洪水过流面积"}, "96",
                   "96"),
            number({"θ", "θ", "河流与桥梁法向交角", "°", "注释:河流与桥梁的法向交角，单位“°”"},
                   "14", "14"),
            number({"i", "i", "河道纵坡", "", "注释:河道纵坡，用小数表示"}, "0.0006", "0.0006"),
            {{"土质选项", "", "河床土质"},
             Reading::Choice,
             Keeping::Local,
             {},
             "3",
             {"松软土", "中等土", "密实土"}},
        },
    .formula = codeMethod,
    .results = {{{"结果", {}, "计算系数η、壅水高度Z和壅水长度L"}}},
    .intermediates =
        {
            {"V0", "\\bar{V}_0", "断面平均流速", "m/s"},
            {"P", "P", "冲刷系数"},
            {"VM", "\\bar{V}_M", "桥下平均流速", "m/s"},
            {"η", "η", "壅水系数"},
            {"Z", "ΔZ", "壅水高度", "m"},
            {"L", "L", "壅水长度", "m"},
        },
    .report =
        report::Layout{
            {"交通规范公式法,", "……"},
            {{"输入数据:",
              {{{"流量（m3/s）", flowText},
                {"天然过流面积（m2）", kept("A0")},
                {"桥下过流面积（m2）", kept("Aq")},
                {"河流与桥梁法向交角（°）", kept("θ")},
                {"河道纵坡", kept("i")},
                {"土质", kept("土质")}}}},
             {"过程参数:",
              {{{"断面平均流速（m/s）", keptFixed("V0", 2)},
                {"冲刷系数P", keptFixed("P", 2)},
                {"桥下平均流速（m/s）", keptFixed("VM", 2)},
                {"系数η", keptFixed("η", 2)}}}},
             {"计算成果:", {{{"壅水高度（m）", kept("Z")}, {"壅水长度（m）", keptFixed("L", 0)}}}}},
            report::Separation::Commas,
        },
    .formulaText =
        "ΔZ = η \\left(\\bar{V}_M^{2} − \\bar{V}_0^{2}\\right), \\bar{V}_0 = \\frac{Q}{A_0}, "
        "L = \\frac{2 ΔZ}{i}",
    .basis = "交通规范壅水公式：η 按阻水流量比取值，桥下平均流速按河床土质计（本程序方法）",
};

// Velocity-head method. Its fields start blank, and only the examples carry values. The report
// prints α as the fixed text 1.1, reads the kept L as it is because headMethod already rounded it
// to whole metres, and formats Δhn to three decimals.
const Method velocityHead{
    .name = "流速水头差法",
    .id = "backwater-velocity-head",
    .inputs =
        {
            number({"Q", "Q", "流量", "m3/s", "注释:洪水流量"}, "", "500"),
            number({"hs", "h_s", "桥墩下游正常水深", "m", "注释:桥墩下游正常水深"}, "", "4"),
            number({"B", "B", "天然水面宽", "m", "注释:无桥墩时的水面宽度"}, "", "50"),
            number({"Σb", "Σb", "过水桥孔净宽", "m", "注释:天然水面宽减去阻水桥墩厚"}, "", "40"),
            number({"ε", "ε", "收缩系数", "", "注释:过水断面收缩系数，一般取0.85～0.95"}, "",
                   "0.9"),
            number({"i", "i", "河道纵坡", "", "注释:河道纵坡，用小数表示"}, "", "0.0005"),
        },
    .formula = headMethod,
    .results = {{{"结果", {}, "壅水高度和壅水长度"}}},
    .intermediates =
        {
            {"Vs′", "V_s'", "有效过水断面平均流速", "m/s"},
            {"V1", "V_1", "断面平均流速", "m/s"},
            {"Δhn", "Δh", "壅水高度", "m"},
            {"L", "L", "壅水长度", "m"},
        },
    .report =
        report::Layout{
            {"流速水头差法,", "……"},
            {{"输入数据:",
              {{{"流量（m3/s）", flowText},
                {"正常水深（m）", kept("hs")},
                {"天然水面宽（m）", kept("B")},
                {"过水桥孔净宽（m）", kept("Σb")},
                {"河道纵坡", kept("i")}}}},
             {"参数选取:",
              {{{"断面平均流速（m/s）", keptFixed("V1", 2)},
                {"有效过水断面平均流速", keptFixed("Vs′", 2)},
                {"动能修正系数α", fixedText("1.1")},
                {"收缩系数ε", keptFixed("ε", 2)}}}},
             {"计算成果:",
              {{{"壅水高度（m）", keptFixed("Δhn", 3)}, {"壅水长度（m）", kept("L")}}}}},
            report::Separation::Commas,
        },
    .formulaText = "Δh = \\frac{α}{2g} \\left(V_s'^{2} − V_1^{2}\\right), α = 1.1, "
                   "V_s' = \\frac{Q}{ε h_s Σb}, V_1 = \\frac{Q}{B (h_s + Δh)}, L = \\frac{2 Δh}{i}",
    .basis = "流速水头差法，Δh 迭代求解（本程序方法）",
};

// One calculator over both methods. The report uses the CSV/text filter and appends each time, and
// workingValues gives both pages the same Q, i and L.
const Calculator calculator{names::backwater,
                            workingValues,
                            {&transportCode, &velocityHead},
                            {reportFilter, report::Discipline::AlwaysAppend},
                            "壅水计算"};

namespace {

// Linear search by name. A missing name throws logic_error, which only a mismatch between the
// lists below and a method's intermediates can cause.
const Quantity& intermediate(const Method& method, std::string_view name) {
    for (const Quantity& q : method.intermediates)
        if (q.name == name) return q;
    throw std::logic_error("no intermediate " + std::string(name) + " in " +
                           std::string(method.name));
}

// Labels a line with the symbol name, as the transport-code result lines do (η, Z, L).
LineUnit byName(const Method& method, std::string_view name) {
    const Quantity& q = intermediate(method, name);
    return {q.name, q.unit};
}

// Labels a line with the caption in words, as the velocity-head result lines do.
LineUnit byCaption(const Method& method, std::string_view name) {
    const Quantity& q = intermediate(method, name);
    return {q.caption, q.unit};
}

} // namespace

// Methods are matched by address, so only these two objects are accepted.
std::vector<LineUnit> resultLineUnits(const Method& method) {
    // The lines as codeMethod and headMethod write them: 计算系数η=, 壅水高度Z=, 壅水长度L=;
    // 壅水高度=, 壅水长度=.
    if (&method == &transportCode)
        return {byName(method, "η"), byName(method, "Z"), byName(method, "L")};
    // The captions of Δhn and L are 壅水高度 and 壅水长度, the same words the velocity-head result lines
    // start with.
    if (&method == &velocityHead) return {byCaption(method, "Δhn"), byCaption(method, "L")};
    throw std::logic_error("no result lines for " + std::string(method.name));
}

} // namespace qelvan::backwater
