#include "scour/railway_scour_window.h"

#include "scour/core/railway_scour.h"
#include "scour/scour_frame_parts.h"

namespace qelvan {

using namespace scour;

namespace {

// The six frames, left to right: which frame, where and in which colours (captions and
// inputs, buttons); its method, input boxes and result boxes; boxes of other frames read.
std::vector<Frame> frames() {
    // clang-format off
    return {
        // A derived from Bd and Hd is written back into its own box.
        {nonCohesiveChannel, {240, {255, 0, 0}, {255, 128, 128}},
         railway::channelMethod,
         channelBoxes({"Text1", "Text2", "Text3", "Text4"}) + bedFormingBoxes() +
             boxes({"A"}, {"Text9"}),
         {{"Hp", "Text25"}, {"H", "Text19"}}},
        {nonCohesiveFloodplain, {2400, {192, 64, 0}, {255, 128, 0}},
         railway::floodplainMethod,
         floodplainBoxes({"Text10", "Text11", "Text12", "Text13"}) +
             boxes({"At", "Vh1"}, {"Text14", "Text15"}) +
             Rows{TableButton{"Command8", "Vh1值选取", ReferenceTable::RailwayNonScourVelocity}},
         {{"Hp", "Text26"}, {"H", "Text16"}}},
        {nonCohesivePier, {4560, {128, 128, 0}, {192, 192, 0}},
         railway::pier651Method,
         localScourBoxes("Text17", "Text18", "Text20", "Command7",
                         ReferenceTable::RailwayPierShape, "Text21", "Text22"),
         localScourResultBoxes("Text23", "Text24", "Text27", "Text28", "Text29")},
        {cohesiveChannel, {6840, {0, 192, 0}, {128, 255, 128}},
         railway::cohesiveChannelMethod,
         channelBoxes({"Text30", "Text31", "Text32", "Text33"}) +
             boxes({"Il", "A"}, {"Text34", "Text35"}),
         {{"Hp", "Text36"}, {"H", "Text37"}}},
        {cohesiveFloodplain, {9000, {0, 128, 128}, {0, 192, 192}},
         railway::cohesiveFloodplainMethod,
         floodplainBoxes({"Text38", "Text39", "Text40", "Text41"}) + boxes({"Il"}, {"Text42"}),
         {{"Hp", "Text43"}, {"H", "Text44"}},
         // the floodplain's Vh1, which the formula does not use
         {{"Vh1", "Text15"}}},
        {cohesivePier, {11160, {192, 0, 192}, {255, 192, 255}},
         railway::cohesivePierMethod, cohesivePierBoxes(), {cohesivePierResultBox()}},
    };
    // clang-format on
}

const WindowGeometry railwayGeometry{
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
    : ScourWindow(windows, railwayGeometry, railway::calculator, frames()) {}

} // namespace qelvan
