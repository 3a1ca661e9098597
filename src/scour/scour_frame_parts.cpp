#include "scour/scour_frame_parts.h"

namespace qelvan::scour {

namespace {

const char* const hpHint = "注释：一般冲刷后的最大水深";

// A quantity that several frames read as a captured text, each from its own field.
struct Quantity {
    const char* value; // also the field's caption
    const char* unit;
    const char* hint;
};

constexpr Quantity channel[] = {{"Qc", "m3/s", "注释：桥下河槽部分通过的设计流量"},
                                {"Hmc", "m", "注释：河槽最大水深"},
                                {"Hc", "m", "注释：河槽平均水深"},
                                {"Bc", "m", "注释：河槽部分桥孔过水净宽"}};
constexpr Quantity floodplain[] = {{"Qt", "m3/s", "注释：桥下河滩部分通过的设计流量"},
                                   {"Hmt", "m", "注释：桥下河滩最大水深"},
                                   {"Ht", "m", "注释：桥下河滩平均水深"},
                                   {"Bt", "m", "注释：河滩部分桥孔净长"}};

Rows capturedRows(const Quantity (&quantities)[4], std::array<const char*, 4> fields) {
    Rows rows;
    for (std::size_t k = 0; k < fields.size(); ++k)
        rows.push_back(
            captured(quantities[k].value, fields[k], quantities[k].unit, quantities[k].hint));
    return rows;
}

Rows pierRows(const char* hp, const char* b1, const char* kXi, const char* tableButton,
              ReferenceTable table) {
    return {captured("Hp", hp, "m", hpHint), captured("B1", b1, "m", "注释：桥墩计算宽度"),
            captured("Kξ", kXi, "", "注释：墩形系数"),
            ViewerRow{tableButton, "B1、Kξ值选取", table}};
}

} // namespace

const FrameIdentity nonCohesiveChannel{"Frame1", "非黏性土河槽部分", "Command1", "Command2"};
const FrameIdentity nonCohesiveFloodplain{"Frame7", "非黏性土滩地部分", "Command4", "Command3"};
const FrameIdentity nonCohesivePier{"Frame8", "非黏性土局部冲刷", "Command9", "Command10"};
const FrameIdentity cohesiveChannel{"Frame2", "黏性土河槽部分", "Command12", "Command11"};
const FrameIdentity cohesiveFloodplain{"Frame3", "黏性土河滩部分", "Command14", "Command15"};
const FrameIdentity cohesivePier{"Frame4", "黏性土局部冲刷", "Command16", "Command13"};

const char* const ilHint = "注释：冲坑氛围内粘性土液性指数，适用范围0.16～1.19";
const char* const vHint = "注释：一般冲刷后墩前行进流速";

Rows operator+(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ReportItem> operator+(std::vector<ReportItem> a, const std::vector<ReportItem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

InputRow captured(const char* value, const char* field, const char* unit, std::string hint) {
    return {value, Reading::Captured, {field, value, unit, std::move(hint)}};
}

InputRow single(const char* value, const char* field, const char* unit, std::string hint) {
    return {value, Reading::WholeSingle, {field, value, unit, std::move(hint)}};
}

Rows channelRows(std::array<const char*, 4> fields) {
    return capturedRows(channel, fields);
}

Rows floodplainRows(std::array<const char*, 4> fields) {
    return capturedRows(floodplain, fields);
}

Rows bedFormingRows() {
    InputRow e = captured("E", "Text8", "",
                          "注释：与汛期含沙量有关的系数，历年汛期月最大含沙量的平均值ρ(kg/"
                          "m3)<1 E=0.46、ρ=1～10 E=0.66、ρ>10 E=0.86");
    e.initial = "0.66";
    return {captured("Bd", "Text5", "m", "注释：造床流量下的河槽宽度"),
            captured("Hd", "Text6", "m", "注释：造床流量下的河槽平均水深"),
            captured("d", "Text7", "mm", "注释：河槽泥沙平均粒径"), e};
}

Rows localScourInputs(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                      ReferenceTable table, const char* d, const char* v) {
    return pierRows(hp, b1, kXi, tableButton, table) +
           Rows{captured("d", d, "mm", "注释：河床泥沙平均粒径"), single("v", v, "m/s", vHint)};
}

std::vector<ResultRow> localScourResults(const char* v0, const char* v0Start, const char* kEta,
                                         const char* n, const char* h) {
    return {{"V0", {v0, "Vo", "m/s", "注释：河床泥沙起动流速"}},
            {"V0'", {v0Start, "Vo'", "m/s", "注释：河床泥沙起冲流速"}},
            {"Kη", {kEta, "Kη", "", "注释：河床颗粒影响系数"}},
            {"n", {n, "n", "", "注释：指数"}},
            {"H", {h, "H", "m", "注释：非粘性土河床桥墩局部冲刷深度"}, -1, false}};
}

FrameReport localScourReport(std::string title) {
    return {std::move(title),
            {{"输入数据:",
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
             {"计算成果:", {{"桥墩局部冲刷深度H（m）", "H"}}}}};
}

Rows cohesivePierInputs() {
    return pierRows("Text45", "Text46", "Text47", "Command17", ReferenceTable::RailwayPierShape) +
           Rows{single("Il", "Text48", "", ilHint), single("v", "Text49", "m/s", vHint)};
}

ResultRow cohesivePierResult() {
    return {"H", {"Text51", "H", "m", "注释：粘性土河床桥墩局部冲刷深度"}};
}

FrameReport cohesivePierReport(std::string title) {
    return {std::move(title),
            {{"输入数据:",
              {{"一般冲刷后最大水深Hp（m）", "Hp"},
               {"桥孔净宽B1（m）", "B1"},
               {"系数Kξ", "Kξ"},
               ilItem,
               {"墩前行近流速v（m/s）", "v"}}},
             {"计算成果:", {{"桥墩局部冲刷深度H（m）", "H"}}}}};
}

ResultRow depthAfterScour(const char* field) {
    return {"Hp", {field, "Hp", "m", hpHint}};
}

ResultRow scourDepth(const char* field, std::string hint) {
    return {"H", {field, "H", "m", std::move(hint)}};
}

std::vector<ReportItem> channelItems() {
    return {{"桥下河槽部分通过的设计流量Qc（m3/s）", "Qc"},
            {"最大水深Hmc（m）", "Hmc"},
            {"平均水深Hc（m）", "Hc"},
            {"桥孔净宽Bc（m）", "Bc"}};
}

std::vector<ReportItem> floodplainItems() {
    return {{"桥下滩地部分通过的设计流量Qt（m3/s）", "Qt"},
            {"最大水深Hmt（m）", "Hmt"},
            {"平均水深Ht（m）", "Ht"},
            {"桥孔净宽Bt（m）", "Bt"}};
}

std::vector<ReportItem> bedFormingItems() {
    return {{"造床流量时河宽Bd（m）", "Bd"},
            {"造床流量时平均水深Hd（m）", "Hd"},
            {"河槽土平均粒径d（mm）", "d"}};
}

const ReportItem ilItem{"液性指数Il", "Il"};
const ReportItem concentrationItem{"单宽流量集中度系数A", "A"};
const ReportItem depthAfterScourItem{"一般冲刷后最大水深Hp(m)", "Hp"};
const ReportItem scourDepthItem{"桥下一般冲刷深度H（m）", "H"};

} // namespace qelvan::scour
