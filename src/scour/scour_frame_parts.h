#pragma once
// Where the boxes stand in the frames both bridge-scour windows have alike: the object names
// of their fields by the declared names they hold.
#include "scour/scour_window.h"

#include <array>

namespace qelvan::scour {

using Rows = std::vector<std::variant<Box, TableButton>>;
Rows operator+(Rows a, const Rows& b);

// The frames both windows have, by what they compute.
extern const FrameIdentity nonCohesiveChannel;    // Frame1
extern const FrameIdentity nonCohesiveFloodplain; // Frame7
extern const FrameIdentity nonCohesivePier;       // Frame8, formula 65-1
extern const FrameIdentity cohesiveChannel;       // Frame2
extern const FrameIdentity cohesiveFloodplain;    // Frame3
extern const FrameIdentity cohesivePier;          // Frame4

// Boxes of the named inputs, top to bottom, in the fields named alike.
Rows boxes(std::vector<std::string_view> names, std::vector<std::string> fields);

// Qc, Hmc, Hc, Bc of the main channel and Qt, Hmt, Ht, Bt of the floodplain; the main
// channel at the bed-forming discharge: Bd, Hd, d and E in Text5 to Text8.
Rows channelBoxes(std::array<const char*, 4> fields);
Rows floodplainBoxes(std::array<const char*, 4> fields);
Rows bedFormingBoxes();

// Local scour at a pier in a non-cohesive bed: Hp, B1, Kξ, the button showing the table of
// the last two, d and v; its results V0, V0', Kη, n and H (H can be typed over).
Rows localScourBoxes(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                     ReferenceTable table, const char* d, const char* v);
std::vector<Box> localScourResultBoxes(const char* v0, const char* v0Start, const char* kEta,
                                       const char* n, const char* h);

// Local scour at a pier in a cohesive bed: Hp, B1, Kξ, the 表G button, Il and v in Text45
// to Text49 with Command17; its result H in Text51.
Rows cohesivePierBoxes();
Box cohesivePierResultBox();

} // namespace qelvan::scour
