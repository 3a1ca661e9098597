// The wave height under a bridge as data: what Form3 reads, shows and reports.
#include "bridge/core/wave_under_bridge.h"
#include "common/core/window_names.h"

namespace qelvan::wave_under_bridge {

namespace {

using report::fieldNow;

// Every input of this method is built the same way: read by its leading number, kept locally, with
// the given example text in its field.
Input local(Quantity q, std::string_view example) {
    return {q, Reading::Leading, Keeping::Local, {}, example};
}

// The calculator keeps no working values, so its factory returns an empty set.
WorkingValues none() {
    return {};
}

} // namespace

// Form3's one method: the inputs V, d and F, heightsGroup as its formula, and the results H1%, H
// and Hb. The result names must be the names heightsGroup shows. The report has two blocks whose
// fields are read when it is written.
const Method heights{
    .name = "桥下浪高",
    .id = "bridge-wave",
    .inputs =
        {
            local({"V", "V", "计算风速", "m/s", "注释：计算风速"}, "20"),
            local({"d", "d", "平均水深", "m", "注释：水域的平均水深"}, "5"),
            local({"F", "F", "浪程", "m", "注释：浪程"}, "5000"),
        },
    .formula = heightsGroup,
    .results =
        {
            {{"H1%", "H_{1\\%}", "累积频率为1%的波浪高度", "m",
              "注释：波列累计频率为1%的波浪高度"}},
            {{"H", "\\bar{H}", "波浪平均高度", "m", "注释：波浪的平均高度"}},
            {{"Hb", "H_b", "桥下浪高", "m", "注释：桥下浪高，取1%频率浪高的2/3"}},
        },
    // The report prints the fields as they stand when it is written.
    .report =
        report::Layout{
            {},
            {{"输入数据:",
              {{{"风速（m/s）", fieldNow("V")},
                {"平均水深（m）", fieldNow("d")},
                {"浪程（m）", fieldNow("F")}}}},
             {"计算成果:",
              {{{"波浪平均高度（m）", fieldNow("H")},
                {"波列累计频率为1%的波浪高度（m）", fieldNow("H1%")},
                {"桥下浪高（m）", fieldNow("Hb")}}}}},
        },
    .formulaText =
        "H_{1\\%} = 2.3 \\bar{H} (\\bar{H}/d ≥ 0.1) 或 2.42 \\bar{H}, H_b = \\frac{2}{3} H_{1\\%}",
    .basis = "风浪平均波高按莆田试验站公式，桥下浪高取累积频率 1% 波高的 2/3",
};

// Binds the window name, the empty working values, this single method and the text report filter
// under the title.
const Calculator calculator{names::bridgeWave, none, {&heights}, {textReportFilter}, "桥下浪高"};

} // namespace qelvan::wave_under_bridge
