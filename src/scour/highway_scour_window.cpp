#include "scour/highway_scour_window.h"

#include "scour/core/highway_scour.h"

#include <array>

namespace qelvan {

using namespace scour;

namespace {

// Rows and report items that several frames share, with the object names of their
// fields.

const std::string muHint = "注释：桥墩水流的侧向压缩系数";
const std::string ilHint = "注释：冲坑氛围内粘性土液性指数，适用范围0.16～1.19";
const std::string vHint = "注释：一般冲刷后墩前行进流速";
const std::string hpHint = "注释：一般冲刷后的最大水深";

InputRow captured(const char* value, const char* field, const char* unit, std::string hint) {
    return {value, Reading::Captured, {field, value, unit, std::move(hint)}};
}

InputRow single(const char* value, const char* field, const char* unit, std::string hint) {
    return {value, Reading::WholeSingle, {field, value, unit, std::move(hint)}};
}

// A quantity that several frames read as a captured text, each from its own field.
struct Quantity {
    const char* value; // also the field's caption
    const char* unit;
    const char* hint;
};

// The discharge, depths and width of the main channel under the bridge, and of the
// floodplain.
constexpr Quantity channel[] = {{"Qc", "m3/s", "注释：桥下河槽部分通过的设计流量"},
                                {"Hmc", "m", "注释：河槽最大水深"},
                                {"Hc", "m", "注释：河槽平均水深"},
                                {"Bc", "m", "注释：河槽部分桥孔过水净宽"}};
constexpr Quantity floodplain[] = {{"Qt", "m3/s", "注释：桥下河滩部分通过的设计流量"},
                                   {"Hmt", "m", "注释：桥下河滩最大水深"},
                                   {"Ht", "m", "注释：桥下河滩平均水深"},
                                   {"Bt", "m", "注释：河滩部分桥孔净长"}};

using Rows = std::vector<std::variant<InputRow, ViewerRow>>;

Rows operator+(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The quantities as captured texts, from the fields named in the same order.
Rows capturedRows(const Quantity (&quantities)[4], std::array<const char*, 4> fields) {
    Rows rows;
    for (std::size_t k = 0; k < fields.size(); ++k)
        rows.push_back(
            captured(quantities[k].value, fields[k], quantities[k].unit, quantities[k].hint));
    return rows;
}

// The pier: depth after general scour, calculation width and shape coefficient, and the
// button that shows the table of the last two.
Rows pierRows(const char* hp, const char* b1, const char* kXi, const char* tableButton,
              ReferenceTable table) {
    return {captured("Hp", hp, "m", hpHint), captured("B1", b1, "m", "注释：桥墩计算宽度"),
            captured("Kξ", kXi, "", "注释：墩形系数"),
            ViewerRow{tableButton, "B1、Kξ值选取", table}};
}

ViewerRow muTable(const char* button) {
    return {button, "μ值选取", ReferenceTable::PierContraction};
}

// The results of general scour: approach velocity, depth after scour and scour depth.
std::vector<ResultRow> generalScourResults(const char* v, int vDecimals, const char* hp,
                                           const char* h, std::string hHint) {
    return {{"v", {v, "v", "m/s", vHint}, vDecimals},
            {"Hp", {hp, "Hp", "m", hpHint}},
            {"H", {h, "H", "m", std::move(hHint)}}};
}

// The results of local scour at a pier in a non-cohesive bed.
std::vector<ResultRow> localScourResults(const char* v0, const char* v0Start, const char* kEta,
                                         const char* n, const char* h) {
    return {{"V0", {v0, "Vo", "m/s", "注释：河床泥沙起动流速"}},
            {"V0'", {v0Start, "Vo'", "m/s", "注释：河床泥沙起冲流速"}},
            {"Kη", {kEta, "Kη", "", "注释：河床颗粒影响系数"}},
            {"n", {n, "n", "", "注释：指数"}},
            {"H", {h, "H", "m", "注释：非粘性土河床桥墩局部冲刷深度"}, -1, false}};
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

std::vector<ReportItem> operator+(std::vector<ReportItem> a, const std::vector<ReportItem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const ReportItem muItem{"桥墩水流侧向压缩系数μ", "μ"};
const ReportItem ilItem{"液性指数Il", "Il"};
const ReportItem concentrationItem{"单宽流量集中度系数A", "A"};

const ReportSection generalScourSection{
    "计算成果:",
    {{"行近流速v", "v"}, {"一般冲刷后最大水深Hp(m)", "Hp"}, {"桥下一般冲刷深度H（m）", "H"}}};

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

// Local scour at a pier in a non-cohesive bed: the pier rows, then d and v.
Rows localScourInputs(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                      const char* d, const char* v) {
    return pierRows(hp, b1, kXi, tableButton, ReferenceTable::HighwayPierShape) +
           Rows{captured("d", d, "mm", "注释：河床泥沙平均粒径"), single("v", v, "m/s", vHint)};
}

Rows channel641Inputs() {
    InputRow e = captured("E", "Text8", "",
                          "注释：与汛期含沙量有关的系数，历年汛期月最大含沙量的平均值ρ(kg/"
                          "m3)<1 E=0.46、ρ=1～10 E=0.66、ρ>10 E=0.86");
    e.initial = "0.66";
    return capturedRows(channel, {"Text1", "Text2", "Text3", "Text4"}) +
           Rows{captured("Bd", "Text5", "m", "注释：造床流量下的河槽宽度"),
                captured("Hd", "Text6", "m", "注释：造床流量下的河槽平均水深"),
                captured("d", "Text7", "mm", "注释：河槽泥沙平均粒径"),
                e,
                single("μ", "Text50", "", muHint),
                muTable("Command18")};
}

std::vector<ResultRow> channel641Results() {
    // A typed A is ignored: the next computation overwrites it.
    const ResultRow a{
        "A", {"Text9", "A", "", "注释：单宽流量集中系数，当A>1.8时取A=1.8"}, -1, false};
    auto results =
        generalScourResults("Text52", -1, "Text25", "Text19", "注释：非粘性土河槽一般冲刷深");
    results.insert(results.begin(), a);
    return results;
}

FrameReport channel641Report() {
    return {
        "公路规范非黏性土河槽部分64-1公式",
        {{"输入数据:", channelItems() + std::vector<ReportItem>{{"造床流量时河宽Bd（m）", "Bd"},
                                                                {"造床流量时平均水深Hd（m）", "Hd"},
                                                                {"河槽土平均粒径d（mm）", "d"}}},
         {"系数:", {{"E系数", "E"}, concentrationItem, muItem}},
         generalScourSection}};
}

Rows floodplainInputs() {
    InputRow vh1 = captured("Vh1", "Text15", "m/s", "注释：河滩水深1m时非粘性土不冲刷流速");
    vh1.box.captionLeft = 0;
    return capturedRows(floodplain, {"Text10", "Text11", "Text12", "Text13"}) +
           Rows{single("μ", "Text14", "", muHint), muTable("Command19"), vh1,
                ViewerRow{"Command8", "Vh1值选取", ReferenceTable::HighwayNonScourVelocity}};
}

std::vector<ResultRow> floodplainResults() {
    return generalScourResults("Text53", 2, "Text26", "Text16",
                               "注释：非粘性土滩地部分一般冲刷深度");
}

FrameReport floodplainReport() {
    return {"公路规范非黏性土滩地部分或人工河道",
            {{"输入数据:", floodplainItems()},
             {"系数:", {{"水深1m不冲流速Vh1", "Vh1"}, muItem}},
             generalScourSection}};
}

Rows cohesiveChannelInputs() {
    InputRow a = captured("A", "Text35", "", "注释：单宽流量集中系数，取1～1.2");
    a.initial = "1.1";
    return capturedRows(channel, {"Text30", "Text31", "Text32", "Text33"}) +
           Rows{single("Il", "Text34", "", ilHint), a, single("μ", "Text64", "", muHint),
                muTable("Command23")};
}

std::vector<ResultRow> cohesiveChannelResults() {
    return generalScourResults("Text65", 2, "Text36", "Text37",
                               "注释：粘性土河床河槽部分一般冲刷深度");
}

FrameReport cohesiveChannelReport() {
    return {
        "公路规范黏性土河槽部分",
        {{"输入数据:", channelItems() + std::vector<ReportItem>{ilItem, concentrationItem, muItem}},
         generalScourSection}};
}

Rows cohesiveFloodplainInputs() {
    return capturedRows(floodplain, {"Text38", "Text39", "Text40", "Text41"}) +
           Rows{single("Il", "Text42", "", ilHint), single("μ", "Text66", "", muHint),
                muTable("Command24")};
}

std::vector<ResultRow> cohesiveFloodplainResults() {
    return generalScourResults("Text67", 2, "Text43", "Text44", "注释：粘性土河滩部分一般冲刷深度");
}

FrameReport cohesiveFloodplainReport() {
    return {"公路规范黏性河滩部分",
            {{"输入数据:", floodplainItems() + std::vector<ReportItem>{ilItem, muItem}},
             generalScourSection}};
}

Rows cohesivePierInputs() {
    return pierRows("Text45", "Text46", "Text47", "Command17", ReferenceTable::RailwayPierShape) +
           Rows{single("Il", "Text48", "", ilHint), single("v", "Text49", "m/s", vHint)};
}

FrameReport cohesivePierReport() {
    return {"公路规范黏性土河床桥墩局部冲刷",
            {{"输入数据:",
              {{"一般冲刷后最大水深Hp（m）", "Hp"},
               {"桥孔净宽B1（m）", "B1"},
               {"系数Kξ", "Kξ"},
               ilItem,
               {"墩前行近流速v（m/s）", "v"}}},
             {"计算成果:", {{"桥墩局部冲刷深度H（m）", "H"}}}}};
}

// The seven frames, left to right: object name, caption, left edge (twips), colours of
// captions and inputs and of buttons, formula label; input rows, 计算, the formula, result
// rows, 输出成果 and the report.
std::vector<Frame> frames() {
    // clang-format off
    return {
        {"Frame1", "非黏性土河槽部分", 480, {255, 0, 0}, {255, 128, 128}, "64-1修正式",
         channel641Inputs(), "Command1", highway::channel641, channel641Results(),
         "Command2", channel641Report()},
        {"Frame7", "非黏性土滩地部分", 2640, {128, 64, 0}, {255, 128, 0}, "",
         floodplainInputs(), "Command4", highway::floodplain, floodplainResults(), "Command3",
         floodplainReport()},
        {"Frame8", "非黏性土局部冲刷", 4800, {128, 128, 0}, {192, 192, 0}, "65-1修正式",
         localScourInputs("Text17", "Text18", "Text20", "Command7", "Text21", "Text22"),
         "Command9", highway::pier651,
         localScourResults("Text23", "Text24", "Text27", "Text28", "Text29"),
         "Command10", localScourReport("公路规范非黏性桥墩局部冲刷65-1式")},
        {"Frame5", "非黏性土局部冲刷", 6960, {0, 128, 0}, {128, 255, 128}, "65-2式",
         localScourInputs("Text54", "Text55", "Text56", "Command20", "Text57", "Text58"),
         "Command21", highway::pier652,
         localScourResults("Text59", "Text60", "Text61", "Text62", "Text63"),
         "Command22", localScourReport("公路规范非黏性桥墩局部冲刷65-2式")},
        {"Frame2", "黏性土河槽部分", 9240, {0, 128, 128}, {192, 255, 255}, "",
         cohesiveChannelInputs(), "Command12", highway::cohesiveChannel,
         cohesiveChannelResults(), "Command11", cohesiveChannelReport()},
        {"Frame3", "黏性土河滩部分", 11400, {0, 0, 255}, {128, 128, 255}, "",
         cohesiveFloodplainInputs(), "Command14", highway::cohesiveFloodplain,
         cohesiveFloodplainResults(), "Command15", cohesiveFloodplainReport()},
        {"Frame4", "黏性土局部冲刷", 13560, {192, 0, 192}, {255, 128, 255}, "",
         cohesivePierInputs(), "Command16", highway::cohesivePier,
         {{"H", {"Text51", "H", "m", "注释：粘性土河床桥墩局部冲刷深度"}}},
         "Command13", cohesivePierReport()},
    };
    // clang-format on
}

const Layout highwayLayout{
    .caption = "公路规范计算冲刷深",
    .width = 15810,
    .height = 9705,
    .frameHeight = 8895,
    // 返回 ends where 退出 begins.
    .back = {13920, 9120, 840, 495},
    .quit = {14760, 9120, 855, 495},
    .hint = {600, 9240, 11535, 450},
    // The window keeps the position of its layout instead of centring itself.
    .placement = Window::Placement::AsLaidOut,
};

} // namespace

HighwayScourWindow::HighwayScourWindow(Windows& windows)
    : ScourWindow(windows, highwayLayout, highway::workingValues(), frames()) {}

} // namespace qelvan
