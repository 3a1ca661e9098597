// The wave run-up on a levee slope as data: what 浪高 reads, shows and reports.
#include "bridge/core/wave_runup.h"
#include "common/core/failure.h"
#include "common/core/number_read.h"
#include "common/core/window_names.h"

namespace qelvan::wave_runup {

namespace {

using report::fieldNow;
using report::kept;

// Every input built here is local, not kept, so the report reads them from the fields with
// fieldNow.
Input local(Quantity q, std::string_view initial, std::string_view example) {
    return {q, Reading::Leading, Keeping::Local, initial, example};
}

// Only the exact text "1" counts as allowed; any other text reports 否.
Value overtoppingAllowed(const report::Sources& s) {
    return s.fieldText("越浪") == "1" ? "是" : "否";
}

// The run-up field read back as a number in single precision; nothing when it holds none.
Value runupShown(const report::Sources& s) {
    // The shown Rp text is read back and made single precision. A text that readWhole rejects with
    // CalcFailure leaves the cell empty.
    try {
        return toSingle(readWhole(s.fieldText("Rp")));
    } catch (const CalcFailure&) {
        return {};
    }
}

} // namespace

// With the example inputs β 0, V 20, d 5, F 5000, m 3 and K△ 0.8, the slope lies in 1.5 to 5, so
// Rp uses the square-root form. Kv, Kp and R0 are the only kept values the report reads.
const Method runup{
    .name = "波浪爬高",
    .id = "wave-runup",
    .inputs =
        {
            local({"β", "β", "风向与堤轴线法线的夹角", "°", "注释：风向与垂直于堤轴线的法线的夹角"},
                  "0", "0"),
            local({"V", "V", "风速", "m/s", "注释：风速"}, "", "20"),
            local({"d", "d", "平均水深", "m", "注释：水域的平均水深"}, "", "5"),
            local({"F", "F", "风区长度", "m", "注释：风区长度"}, "", "5000"),
            local({"m", "m", "斜坡坡率", "", "注释：提防斜坡破率"}, "", "3"),
            local({"K△", "K_Δ", "斜坡糙率及渗透性系数", "", "注释：斜坡糙率及渗透性系数K△"}, "0.8",
                  "0.8"),
            {{"越浪", "", "堤防允许越浪", "", "注释：提防允许越浪则选中对勾，否则为不允许越浪计算"},
             Reading::Choice,
             Keeping::Local,
             {},
             "0",
             {"允许越浪"}},
        },
    .formula = runupGroup,
    .results =
        {
            {{"明细", {}, "风壅水面高度、波浪爬高及所用系数"}},
            {{"L", "L", "堤前波浪的波长", "m", "注释：堤前波浪的波长"}},
            {{"e", "e", "计算点的风壅水面高度", "m", "注释：计算点的风壅水面高度"}},
            {{"Rp", "R_p", "计算频率的波浪爬高", "m", "注释：计算频率的波浪爬高"}},
        },
    .intermediates =
        {
            {"Kv", "K_V", "经验系数（按风速与水深）"},
            {"Kp", "K_p", "爬高累积频率换算系数"},
            {"R0", "R_0", "无风情况下光滑不透水护面的爬高"},
        },
    .report =
        report::Layout{
            {},
            {{"输入数据:",
              {{{"风速（m/s）", fieldNow("V")},
                {"平均水深（m）", fieldNow("d")},
                {"风区长度（m）", fieldNow("F")},
                {"风向与堤法向交角（m）", fieldNow("β")},
                {"边坡", fieldNow("m")},
                {"KΔ", fieldNow("K△")},
                {"堤防是否允许越浪", overtoppingAllowed}}}},
             {"参数选取:", {{{"Kv", kept("Kv")}, {"Kp", kept("Kp")}, {"R0", kept("R0")}}}},
             {"计算成果:",
              {{{"波长", fieldNow("L")},
                {"风壅高（m）", fieldNow("e")},
                {"波浪爬高（m）", runupShown}}}}},
        },
    .carriesOver = true,
    .formulaText = "R_p = \\frac{K_Δ K_V K_p}{\\sqrt{1 + m^{2}}} \\sqrt{\\bar{H} L} (1.5 ≤ m ≤ 5), "
                   "R_p = K_Δ K_V K_p R_0 \\bar{H} (m ≤ 1.25), "
                   "e = \\frac{K V^{2} F}{2 g d} \\cos β",
    .basis = "《堤防工程设计规范》GB 50286 附录 C 波浪爬高与风壅水面高度；1.25 < m < 1.5 "
             "时按两式之间插值",
};

// A single method with the text report filter; workingValues supplies Kv, Kp and R0.
const Calculator calculator{
    names::waveRunup, workingValues, {&runup}, {textReportFilter}, "波浪爬高"};

} // namespace qelvan::wave_runup
