/*
 * Builds the inputs, results and report layouts that the bridge-scour methods declare alike, and
 * assembles whole local-scour Methods from them. Input lists come from capturedAll, which pairs
 * each Quantity with an example by position. Every report layout goes through frameReport, which
 * turns labelled lists of (heading, working-value name) pairs into one row per section.
 * generalScourReport, localScourReport and cohesivePierReport only choose which sections to pass
 * it. The operator+ overloads join lists, so a method's inputs read as a sum of shared groups.
 */
#include "scour/core/scour_quantities.h"

namespace qelvan::scour {

namespace {

// This hint is shared by the Hp input of a pier and the Hp result of general scour.
const char* const hpHint = "注释：一般冲刷后的最大水深";

// Examples pair with quantities by position. Missing examples become empty text and extra ones are
// ignored, so channelInputs({"1000", "3"}) leaves Hc and Bc without an example.
std::vector<Input> capturedAll(const std::vector<Quantity>& quantities,
                               const std::vector<std::string_view>& examples) {
    std::vector<Input> out;
    for (std::size_t k = 0; k < quantities.size(); ++k)
        out.push_back(captured(quantities[k], k < examples.size() ? examples[k] : ""));
    return out;
}

} // namespace

constinit const Quantity grainOfBed{"d", "\\bar{d}", "河床泥沙平均粒径", "mm",
                                    "注释：河床泥沙平均粒径"};
constinit const Quantity approachSpeed{"v", "v", "一般冲刷后墩前行近流速", "m/s",
                                       "注释：一般冲刷后墩前行进流速"};
constinit const Quantity liquidity{"Il", "I_L", "冲刷坑范围内黏性土液性指数", "",
                                   "注释：冲坑氛围内粘性土液性指数，适用范围0.16～1.19"};
constinit const Quantity concentration{"A", "A", "单宽流量集中系数", "",
                                       "注释：单宽流量集中系数，取1～1.2"};

// Kept as text and converted where a step reads it. The initial text defaults to empty.
Input captured(Quantity q, std::string_view example, std::string_view initial) {
    return {q, Reading::Captured, Keeping::Kept, initial, example};
}

// Read in single precision by the whole-text rule, with no initial text.
Input single(Quantity q, std::string_view example) {
    return {q, Reading::WholeSingle, Keeping::Kept, {}, example};
}

// The left list is taken by value and the right list is appended after it. Field order therefore
// follows the order of the sum.
std::vector<Input> operator+(std::vector<Input> a, const std::vector<Input>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Input> channelInputs(std::vector<std::string_view> examples) {
    return capturedAll(
        {{"Qc", "Q_c", "桥下河槽部分通过的设计流量", "m3/s", "注释：桥下河槽部分通过的设计流量"},
         {"Hmc", "h_{mc}", "河槽最大水深", "m", "注释：河槽最大水深"},
         {"Hc", "\\bar{h}_c", "河槽平均水深", "m", "注释：河槽平均水深"},
         {"Bc", "B_c", "河槽部分桥孔过水净宽", "m", "注释：河槽部分桥孔过水净宽"}},
        examples);
}

std::vector<Input> floodplainInputs(std::vector<std::string_view> examples) {
    return capturedAll(
        {{"Qt", "Q_t", "桥下河滩部分通过的设计流量", "m3/s", "注释：桥下河滩部分通过的设计流量"},
         {"Hmt", "h_{mt}", "桥下河滩最大水深", "m", "注释：桥下河滩最大水深"},
         {"Ht", "\\bar{h}_t", "桥下河滩平均水深", "m", "注释：桥下河滩平均水深"},
         {"Bt", "B_t", "河滩部分桥孔净长", "m", "注释：河滩部分桥孔净长"}},
        examples);
}

// E is listed last on purpose: its initial value is set through back() below.
std::vector<Input> bedFormingInputs(std::vector<std::string_view> examples) {
    std::vector<Input> out = capturedAll(
        {{"Bd", "B_d", "造床流量下的河槽宽度", "m", "注释：造床流量下的河槽宽度"},
         {"Hd", "H_d", "造床流量下的河槽平均水深", "m", "注释：造床流量下的河槽平均水深"},
         {"d", "\\bar{d}", "河槽泥沙平均粒径", "mm", "注释：河槽泥沙平均粒径"},
         {"E", "E", "与汛期含沙量有关的系数", "",
          "注释：与汛期含沙量有关的系数，历年汛期月最大含沙量的平均值ρ(kg/"
          "m3)<1 E=0.46、ρ=1～10 E=0.66、ρ>10 E=0.86"}},
        examples);
    // This depends on E staying the last entry.
    out.back().initial = "0.66";
    return out;
}

std::vector<Input> pierInputs(std::vector<std::string_view> examples) {
    return capturedAll({{"Hp", "h_p", "一般冲刷后的最大水深", "m", hpHint},
                        {"B1", "B_1", "桥墩计算宽度", "m", "注释：桥墩计算宽度"},
                        {"Kξ", "K_ξ", "墩形系数", "", "注释：墩形系数"}},
                       examples);
}

// No decimals are given, so the Result's default applies.
Result depthAfterScour() {
    return {{"Hp", "h_p", "一般冲刷后的最大水深", "m", hpHint}};
}

// Decimals default to -1, and the noScour hint goes with every general scour depth.
Result scourDepth(std::string_view hint, int decimals) {
    return {{"H", "h", "一般冲刷深度", "m", hint}, decimals, {}, noScour};
}

// V0 and V0' carry an extra sixth field. This one list serves both as intermediates and as the
// first results.
std::vector<Quantity> localScourCoefficients() {
    return {{"V0", "v_0", "河床泥沙起动流速", "m/s", "注释：河床泥沙起动流速", "Vo"},
            {"V0'", "v_0'", "墩前泥沙起冲流速", "m/s", "注释：河床泥沙起冲流速", "Vo'"},
            {"Kη", "K_η", "河床颗粒影响系数", "", "注释：河床颗粒影响系数"},
            {"n", "n", "指数", "", "注释：指数"}};
}

std::vector<Result> localScourResults() {
    std::vector<Result> out;
    for (const Quantity& q : localScourCoefficients())
        out.push_back({q});
    // H follows the four coefficients and is the only result with the noScour hint.
    out.push_back({{"H", "h_b", "桥墩局部冲刷深度", "m", "注释：非粘性土河床桥墩局部冲刷深度"},
                   -1,
                   {},
                   noScour});
    return out;
}

// Same name H as the non-cohesive result, with its own hint.
Result cohesivePierDepth() {
    return {
        {"H", "h_b", "桥墩局部冲刷深度", "m", "注释：粘性土河床桥墩局部冲刷深度"}, -1, {}, noScour};
}

Items operator+(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Items channelItems() {
    return {{"桥下河槽部分通过的设计流量Qc（m3/s）", "Qc"},
            {"最大水深Hmc（m）", "Hmc"},
            {"平均水深Hc（m）", "Hc"},
            {"桥孔净宽Bc（m）", "Bc"}};
}

Items floodplainItems() {
    return {{"桥下滩地部分通过的设计流量Qt（m3/s）", "Qt"},
            {"最大水深Hmt（m）", "Hmt"},
            {"平均水深Ht（m）", "Ht"},
            {"桥孔净宽Bt（m）", "Bt"}};
}

Items bedFormingItems() {
    return {{"造床流量时河宽Bd（m）", "Bd"},
            {"造床流量时平均水深Hd（m）", "Hd"},
            {"河槽土平均粒径d（mm）", "d"}};
}

Item ilItem() {
    return {"液性指数Il", "Il"};
}

Item concentrationItem() {
    return {"单宽流量集中度系数A", "A"};
}

Item depthAfterScourItem() {
    return {"一般冲刷后最大水深Hp(m)", "Hp"};
}

Item scourDepthItem() {
    return {"桥下一般冲刷深度H（m）", "H"};
}

// Each section becomes one row. Its headings and the values they print stay in item order, and an
// empty Items gives an empty row.
report::Layout frameReport(std::string title, std::vector<std::pair<std::string, Items>> sections) {
    report::Layout layout{{std::move(title)}, {}};
    for (auto& [label, items] : sections) {
        report::Row row;
        for (const auto& [heading, value] : items)
            row.push_back({heading, report::kept(value)});
        layout.sections.push_back({std::move(label), {std::move(row)}});
    }
    return layout;
}

// The inputs come first, then the extra sections in their given order, then the results last.
report::Layout generalScourReport(std::string title, Items inputs,
                                  std::vector<std::pair<std::string, Items>> more, Items results) {
    std::vector<std::pair<std::string, Items>> sections{{"输入数据:", std::move(inputs)}};
    for (auto& s : more)
        sections.push_back(std::move(s));
    sections.push_back({"计算成果:", std::move(results)});
    return frameReport(std::move(title), std::move(sections));
}

// The four coefficients get a section of their own, between the inputs and H.
report::Layout localScourReport(std::string title) {
    return frameReport(std::move(title), {{"输入数据:",
                                           {{"一般冲刷后最大水深Hp（m）", "Hp"},
                                            {"桥墩计算宽度B1（m）", "B1"},
                                            {"墩型系数Kξ（m）", "Kξ"},
                                            {"河床平均粒径（mm）", "d"},
                                            {"一般冲刷后墩前行近流速v（m/s）", "v"}}},
                                          {"系数:",
                                           {{"河床泥沙起动流速V0（m/s）", "V0"},
                                            {"墩前始冲流水V0’（m/s）", "V0'"},
                                            {"颗粒影响系数Kη", "Kη"},
                                            {"指数n", "n"}}},
                                          {"计算成果:", {{"桥墩局部冲刷深度H（m）", "H"}}}});
}

report::Layout cohesivePierReport(std::string title) {
    return frameReport(std::move(title), {{"输入数据:",
                                           {{"一般冲刷后最大水深Hp（m）", "Hp"},
                                            {"桥孔净宽B1（m）", "B1"},
                                            {"系数Kξ", "Kξ"},
                                            ilItem(),
                                            {"墩前行近流速v（m/s）", "v"}}},
                                          {"计算成果:", {{"桥墩局部冲刷深度H（m）", "H"}}}});
}

// Formula 65-1 uses v_0 − v_0' as the base and divides by it when v > v_0.
constinit const PierFormula formula651{
    "非黏性土局部冲刷（65-1修正式）",
    "h_b = K_ξ K_η B_1^{0.6} (v_0 − v_0') \\left(\\frac{v − v_0'}{v_0 − v_0'}\\right)^{n} "
    "(v > v_0), h_b = K_ξ K_η B_1^{0.6} (v − v_0') (v ≤ v_0)"};
// Formula 65-2 adds h_p^0.15 and divides by v_0 alone.
constinit const PierFormula formula652{
    "非黏性土局部冲刷（65-2式）",
    "h_b = K_ξ K_η B_1^{0.6} h_p^{0.15} \\left(\\frac{v − v_0'}{v_0}\\right)^{n} (v > v_0), "
    "h_b = K_ξ K_η B_1^{0.6} h_p^{0.15} \\frac{v − v_0'}{v_0} (v ≤ v_0)"};

// The name and formula text come from the chosen PierFormula. The coefficients are declared as
// intermediates and also appear as results.
Method localScourMethod(const PierFormula& which, void (*formula)(Calculation&), std::string title,
                        std::string_view basis) {
    return {
        .name = which.name,
        .inputs = pierInputs({"3", "1.5", "1"}) +
                  std::vector<Input>{captured(grainOfBed, "1"), single(approachSpeed, "1.2")},
        .formula = formula,
        .results = localScourResults(),
        .intermediates = localScourCoefficients(),
        .report = localScourReport(std::move(title)),
        .formulaText = which.formulaText,
        .basis = basis,
    };
}

// The name is fixed. The formula text switches between its two forms at h_p/B1 = 2.5.
Method cohesivePierMethod(void (*formula)(Calculation&), std::string title,
                          std::string_view basis) {
    return {
        .name = "黏性土局部冲刷",
        .inputs = pierInputs({"2", "1", "1"}) +
                  std::vector<Input>{single(liquidity, "0.5"), single(approachSpeed, "1")},
        .formula = formula,
        .results = {cohesivePierDepth()},
        .report = cohesivePierReport(std::move(title)),
        .formulaText =
            "h_b = 0.83 K_ξ B_1^{0.6} I_L^{1.25} v \\left(\\frac{h_p}{B_1} ≥ 2.5\\right), "
            "h_b = 0.55 K_ξ B_1^{0.6} h_p^{0.3} I_L v \\left(\\frac{h_p}{B_1} < 2.5\\right)",
        .basis = basis,
    };
}

} // namespace qelvan::scour
