#pragma once
// The computation of the floodplain-section window on its working values: the section read
// from its survey file, the discharge at a given depth or the depth of a given discharge,
// the split between main channel and floodplains, the result lines, and what the section
// picture needs. Offsets, levels and depths in m, discharges in m³/s.
#include "common/core/method.h"
#include "common/core/working_values.h"

#include <vector>

namespace qelvan {
class Calculation;
}

namespace qelvan::floodplain {

// The inputs the window reads for a computation (not kept as they are read: the survey
// must be read before anything is kept).
namespace input {
inline constexpr const char* surveyFile = "数据文件";          // path of the survey file (bytes)
inline constexpr const char* slope = "纵坡";                   // i, single precision
inline constexpr const char* channelRoughness = "主槽糙率";    // nc
inline constexpr const char* floodplainRoughness = "滩地糙率"; // nt, single precision
inline constexpr const char* discharge = "流量"; // Q, read in the given-discharge mode
inline constexpr const char* depth = "水深";     // h, read in the given-depth mode
} // namespace input

// The result box's name in the group.
inline constexpr const char* resultBox = "结果";

// What the picture of the last computation shows.
struct Picture {
    std::vector<float> x, y; // the surveyed points 1 … N, m
    int kt = 0, kc = 0;      // the bank points, counted from 1
    float level = 0;         // the water level, m
    float bt = 0, bc = 0;    // floodplain and main-channel widths at that level, m
};

// The working values the report prints: Zb (text), i, nc, nt, h (the given depth, or the
// depth found as its "0.000" text), Q (the given discharge until its "0.000" text replaces
// it), A, χ, R, C, At, χt, Rt, Ct, Ht, Ac, χc, Rc, Cc, Hc, Qc, Qt (text) and the level.
WorkingValues workingValues();

// The computations of the two modes (the given depth, the given discharge), step by step:
// - a survey file that cannot be read is rejected with "   出错了" and nothing is kept;
// - Zb is kept; bank offsets that match no point or bound no main channel are a
//   CalcFailure;
// - i, nc, nt and the given h or Q are kept;
// - the flow quantities are kept as far as they were computed, also when a step fails or
//   the given discharge is not reached within 100 m of depth (both CalcFailure; the depth
//   then keeps the search counter);
// - Q, Qt, Qc, the level (and in the given-discharge mode the depth found) are kept, the
//   result lines shown and the Picture handed over.
void givenDepthGroup(Calculation& c);
void givenDischargeGroup(Calculation& c);

// The two modes of Tcjyl, over one set of working values, and the calculator they make.
extern const Method dischargeAtDepth;
extern const Method depthOfDischarge;
extern const Calculator calculator;

} // namespace qelvan::floodplain
