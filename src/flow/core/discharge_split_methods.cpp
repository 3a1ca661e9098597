// The discharge split's calculation as data: what Form20 reads, shows and reports.
#include "common/core/window_names.h"
#include "flow/core/discharge_split.h"

namespace qelvan::split {

namespace {

using report::kept;

// The nine fields are kept as typed; each is read as a number where a step uses it.
Input typed(Quantity q, std::string_view example) {
    // Each field is captured as its typed text and kept as such, with the given string as its
    // sample value; conversion to a number is left to splitGroup's reads.
    return {q, Reading::Captured, Keeping::Kept, {}, example};
}

} // namespace

// The inputs' order is the order the form lists them in. The report's first group has two columns,
// channel and floodplain, and each repeats Q. The roughness fields have no unit, and Cc and Ct are
// shown only as intermediates. The examples (Q 1000, Wc 400, Xc 110, Hc 3.6, nc 0.025 against Wt
// 300, Xt 310, Ht 1.0, nt 0.05) give Kc ≈ 37 600 and Kt ≈ 5 970.
const Method discharges{
    .name = "分滩槽流量",
    .id = "discharge-split",
    .inputs =
        {
            typed({"Q", "Q", "总流量", "m3/s"}, "1000"),
            typed({"Wc", "W_c", "河槽过水断面面积", "m2"}, "400"),
            typed({"Wt", "W_t", "滩地过水断面面积", "m2"}, "300"),
            typed({"Xc", "χ_c", "河槽湿周", "m"}, "110"),
            typed({"Xt", "χ_t", "滩地湿周", "m"}, "310"),
            typed({"Hc", "H_c", "河槽平均水深", "m"}, "3.6"),
            typed({"Ht", "H_t", "滩地平均水深", "m"}, "1.0"),
            typed({"nc", "n_c", "河槽糙率"}, "0.025"),
            typed({"nt", "n_t", "滩地糙率"}, "0.05"),
        },
    .formula = splitGroup,
    .results = {{{"Qc", "Q_c", "河槽流量", "m3/s"}}, {{"Qt", "Q_t", "滩地流量", "m3/s"}}},
    .intermediates = {{"Cc", "C_c", "河槽谢才系数"}, {"Ct", "C_t", "滩地谢才系数"}},
    .report =
        report::Layout{
            {},
            {{"输入数据:",
              {{{"总流量Q（m3/s）", kept("Q")},
                {"河槽过水断面面积Wc（m2）", kept("Wc")},
                {"河槽湿周Xc（m）", kept("Xc")},
                {"河槽平均水深Hc（m）", kept("Hc")},
                {"河槽糙率nc", kept("nc")}},
               {{"总流量Q（m3/s）", kept("Q")},
                {"滩地过水断面面积Wt（m2）", kept("Wt")},
                {"滩地湿周Xt（m）", kept("Xt")},
                {"滩地平均水深Ht（m）", kept("Ht")},
                {"滩地糙率nt", kept("nt")}}}},
             {"计算成果:",
              {{{"河槽流量Qc（m3/s）", kept("Qc")}, {"滩地流量Qt（m3/s）", kept("Qt")}}}}},
        },
    .formulaText = "C = \\frac{1}{n} \\left(\\frac{W}{χ}\\right)^{1/6}, K = W C H^{1/2}, "
                   "Q_c = \\frac{K_c}{K_c + K_t} Q, Q_t = \\frac{K_t}{K_c + K_t} Q",
    .basis = "按河槽、滩地输水能力（谢才—曼宁公式）分配流量（本程序方法）",
};

// The single method is tied to its window name, to the fresh working values from workingValues,
// and to the text report filter.
const Calculator calculator{
    names::dischargeSplit, workingValues, {&discharges}, {textReportFilter}, "分滩槽流量"};

} // namespace qelvan::split
