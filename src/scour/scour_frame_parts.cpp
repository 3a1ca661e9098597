/*
 * Supplies the frame identities and box lists that both bridge-scour windows build their frames
 * from. Each builder pairs declared names with field object names in order, top to bottom, and
 * Rows join with + so a frame's inputs read as one expression.
 */
#include "scour/scour_frame_parts.h"

namespace qelvan::scour {

const FrameIdentity nonCohesiveChannel{"Frame1", "非黏性土河槽部分", "Command1", "Command2"};
const FrameIdentity nonCohesiveFloodplain{"Frame7", "非黏性土滩地部分", "Command4", "Command3"};
const FrameIdentity nonCohesivePier{"Frame8", "非黏性土局部冲刷", "Command9", "Command10"};
const FrameIdentity cohesiveChannel{"Frame2", "黏性土河槽部分", "Command12", "Command11"};
const FrameIdentity cohesiveFloodplain{"Frame3", "黏性土河滩部分", "Command14", "Command15"};
const FrameIdentity cohesivePier{"Frame4", "黏性土局部冲刷", "Command16", "Command13"};

// a is taken by value and b is appended to it, so the left rows come first and neither operand
// changes.
Rows operator+(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pairs names[k] with fields[k]; fields.at throws std::out_of_range when fields is shorter, and
// extra fields are ignored.
Rows boxes(std::vector<std::string_view> names, std::vector<std::string> fields) {
    Rows rows;
    for (std::size_t k = 0; k < names.size(); ++k)
        rows.push_back(Box{names[k], fields.at(k)});
    return rows;
}

Rows channelBoxes(std::array<const char*, 4> f) {
    return boxes({"Qc", "Hmc", "Hc", "Bc"}, {f[0], f[1], f[2], f[3]});
}

Rows floodplainBoxes(std::array<const char*, 4> f) {
    return boxes({"Qt", "Hmt", "Ht", "Bt"}, {f[0], f[1], f[2], f[3]});
}

Rows bedFormingBoxes() {
    return boxes({"Bd", "Hd", "d", "E"}, {"Text5", "Text6", "Text7", "Text8"});
}

Rows localScourBoxes(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                     ReferenceTable table, const char* d, const char* v) {
    // The table button sits between Kξ and d, so it takes the fourth row of the frame.
    return boxes({"Hp", "B1", "Kξ"}, {hp, b1, kXi}) +
           Rows{TableButton{tableButton, "B1、Kξ值选取", table}} + boxes({"d", "v"}, {d, v});
}

std::vector<Box> localScourResultBoxes(const char* v0, const char* v0Start, const char* kEta,
                                       const char* n, const char* h) {
    // Only H passes readOnly false; the 120 repeats the default captionLeft.
    return {{"V0", v0}, {"V0'", v0Start}, {"Kη", kEta}, {"n", n}, {"H", h, 120, false}};
}

Rows cohesivePierBoxes() {
    // Both windows use this list, so their cohesive pier frames show the railway pier-shape table.
    return boxes({"Hp", "B1", "Kξ"}, {"Text45", "Text46", "Text47"}) +
           Rows{TableButton{"Command17", "B1、Kξ值选取", ReferenceTable::RailwayPierShape}} +
           boxes({"Il", "v"}, {"Text48", "Text49"});
}

Box cohesivePierResultBox() {
    return {"H", "Text51"};
}

} // namespace qelvan::scour
