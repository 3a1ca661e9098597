// The highway-code scour calculations as data: what the seven frames of Form12 read, show
// and report.
#include "common/core/window_names.h"
#include "scour/core/highway_scour.h"
#include "scour/core/scour_quantities.h"

namespace qelvan::highway {

using namespace scour;

namespace {

// mu is constant-initialized, so it is ready before any Method object in this file is built from
// it.
constinit const Quantity mu{"μ", "μ", "桥墩水流侧向压缩系数", "", "注释：桥墩水流的侧向压缩系数"};
// All four general-scour reports in this file list μ through this label and name pair.
Item muItem() {
    return {"桥墩水流侧向压缩系数μ", "μ"};
}
// The two cohesive general-scour methods use this text as their basis, with no formula number.
const char* const code = "《公路工程水文勘测设计规范》JTG C30-2015";

// The approach velocity after general scour, with `decimals` fixed decimals or as kept.
Result velocity(int decimals) {
    // The 64-1 channel method passes −1 here; the three other general-scour methods pass 2.
    return {{"v", "v", "一般冲刷后墩前行近流速", "m/s", "注释：一般冲刷后墩前行进流速"}, decimals};
}

// A general-scour report: its inputs and coefficients, then the results.
report::Layout generalScourReport(std::string title, Items inputs,
                                  std::vector<std::pair<std::string, Items>> more = {}) {
    // Every general-scour report here ends with the same three result items, after its inputs and
    // any extra groups such as 系数.
    return scour::generalScourReport(std::move(title), std::move(inputs), std::move(more),
                                     {{"行近流速v", "v"}, depthAfterScourItem(), scourDepthItem()});
}

} // namespace

// μ is declared single, which matches channel641 reading it through c.single. The note on A says
// values above 1.8 are taken as 1.8, which channel641 enforces with concentrationLimit.
const Method channel641Method{
    .name = "非黏性土河槽部分（64-1修正式）",
    .id = "highway-channel",
    .inputs = channelInputs({"1000", "3", "2.5", "100"}) +
              bedFormingInputs({"400", "2", "2", "0.66"}) + std::vector<Input>{single(mu, "0.95")},
    .formula = channel641,
    .results = {{{"A", "A", "单宽流量集中系数", "", "注释：单宽流量集中系数，当A>1.8时取A=1.8"}},
                velocity(-1),
                depthAfterScour(),
                scourDepth("注释：非粘性土河槽一般冲刷深")},
    .report =
        generalScourReport("公路规范非黏性土河槽部分64-1公式", channelItems() + bedFormingItems(),
                           {{"系数:", {{"E系数", "E"}, concentrationItem(), muItem()}}}),
    .formulaText = "h_p = \\left[\\frac{A \\frac{Q_c}{μ B_c} \\left(\\frac{h_{mc}}{\\bar{h}_c}"
                   "\\right)^{5/3}}{E \\bar{d}^{1/6}}\\right]^{3/5}, "
                   "A = \\left(\\frac{\\sqrt{B_d}}{H_d}\\right)^{0.15} ≤ 1.8, "
                   "v = E \\bar{d}^{1/6} h_p^{2/3}, h = h_p − h_{mc}",
    .basis = "《公路工程水文勘测设计规范》JTG C30-2015 式 8.3.1-4（64-1 修正式）",
};

// Vh1 is a captured input here, and floodplain reads it with c.number. There is no A result, since
// floodplain keeps none.
const Method floodplainMethod{
    .name = "非黏性土滩地部分",
    .id = "highway-floodplain",
    .inputs = floodplainInputs({"200", "2", "1.5", "80"}) +
              std::vector<Input>{single(mu, "0.95"),
                                 captured({"Vh1", "v_{H1}", "河滩水深1m时非粘性土不冲刷流速", "m/s",
                                           "注释：河滩水深1m时非粘性土不冲刷流速"},
                                          "0.8")},
    .formula = floodplain,
    .results = {velocity(2), depthAfterScour(), scourDepth("注释：非粘性土滩地部分一般冲刷深度")},
    .report = generalScourReport("公路规范非黏性土滩地部分或人工河道", floodplainItems(),
                                 {{"系数:", {{"水深1m不冲流速Vh1", "Vh1"}, muItem()}}}),
    .formulaText = "h_p = \\left[\\frac{Q_t}{μ B_t} \\frac{\\left(\\frac{h_{mt}}{\\bar{h}_t}"
                   "\\right)^{5/3}}{v_{H1}}\\right]^{5/6}, v = v_{H1} h_p^{0.2}, h = h_p − h_{mt}",
    .basis = "《公路工程水文勘测设计规范》JTG C30-2015 式 8.3.1-5",
};

// The two pier methods differ only in id, formula, step function, title and basis. Both are built
// by the same localScourMethod helper.
const Method pier651Method =
    localScourMethod("highway-pier-65-1", formula651, pier651, "公路规范非黏性桥墩局部冲刷65-1式",
                     "《公路工程水文勘测设计规范》JTG C30-2015 式 8.4.1（65-1 修正式）");

const Method pier652Method =
    localScourMethod("highway-pier-65-2", formula652, pier652, "公路规范非黏性桥墩局部冲刷65-2式",
                     "《公路工程水文勘测设计规范》JTG C30-2015 式 8.4.1（65-2 式）");

// A is captured as an input here rather than computed, so cohesiveChannel uses A as typed, with no
// 1.8 limit. Il is single, matching its c.single read.
const Method cohesiveChannelMethod{
    .name = "黏性土河槽部分",
    .id = "highway-cohesive-channel",
    .inputs = channelInputs({"100", "2", "2", "50"}) +
              std::vector<Input>{single(liquidity, "0.5"), captured(concentration, "1.1", "1.1"),
                                 single(mu, "0.95")},
    .formula = cohesiveChannel,
    .results = {velocity(2), depthAfterScour(), scourDepth("注释：粘性土河床河槽部分一般冲刷深度")},
    .report = generalScourReport("公路规范黏性土河槽部分",
                                 channelItems() + Items{ilItem(), concentrationItem(), muItem()}),
    .formulaText = "h_p = \\left[\\frac{A \\frac{Q_c}{μ B_c} \\left(\\frac{h_{mc}}{\\bar{h}_c}"
                   "\\right)^{5/3}}{0.33 \\frac{1}{I_L}}\\right]^{5/8}, "
                   "v = \\frac{0.33}{I_L} h_p^{0.6}, h = h_p − h_{mc}",
    .basis = code,
};

// There is no A here, because cohesiveFloodplain's flow term is Qt / (μ Bt) alone.
const Method cohesiveFloodplainMethod{
    .name = "黏性土河滩部分",
    .id = "highway-cohesive-floodplain",
    .inputs = floodplainInputs({"100", "2", "1.5", "60"}) +
              std::vector<Input>{single(liquidity, "0.5"), single(mu, "0.95")},
    .formula = cohesiveFloodplain,
    .results = {velocity(2), depthAfterScour(), scourDepth("注释：粘性土河滩部分一般冲刷深度")},
    .report =
        generalScourReport("公路规范黏性河滩部分", floodplainItems() + Items{ilItem(), muItem()}),
    .formulaText = "h_p = \\left[\\frac{\\frac{Q_t}{μ B_t} \\left(\\frac{h_{mt}}{\\bar{h}_t}"
                   "\\right)^{5/3}}{0.33 \\frac{1}{I_L}}\\right]^{6/7}, "
                   "v = \\frac{0.33}{I_L} h_p^{1/6}, h = h_p − h_{mt}",
    .basis = code,
};

// The basis text records the exponent of h_p used when h_p/B_1 < 2.5, which cohesivePierScour
// applies as 0.3.
const Method cohesivePierMethod = scour::cohesivePierMethod(
    "highway-cohesive-pier", cohesivePier, "公路规范黏性土河床桥墩局部冲刷",
    "《公路工程水文勘测设计规范》JTG C30-2015 式 8.4.2；h_p/B_1 < 2.5 时 h_p 的指数按本程序取 0.3，"
    "以规范原文为准");

// The seven methods share one set of working values. As a result, the Hp or v kept by a
// general-scour method is what a pier method in the same window reads next.
const Calculator calculator{names::highwayScour,
                            workingValues,
                            {&channel641Method, &floodplainMethod, &pier651Method, &pier652Method,
                             &cohesiveChannelMethod, &cohesiveFloodplainMethod,
                             &cohesivePierMethod},
                            {textReportFilter},
                            "公路规范冲刷"};

} // namespace qelvan::highway
