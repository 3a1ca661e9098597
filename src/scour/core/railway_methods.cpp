// The railway-code scour calculations as data: what the six frames of Form6 read, show and
// report.
#include "common/core/window_names.h"
#include "scour/core/railway_scour.h"
#include "scour/core/scour_quantities.h"

namespace qelvan::railway {

using namespace scour;

namespace {

// This is the basis of five methods; the cohesive pier extends it with its own note.
const char* const code = "《铁路工程水文勘测设计规范》TB 10017";
// Both floodplain methods take Vh1 as captured text with example 0.8.
constinit const Quantity vh1{"Vh1", "v_{H1}", "河滩水深1m时非粘性土不冲刷流速", "m/s",
                             "注释：河滩水深1m时非粘性土不冲刷流速"};

// A general-scour report: its inputs and coefficients, then the results.
report::Layout generalScourReport(std::string title, Items inputs,
                                  std::vector<std::pair<std::string, Items>> more = {}) {
    // Appends the Hp and H result items, so all four general-scour reports end with the same
    // results section.
    return scour::generalScourReport(std::move(title), std::move(inputs), std::move(more),
                                     {depthAfterScourItem(), scourDepthItem()});
}

} // namespace

// An empty A or 0 asks for A to be derived from Bd and Hd; the derived A is written back
// into its field and goes stale with them.
const Method channelMethod{
    .name = "非黏性土河槽部分",
    .id = "railway-channel",
    .inputs = channelInputs({"1000", "3", "2.5", "100"}) +
              bedFormingInputs({"400", "2", "2", "0.66"}) +
              std::vector<Input>{
                  {{"A", "A", "单宽流量集中系数", "", "注释：单宽流量集中系数，当A>1.8时取A=1.8"},
                   Reading::Leading,
                   Keeping::Kept,
                   {},
                   ""}},
    .formula = channel,
    .results = {{{"A", "A", "单宽流量集中系数"}, -1, {"Bd", "Hd"}},
                depthAfterScour(),
                scourDepth("注释：非粘性土河槽一般冲刷深")},
    .report = generalScourReport("铁路规范非黏性土河槽部分", channelItems() + bedFormingItems(),
                                 {{"系数:", {{"E系数", "E"}, concentrationItem()}}}),
    .formulaText =
        "h_p = \\left[\\frac{A \\frac{Q_c}{B_c} \\left(\\frac{h_{mc}}{\\bar{h}_c}"
        "\\right)^{5/3}}{E \\bar{d}^{1/6}}\\right]^{3/5}, "
        "A = \\left(\\frac{\\sqrt{B_d}}{H_d}\\right)^{0.15}（\\frac{\\sqrt{B_d}}{H_d} > 50 "
        "时取 1.8）, h = h_p − h_{mc}",
    .basis = code,
};

// At is read in single precision. With the examples, (2/1.5)^(5/3) ≈ 1.615, times 1 · 200 / 80
// gives 4.038, and dividing by 0.8 gives 5.048. Raising that to 5/6 gives Hp ≈ 3.85, so H ≈ 1.85.
const Method floodplainMethod{
    .name = "非黏性土滩地部分",
    .id = "railway-floodplain",
    .inputs = floodplainInputs({"200", "2", "1.5", "80"}) +
              std::vector<Input>{single({"At", "A_t", "河滩流量非均匀分配系数", "",
                                         "注释：河滩流量非均匀分配系数系数，取值1.0～1.15"},
                                        "1"),
                                 captured(vh1, "0.8")},
    .formula = floodplain,
    .results = {depthAfterScour(), scourDepth("注释：非粘性土滩地部分一般冲刷深度")},
    .report = generalScourReport(
        "铁路规范非黏性土滩地部分或人工河道", floodplainItems(),
        {{"系数:", {{"水深1m不冲流速Vh1", "Vh1"}, {"单宽流量集中度系数At", "At"}}}}),
    .formulaText = "h_p = \\left[\\left(\\frac{h_{mt}}{\\bar{h}_t}\\right)^{5/3} \\frac{A_t Q_t}"
                   "{B_t v_{H1}}\\right]^{5/6}, h = h_p − h_{mt}",
    .basis = code,
};

// Built by the shared local-scour shape with pier examples Hp 3, B1 1.5, Kξ 1, d 1 and v 1.2.
const Method pier651Method =
    localScourMethod("railway-pier-65-1", formula651, pier651, "铁路规范非黏性桥墩局部冲刷", code);

// A here is the captured text with 1.1 at first, under the same working-value name as the
// non-cohesive channel's A field. With the examples, 1.1 · 100 / 50 = 2.2, divided by 0.33 and by
// 1/0.5 gives 3.333. Raising that to 5/8 gives Hp ≈ 2.12, so H ≈ 0.12.
const Method cohesiveChannelMethod{
    .name = "黏性土河槽部分",
    .id = "railway-cohesive-channel",
    .inputs = channelInputs({"100", "2", "2", "50"}) +
              std::vector<Input>{single(liquidity, "0.5"), captured(concentration, "1.1", "1.1")},
    .formula = cohesiveChannel,
    .results = {depthAfterScour(), scourDepth("注释：粘性土河床河槽部分一般冲刷深度")},
    .report = generalScourReport("铁路规范黏性土河槽部分",
                                 channelItems() + Items{ilItem(), concentrationItem()}),
    .formulaText = "h_p = \\left[\\frac{A \\frac{Q_c}{B_c} \\left(\\frac{h_{mc}}{\\bar{h}_c}"
                   "\\right)^{5/3}}{0.33 \\frac{1}{I_L}}\\right]^{5/8}, h = h_p − h_{mc}",
    .basis = code,
};

// The floodplain's Vh1 is taken over as well, though the formula does not use it.
const Method cohesiveFloodplainMethod{
    .name = "黏性土河滩部分",
    .id = "railway-cohesive-floodplain",
    .inputs = floodplainInputs({"100", "2", "1.5", "60"}) +
              std::vector<Input>{single(liquidity, "0.5"), captured(vh1, "0.8")},
    .formula = cohesiveFloodplain,
    .results = {depthAfterScour(), scourDepth("注释：粘性土河滩部分一般冲刷深度")},
    .report = generalScourReport("铁路规范黏性河滩部分", floodplainItems() + Items{ilItem()}),
    .formulaText = "h_p = \\left[\\frac{Q_t}{B_t} \\frac{\\left(\\frac{h_{mt}}{\\bar{h}_t}"
                   "\\right)^{5/3}}{0.33 \\frac{1}{I_L}}\\right]^{6/7}, h = h_p − h_{mt}",
    .basis = code,
};

// The basis text adds a note on the exponent of h_p that the program uses when h_p/B1 < 2.5.
const Method cohesivePierMethod = scour::cohesivePierMethod(
    "railway-cohesive-pier", cohesivePier, "铁路规范黏性土河床桥墩局部冲刷",
    "《铁路工程水文勘测设计规范》TB 10017；h_p/B_1 < 2.5 时 h_p "
    "的指数按本程序取 0.3，以规范原文为准");

// The six methods share one workingValues, so names such as Hp, A, d and H carry over from frame
// to frame. The last argument is an extra label for the calculator.
const Calculator calculator{names::railwayScour,
                            workingValues,
                            {&channelMethod, &floodplainMethod, &pier651Method,
                             &cohesiveChannelMethod, &cohesiveFloodplainMethod,
                             &cohesivePierMethod},
                            {textReportFilter},
                            "铁路规范冲刷"};

} // namespace qelvan::railway
