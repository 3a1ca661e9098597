#include "scour/railway_scour_window.h"

#include "scour/core/railway_scour.h"
#include "scour/scour_frame_parts.h"

namespace qelvan {

using namespace scour;

namespace {

ReportSection generalScourSection() {
    return {"计算成果:", {depthAfterScourItem, scourDepthItem}};
}

Rows channelInputs() {
    // An empty field or 0 asks for A to be derived; the derived A is written back here.
    InputRow a{
        "A", Reading::Leading, {"Text9", "A", "", "注释：单宽流量集中系数，当A>1.8时取A=1.8"}};
    a.showsKept = true;
    return channelRows({"Text1", "Text2", "Text3", "Text4"}) + bedFormingRows() + Rows{a};
}

FrameReport channelReport() {
    return {"铁路规范非黏性土河槽部分",
            {{"输入数据:", channelItems() + bedFormingItems()},
             {"系数:", {{"E系数", "E"}, concentrationItem}},
             generalScourSection()}};
}

Rows floodplainInputs() {
    return floodplainRows({"Text10", "Text11", "Text12", "Text13"}) +
           Rows{single("At", "Text14", "", "注释：河滩流量非均匀分配系数系数，取值1.0～1.15"),
                captured("Vh1", "Text15", "m/s", "注释：河滩水深1m时非粘性土不冲刷流速"),
                ViewerRow{"Command8", "Vh1值选取", ReferenceTable::RailwayNonScourVelocity}};
}

FrameReport floodplainReport() {
    return {"铁路规范非黏性土滩地部分或人工河道",
            {{"输入数据:", floodplainItems()},
             {"系数:", {{"水深1m不冲流速Vh1", "Vh1"}, {"单宽流量集中度系数At", "At"}}},
             generalScourSection()}};
}

Rows cohesiveChannelInputs() {
    InputRow a = captured("A", "Text35", "", "注释：单宽流量集中系数，取1～1.2");
    a.initial = "1.1";
    return channelRows({"Text30", "Text31", "Text32", "Text33"}) +
           Rows{single("Il", "Text34", "", ilHint), a};
}

FrameReport cohesiveChannelReport() {
    return {"铁路规范黏性土河槽部分",
            {{"输入数据:", channelItems() + std::vector<ReportItem>{ilItem, concentrationItem}},
             generalScourSection()}};
}

FrameReport cohesiveFloodplainReport() {
    return {"铁路规范黏性河滩部分",
            {{"输入数据:", floodplainItems() + std::vector<ReportItem>{ilItem}},
             generalScourSection()}};
}

// The six frames, left to right: which frame, where and in which colours (captions and
// inputs, buttons); input rows, formula, result rows and report; fields of other frames read.
std::vector<Frame> frames() {
    // clang-format off
    return {
        {nonCohesiveChannel, {240, {255, 0, 0}, {255, 128, 128}},
         channelInputs(), railway::channel,
         {depthAfterScour("Text25"), scourDepth("Text19", "注释：非粘性土河槽一般冲刷深")},
         channelReport()},
        {nonCohesiveFloodplain, {2400, {192, 64, 0}, {255, 128, 0}},
         floodplainInputs(), railway::floodplain,
         {depthAfterScour("Text26"), scourDepth("Text16", "注释：非粘性土滩地部分一般冲刷深度")},
         floodplainReport()},
        {nonCohesivePier, {4560, {128, 128, 0}, {192, 192, 0}},
         localScourInputs("Text17", "Text18", "Text20", "Command7",
                          ReferenceTable::RailwayPierShape, "Text21", "Text22"),
         railway::pier651, localScourResults("Text23", "Text24", "Text27", "Text28", "Text29"),
         localScourReport("铁路规范非黏性桥墩局部冲刷")},
        {cohesiveChannel, {6840, {0, 192, 0}, {128, 255, 128}},
         cohesiveChannelInputs(), railway::cohesiveChannel,
         {depthAfterScour("Text36"), scourDepth("Text37", "注释：粘性土河床河槽部分一般冲刷深度")},
         cohesiveChannelReport()},
        {cohesiveFloodplain, {9000, {0, 128, 128}, {0, 192, 192}},
         floodplainRows({"Text38", "Text39", "Text40", "Text41"}) +
             Rows{single("Il", "Text42", "", ilHint)},
         railway::cohesiveFloodplain,
         {depthAfterScour("Text43"), scourDepth("Text44", "注释：粘性土河滩部分一般冲刷深度")},
         cohesiveFloodplainReport(),
         // The floodplain's Vh1 is taken over as well, though the formula does not use it.
         {{"Vh1", "Text15", Reading::Captured}}},
        {cohesivePier, {11160, {192, 0, 192}, {255, 192, 255}},
         cohesivePierInputs(), railway::cohesivePier, {cohesivePierResult()},
         cohesivePierReport("铁路规范黏性土河床桥墩局部冲刷")},
    };
    // clang-format on
}

const Layout railwayLayout{
    .caption = "铁路规范计算冲刷深",
    .width = 13485,
    .height = 8010,
    .frameHeight = 7215,
    // 返回 ends where 退出 begins, and both stand just below the frames.
    .back = {11520, 7335, 840, 615},
    .quit = {12360, 7335, 855, 615},
    // The hint line ends where 返回 begins.
    .hint = {240, 7560, 11280, 435},
    .placement = Window::Placement::Centred,
};

} // namespace

RailwayScourWindow::RailwayScourWindow(Windows& windows)
    : ScourWindow(windows, railwayLayout, railway::workingValues(), frames()) {}

} // namespace qelvan
