// The levee-code scour calculations as data: what the three groups of Form19 read, show
// and report.
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "common/core/window_names.h"
#include "scour/core/levee_scour.h"
#include "scour/core/scour_quantities.h"

namespace qelvan::levee {

namespace {

using report::kept;

// The texts are kept as typed; each is read as a number where a step uses it.
Input typed(Quantity q, std::string_view example, std::string_view initial = {}) {
    // Same shape as scour::captured. The initial text defaults to empty, so of these inputs only n
    // starts filled, with 0.25.
    return {q, Reading::Captured, Keeping::Kept, initial, example};
}

// The depth after scour: the depth at the scour point plus the scour depth.
Value depthAfter(const report::Sources& s) {
    // The depth-after-scour cell is computed, not kept. If Hp is not held as text, the cell stays
    // empty.
    const auto* hp = std::get_if<std::string>(&s.kept()["Hp"]);
    if (!hp) return {};
    try {
        // H is held in single precision and is widened before the sum. For example, Hp "3" and H
        // 0.57 give "3.57".
        return formatFixed(readWhole(*hp) + double(std::get<float>(s.kept()["H"])), 2);
    } catch (const CalcFailure&) {
        // An Hp text that cannot be read leaves this one cell empty instead of failing the whole
        // report.
        return {};
    }
}

// α, m and d are declared once because both oblique groups read them with the same names and
// hints.
const Quantity alpha{"α", "α", "水流流向与岸坡交角", "°", "注释：水流流向与岸坡交角"};
const Quantity slope{"m", "m", "防护建筑物迎水面边坡系数", "", "注释：防护建筑物迎水面边坡系数"};
const Quantity grain{"d", "d", "坡脚处土壤计算粒径", "cm",
                     "注释：坡脚处土壤计算粒径（cm）。取大于15%（按重量计）的筛孔直径"};
// The basis text is shared by all three methods.
const char* const leveeCode = "《堤防工程设计规范》GB 50286 冲刷深度计算";

// This results section is shared by both oblique groups. η is not listed here; the floodplain
// group prints it among its inputs.
report::Section obliqueResults() {
    return {"计算成果:", {{{"局部冲刷流速（m/s）", kept("Vj")}, {"冲刷深度（m）", kept("H")}}}};
}

// The floodplain group passes -1 and the other two pass 2. Every group attaches the noScour hint
// to H.
Result scourDepth(int decimals) {
    return {{"H", "h_B", "局部冲刷深度", "m"}, decimals, {}, scour::noScour};
}

} // namespace

// With the examples Hp 3, Vcp 2, V允 1 and n 0.25, H = 3 (2^0.25 − 1) ≈ 0.5676, kept as 0.57, and
// the report's depth after scour reads 3.57.
const Method parallelFlow{
    .name = "水流平行于岸坡",
    .inputs =
        {
            typed({"Hp", "h_p", "冲刷处的水深", "m",
                   "注释：冲刷处的水深，以近似设计水位最大深度代替"},
                  "3"),
            typed({"Vcp", "V_{cp}", "平均流速", "m/s", "注释：平均流速"}, "2"),
            typed({"V允", "V_{允}", "河床面上允许不冲流速", "m/s", "注释：河床面上允许不冲流速"},
                  "1"),
            typed({"n", "n", "与防护岸坡在平面上的形状有关的系数", "",
                   "注释：与防护岸坡在平面上的形状有关，一般取值0.25"},
                  "0.25", "0.25"),
        },
    .formula = parallelGroup,
    .results = {scourDepth(2)},
    .report =
        report::Layout{
            {"堤防规范水流平行于岸坡产生冲刷计算"},
            {{"输入数据:",
              {{{"冲刷处水深（m）", kept("Hp")},
                {"平均流速（m/s）", kept("Vcp")},
                {"允许不冲流速（m/s）", kept("V允")},
                {"系数n", kept("n")}}}},
             {"计算成果:", {{{"冲刷后水深（m）", depthAfter}, {"冲刷深度（m）", kept("H")}}}}},
        },
    .formulaText = "h_B = h_p \\left[\\left(\\frac{V_{cp}}{V_{允}}\\right)^{n} − 1\\right]",
    .basis = leveeCode,
};

// The report always writes all seven input columns, also when appending.
const Method obliqueFloodplainBed{
    .name = "水流斜冲岸坡，滩地河床",
    .inputs =
        {
            typed(alpha, "30"),
            typed(slope, "2"),
            typed(grain, "0.01"),
            typed({"Q", "Q", "通过滩地部分的设计流量", "m3/s", "注释：通过滩地部分的设计流量"},
                  "100"),
            typed({"B", "B", "河滩宽度", "m", "注释：河滩宽度，从河槽边缘至坡脚的距离"}, "50"),
            typed({"H1", "H_1", "河滩水深", "m", "注释：河滩水深"}, "2"),
        },
    .formula = floodplainBedGroup,
    .results =
        {
            scourDepth(-1),
            {{"Vj", "V_j", "水流的局部冲刷流速", "m/s", "注释：水流的局部冲刷流速"}},
            {{"η", "η", "水流流速分配不均匀系数", "", "注释：水流流速分配不均匀系数"}},
        },
    .report =
        report::Layout{
            {"堤防规范水流斜冲岸坡产生冲刷计算，滩地河床"},
            {{"输入数据:",
              {{{"水流与岸坡交角（°）", kept("α")},
                {"岸坡边坡系数m", kept("m")},
                {"土壤粒径d（cm）", kept("d")},
                {"滩地设计流量（m3/s）", kept("Q")},
                {"河滩宽度B（m）", kept("B")},
                {"河滩水深H1（m）", kept("H1")},
                {"流速不均匀系数", kept("η")}}}},
             obliqueResults()},
        },
    .formulaText = "V_j = \\frac{Q}{B H_1} \\frac{2η}{1 + η}, "
                   "H = \\frac{23 \\tan\\frac{α}{2} V_j^{2}}{\\sqrt{1 + m^{2}} g} − 30 d",
    .basis = leveeCode,
};

// Wp is read in single precision by the whole-text rule. With the examples, Vj = 500 / (400 − 100)
// ≈ 1.667. Then 23 tan 22.5° · 1.667² / √5 / 9.8 ≈ 1.208, and subtracting 30 · 0.02 leaves H ≈
// 0.61.
const Method obliqueWithoutFloodplain{
    .name = "水流斜冲岸坡，无滩地河床",
    .inputs =
        {
            typed(alpha, "45"),
            typed(slope, "2"),
            typed(grain, "0.02"),
            typed({"Q", "Q", "设计流量", "m3/s", "注释：设计流量"}, "500"),
            typed({"W", "W", "原河道过水断面面积", "m2", "注释：原河道过水断面面积"}, "400"),
            {{"Wp", "W_p", "河道缩窄部分的断面面积", "m2", "注释：河道缩窄部分的断面面积"},
             Reading::WholeSingle,
             Keeping::Kept,
             {},
             "100"},
        },
    .formula = withoutFloodplainGroup,
    .results =
        {
            scourDepth(2),
            {{"Vj", "V_j", "水流的局部冲刷流速", "m/s", "注释：水流的局部冲刷流速"}},
        },
    .report =
        report::Layout{
            {"堤防规范水流斜冲岸坡产生冲刷计算，无滩地河床"},
            {{"输入数据:",
              {{{"水流与岸坡交角（°）", kept("α")},
                {"岸坡边坡系数m", kept("m")},
                {"土壤粒径d（cm）", kept("d")},
                {"设计流量（m3/s）", kept("Q")},
                {"原河道过水断面面积W（m2）", kept("W")},
                {"缩窄后河道断面面积Wp（m）", kept("Wp")}}}},
             obliqueResults()},
        },
    .formulaText = "V_j = \\frac{Q}{W − W_p}, "
                   "H = \\frac{23 \\tan\\frac{α}{2} V_j^{2}}{\\sqrt{1 + m^{2}} g} − 30 d",
    .basis = leveeCode,
};

// The groups are listed in window order over one workingValues, so the H written by one group is
// the H shown by the others.
const Calculator calculator{names::leveeScour,
                            workingValues,
                            {&parallelFlow, &obliqueFloodplainBed, &obliqueWithoutFloodplain},
                            {textReportFilter}};

} // namespace qelvan::levee
