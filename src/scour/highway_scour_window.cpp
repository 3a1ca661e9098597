#include "scour/highway_scour_window.h"

#include "scour/core/highway_scour.h"
#include "scour/scour_frame_parts.h"

namespace qelvan {

using namespace scour;

namespace {

// The lateral contraction coefficient of the flow at the piers, and the button showing its
// table.
const char* const muHint = "注释：桥墩水流的侧向压缩系数";
const ReportItem muItem{"桥墩水流侧向压缩系数μ", "μ"};

ViewerRow muTable(const char* button) {
    return {button, "μ值选取", ReferenceTable::PierContraction};
}

// The results of general scour: approach velocity, depth after scour and scour depth.
std::vector<ResultRow> generalScourResults(const char* v, int vDecimals, const char* hp,
                                           const char* h, std::string hHint) {
    return {{"v", {v, "v", "m/s", vHint}, vDecimals},
            depthAfterScour(hp),
            scourDepth(h, std::move(hHint))};
}

ReportSection generalScourSection() {
    return {"计算成果:", {{"行近流速v", "v"}, depthAfterScourItem, scourDepthItem}};
}

Rows localScourInputs(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                      const char* d, const char* v) {
    return scour::localScourInputs(hp, b1, kXi, tableButton, ReferenceTable::HighwayPierShape, d,
                                   v);
}

Rows channel641Inputs() {
    return channelRows({"Text1", "Text2", "Text3", "Text4"}) + bedFormingRows() +
           Rows{single("μ", "Text50", "", muHint), muTable("Command18")};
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
    return {"公路规范非黏性土河槽部分64-1公式",
            {{"输入数据:", channelItems() + bedFormingItems()},
             {"系数:", {{"E系数", "E"}, concentrationItem, muItem}},
             generalScourSection()}};
}

Rows floodplainInputs() {
    InputRow vh1 = captured("Vh1", "Text15", "m/s", "注释：河滩水深1m时非粘性土不冲刷流速");
    vh1.box.captionLeft = 0;
    return floodplainRows({"Text10", "Text11", "Text12", "Text13"}) +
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
             generalScourSection()}};
}

Rows cohesiveChannelInputs() {
    InputRow a = captured("A", "Text35", "", "注释：单宽流量集中系数，取1～1.2");
    a.initial = "1.1";
    return channelRows({"Text30", "Text31", "Text32", "Text33"}) +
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
         generalScourSection()}};
}

Rows cohesiveFloodplainInputs() {
    return floodplainRows({"Text38", "Text39", "Text40", "Text41"}) +
           Rows{single("Il", "Text42", "", ilHint), single("μ", "Text66", "", muHint),
                muTable("Command24")};
}

std::vector<ResultRow> cohesiveFloodplainResults() {
    return generalScourResults("Text67", 2, "Text43", "Text44", "注释：粘性土河滩部分一般冲刷深度");
}

FrameReport cohesiveFloodplainReport() {
    return {"公路规范黏性河滩部分",
            {{"输入数据:", floodplainItems() + std::vector<ReportItem>{ilItem, muItem}},
             generalScourSection()}};
}

// The seven frames, left to right: which frame, where and in which colours (captions and
// inputs, buttons) with its formula label; input rows, formula, result rows and report.
std::vector<Frame> frames() {
    // clang-format off
    return {
        {nonCohesiveChannel, {480, {255, 0, 0}, {255, 128, 128}, "64-1修正式"},
         channel641Inputs(), highway::channel641, channel641Results(), channel641Report()},
        {nonCohesiveFloodplain, {2640, {128, 64, 0}, {255, 128, 0}},
         floodplainInputs(), highway::floodplain, floodplainResults(), floodplainReport()},
        {nonCohesivePier, {4800, {128, 128, 0}, {192, 192, 0}, "65-1修正式"},
         localScourInputs("Text17", "Text18", "Text20", "Command7", "Text21", "Text22"),
         highway::pier651, localScourResults("Text23", "Text24", "Text27", "Text28", "Text29"),
         localScourReport("公路规范非黏性桥墩局部冲刷65-1式")},
        {{"Frame5", "非黏性土局部冲刷", "Command21", "Command22"},
         {6960, {0, 128, 0}, {128, 255, 128}, "65-2式"},
         localScourInputs("Text54", "Text55", "Text56", "Command20", "Text57", "Text58"),
         highway::pier652, localScourResults("Text59", "Text60", "Text61", "Text62", "Text63"),
         localScourReport("公路规范非黏性桥墩局部冲刷65-2式")},
        {cohesiveChannel, {9240, {0, 128, 128}, {192, 255, 255}},
         cohesiveChannelInputs(), highway::cohesiveChannel, cohesiveChannelResults(),
         cohesiveChannelReport()},
        {cohesiveFloodplain, {11400, {0, 0, 255}, {128, 128, 255}},
         cohesiveFloodplainInputs(), highway::cohesiveFloodplain, cohesiveFloodplainResults(),
         cohesiveFloodplainReport()},
        {cohesivePier, {13560, {192, 0, 192}, {255, 128, 255}},
         cohesivePierInputs(), highway::cohesivePier, {cohesivePierResult()},
         cohesivePierReport("公路规范黏性土河床桥墩局部冲刷")},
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
