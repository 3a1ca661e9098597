#pragma once
// Rows, results and report items that the frames of both bridge-scour windows declare
// alike, with the object names of their fields.
#include "scour/scour_window.h"

#include <array>

namespace qelvan::scour {

using Rows = std::vector<std::variant<InputRow, ViewerRow>>;
Rows operator+(Rows a, const Rows& b);
std::vector<ReportItem> operator+(std::vector<ReportItem> a, const std::vector<ReportItem>& b);

// The frames both windows have, by what they compute.
extern const FrameIdentity nonCohesiveChannel;    // Frame1
extern const FrameIdentity nonCohesiveFloodplain; // Frame7
extern const FrameIdentity nonCohesivePier;       // Frame8, formula 65-1
extern const FrameIdentity cohesiveChannel;       // Frame2
extern const FrameIdentity cohesiveFloodplain;    // Frame3
extern const FrameIdentity cohesivePier;          // Frame4

extern const char* const ilHint; // liquidity index
extern const char* const vHint;  // approach velocity after general scour

// An input read as a captured text, or in single precision; its caption is the value's
// name.
InputRow captured(const char* value, const char* field, const char* unit, std::string hint);
InputRow single(const char* value, const char* field, const char* unit, std::string hint);

// Qc, Hmc, Hc and Bc of the main channel under the bridge, and Qt, Hmt, Ht and Bt of the
// floodplain, from the fields named in that order.
Rows channelRows(std::array<const char*, 4> fields);
Rows floodplainRows(std::array<const char*, 4> fields);
// The main channel at the bed-forming discharge: Bd, Hd, d and E (0.66 at first) in Text5
// to Text8.
Rows bedFormingRows();

// Local scour at a pier in a non-cohesive bed: Hp, B1, Kξ, the button showing the table of
// the last two, d and v; its results V0, V0', Kη, n and H (H can be typed over).
Rows localScourInputs(const char* hp, const char* b1, const char* kXi, const char* tableButton,
                      ReferenceTable table, const char* d, const char* v);
std::vector<ResultRow> localScourResults(const char* v0, const char* v0Start, const char* kEta,
                                         const char* n, const char* h);
FrameReport localScourReport(std::string title);

// Local scour at a pier in a cohesive bed: Hp, B1, Kξ, the 表G button, Il and v in Text45
// to Text49 with Command17; its result H in Text51.
Rows cohesivePierInputs();
ResultRow cohesivePierResult();
FrameReport cohesivePierReport(std::string title);

// The depth after general scour Hp and the general scour depth H.
ResultRow depthAfterScour(const char* field);
ResultRow scourDepth(const char* field, std::string hint);

std::vector<ReportItem> channelItems();
std::vector<ReportItem> floodplainItems();
std::vector<ReportItem> bedFormingItems(); // Bd, Hd, d
extern const ReportItem ilItem;
extern const ReportItem concentrationItem; // A
extern const ReportItem depthAfterScourItem;
extern const ReportItem scourDepthItem;

} // namespace qelvan::scour
