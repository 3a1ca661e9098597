#include "scour/highway_scour_window.h"

#include "scour/core/highway_scour.h"
#include "scour/scour_frame_parts.h"

namespace qelvan {

using namespace scour;

namespace {

TableButton muTable(const char* button) {
    return {button, "μ值选取", ReferenceTable::PierContraction};
}

// The results of general scour: approach velocity, depth after scour and scour depth.
std::vector<Box> generalScourResults(const char* v, const char* hp, const char* h) {
    return {{"v", v}, {"Hp", hp}, {"H", h}};
}

Rows localScourBoxes(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                     const char* d, const char* v) {
    return scour::localScourBoxes(hp, b1, kXi, tableButton, ReferenceTable::HighwayPierShape, d, v);
}

// The seven frames, left to right: which frame, where and in which colours (captions and
// inputs, buttons) with its formula label; its method, input boxes and result boxes.
std::vector<Frame> frames() {
    // A typed A is ignored: the next computation overwrites it.
    std::vector<Box> channelResults = generalScourResults("Text52", "Text25", "Text19");
    channelResults.insert(channelResults.begin(), Box{"A", "Text9", 120, false});
    // clang-format off
    return {
        {nonCohesiveChannel, {480, {255, 0, 0}, {255, 128, 128}, "64-1修正式"},
         highway::channel641Method,
         channelBoxes({"Text1", "Text2", "Text3", "Text4"}) + bedFormingBoxes() +
             boxes({"μ"}, {"Text50"}) + Rows{muTable("Command18")},
         channelResults},
        {nonCohesiveFloodplain, {2640, {128, 64, 0}, {255, 128, 0}},
         highway::floodplainMethod,
         floodplainBoxes({"Text10", "Text11", "Text12", "Text13"}) + boxes({"μ"}, {"Text14"}) +
             Rows{muTable("Command19"), Box{"Vh1", "Text15", 0},
                  TableButton{"Command8", "Vh1值选取", ReferenceTable::HighwayNonScourVelocity}},
         generalScourResults("Text53", "Text26", "Text16")},
        {nonCohesivePier, {4800, {128, 128, 0}, {192, 192, 0}, "65-1修正式"},
         highway::pier651Method,
         localScourBoxes("Text17", "Text18", "Text20", "Command7", "Text21", "Text22"),
         localScourResultBoxes("Text23", "Text24", "Text27", "Text28", "Text29")},
        {{"Frame5", "非黏性土局部冲刷", "Command21", "Command22"},
         {6960, {0, 128, 0}, {128, 255, 128}, "65-2式"},
         highway::pier652Method,
         localScourBoxes("Text54", "Text55", "Text56", "Command20", "Text57", "Text58"),
         localScourResultBoxes("Text59", "Text60", "Text61", "Text62", "Text63")},
        {cohesiveChannel, {9240, {0, 128, 128}, {192, 255, 255}},
         highway::cohesiveChannelMethod,
         channelBoxes({"Text30", "Text31", "Text32", "Text33"}) +
             boxes({"Il", "A", "μ"}, {"Text34", "Text35", "Text64"}) + Rows{muTable("Command23")},
         generalScourResults("Text65", "Text36", "Text37")},
        {cohesiveFloodplain, {11400, {0, 0, 255}, {128, 128, 255}},
         highway::cohesiveFloodplainMethod,
         floodplainBoxes({"Text38", "Text39", "Text40", "Text41"}) +
             boxes({"Il", "μ"}, {"Text42", "Text66"}) + Rows{muTable("Command24")},
         generalScourResults("Text67", "Text43", "Text44")},
        {cohesivePier, {13560, {192, 0, 192}, {255, 128, 255}},
         highway::cohesivePierMethod, cohesivePierBoxes(), {cohesivePierResultBox()}},
    };
    // clang-format on
}

const WindowGeometry highwayGeometry{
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
    : ScourWindow(windows, highwayGeometry, highway::calculator, frames()) {}

} // namespace qelvan
