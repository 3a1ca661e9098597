// The floodplain section's two modes as data: what Tcjyl reads, shows and reports in the
// given-depth and the given-discharge mode.
#include "common/core/window_names.h"
#include "flow/core/floodplain_calculation.h"

namespace qelvan::floodplain {

namespace {

using report::kept;

// The report's file filter: labels and patterns alternate, separated by '|', offering CSV, plain
// text and any file.
const char* const reportFilter = "标格文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

// Both modes share these four inputs and append their own given value last. Slope and floodplain
// roughness are read as single precision and channel roughness in full, as Reach holds them.
std::vector<Input> inputs(Input given) {
    return {
        {{input::surveyFile, {}, "断面数据文件（含主槽边界点起点距 Xt、Xc）"},
         Reading::Captured,
         Keeping::Local,
         {},
         "samples/floodplain-river.txt",
         {},
         Names::SectionFileWithBanks},
        {{input::slope, "i", "河道纵坡"}, Reading::LeadingSingle, Keeping::Local, "0.001", "0.001"},
        {{input::channelRoughness, "n_c", "主槽糙率"},
         Reading::Leading,
         Keeping::Local,
         "0.025",
         "0.025"},
        {{input::floodplainRoughness, "n_t", "滩地糙率"},
         Reading::LeadingSingle,
         Keeping::Local,
         "0.035",
         "0.035"},
        given,
    };
}

// The input block's first row switches between Q and h with the mode. The four result groups hold
// the whole section, the floodplain, the main channel, and the discharges with the level. Each row
// names its value by a key.
report::Layout layout(bool byDischarge) {
    return {
        {byDischarge ? "已知流量求水深 " : "已知水深求流量 "},
        {{"输入数据:",
          {{{byDischarge ? "流量（m3/s）" : "水深（m）", kept(byDischarge ? "Q" : "h")},
            {"河道纵坡", kept("i")},
            {"主槽糙率", kept("nc")},
            {"滩地糙率", kept("nt")}}}},
         {"计算成果:",
          {{{"河底高程（m）", kept("Zb")},
            {"过流面积（m3/s）", kept("A")},
            {"湿周（m）", kept("χ")},
            {"水利半径", kept("R")},
            {"谢才系数", kept("C")}},
           {{"滩地过流面积（m3/s）", kept("At")},
            {"滩地湿周（m）", kept("χt")},
            {"滩地水利半径", kept("Rt")},
            {"滩地谢才系数", kept("Ct")},
            {"滩地平均水深（m）", kept("Ht")}},
           {{"主槽过流面积（m3/s）", kept("Ac")},
            {"主槽湿周（m）", kept("χc")},
            {"主槽水利半径", kept("Rc")},
            {"主槽谢才系数", kept("Cc")},
            {"主槽平均水深（m）", kept("Hc")}},
           {{"总流量（m3/s）", kept("Q")},
            {"主槽流量（m3/s）", kept("Qc")},
            {"滩地流量（m3/s）", kept("Qt")},
            {"水位（m）", kept("水位")}}}}},
        report::Separation::Commas,
    };
}

// Both modes share this list. The first field is the key the report rows look up, the second the
// formula symbol. The Chézy coefficients carry no unit.
std::vector<Quantity> intermediates() {
    return {
        {"Zb", "Z_b", "河底高程", "m"},
        {"A", "A", "过流面积", "m2"},
        {"χ", "χ", "湿周", "m"},
        {"R", "R", "水力半径", "m"},
        {"C", "C", "谢才系数"},
        {"At", "A_t", "滩地过流面积", "m2"},
        {"χt", "χ_t", "滩地湿周", "m"},
        {"Rt", "R_t", "滩地水力半径", "m"},
        {"Ct", "C_t", "滩地谢才系数"},
        {"Ht", "H_t", "滩地平均水深", "m"},
        {"Ac", "A_c", "主槽过流面积", "m2"},
        {"χc", "χ_c", "主槽湿周", "m"},
        {"Rc", "R_c", "主槽水力半径", "m"},
        {"Cc", "C_c", "主槽谢才系数"},
        {"Hc", "H_c", "主槽平均水深", "m"},
        {"Qc", "Q_c", "主槽流量", "m3/s"},
        {"Qt", "Q_t", "滩地流量", "m3/s"},
        {"水位", "Z", "水位", "m"},
    };
}

// TeX text: P is the whole section's discharge with the equivalent roughness, and Q_c is a
// discharge divided by conveyance as splitDischarge divides it.
const char* const formula = "P = \\sqrt{i R} C A, C = \\frac{1}{n_e} R^{1/6}, K = \\sqrt{H} C A, "
                            "Q_c = \\frac{K_c}{K_c + K_t} P";
const char* const basis = "分滩槽计算面积、湿周，按等效糙率求全断面流量，按输水能力分配主槽与"
                          "滩地流量（本程序方法）";

} // namespace

// Given-depth mode: depth h in m as the last input, layout(false), so the report's first input row
// is the depth.
const Method dischargeAtDepth{
    .name = "已知水深求流量",
    .inputs =
        inputs({{input::depth, "h", "水深", "m"}, Reading::Leading, Keeping::Local, "30", "4.5"}),
    .formula = givenDepthGroup,
    .results = {{{resultBox, {}, "总流量、河槽流量和滩地流量"}}},
    .intermediates = intermediates(),
    .report = layout(false),
    .formulaText = formula,
    .basis = basis,
};

// Given-discharge mode: Q in m³/s as the last input, layout(true), so the report shows Q first and
// the depth found among the results.
const Method depthOfDischarge{
    .name = "已知流量求水深",
    .inputs = inputs(
        {{input::discharge, "Q", "流量", "m3/s"}, Reading::Leading, Keeping::Local, "10", "60"}),
    .formula = givenDischargeGroup,
    .results = {{{resultBox, {}, "总流量、河槽流量、滩地流量和水深"}}},
    .intermediates = intermediates(),
    .report = layout(true),
    .formulaText = formula,
    .basis = basis,
};

// Registers both modes under the floodplain section's window name, with a report that is always
// appended to and separated by two lines.
const Calculator calculator{
    names::floodplainSection,
    workingValues,
    {&dischargeAtDepth, &depthOfDischarge},
    {reportFilter, report::Discipline::AlwaysAppend, report::twoLineSeparator()}};

} // namespace qelvan::floodplain
