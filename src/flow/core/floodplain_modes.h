#pragma once
// The two modes of a computation over a divided section: the discharge at a given depth, and
// the depth of a given discharge by a search of the levels, either discharge then split
// between main channel and floodplain. Depths in m, discharges in m³/s.
#include "flow/core/depth_search.h"
#include "flow/core/floodplain_geometry.h"

#include <string>

namespace qelvan::floodplain {

// What a computation leaves for the result box, the plot and the report.
struct Outcome {
    Flow flow;
    Split split;
    double h = 0;      // depth above the bed level, m
    float level = 0;   // the water level Zb + h in single precision, for plot and report
    std::string q;     // total discharge, "0.000"
    float qc = 0;      // main-channel discharge rounded to three decimals
    std::string qt;    // floodplain discharge, "0.000"
    std::string depth; // given discharge: the depth found, "0.000"; else empty
};

// Given depth: the discharge at the level Zb + h, split between the parts. `out` keeps
// what a failing step (CalcFailure) left. `progress` is told before the level is taken
// (Cancelled when told to stop).
void givenDepth(Section& s, const Reach& reach, double h, Outcome& out,
                Progress* progress = nullptr);
Outcome givenDepth(Section& s, const Reach& reach, double h);

// Given discharge: the depth is raised from 0.0001 m in steps of 0.0001 m, at most a
// million steps (100 m), until the section's discharge reaches q; q is then split between
// the parts. A failing step throws CalcFailure with `out.flow` and `out.h` as that step
// left them; so does a search that never reaches q, with its last step's flow and the
// depth one step beyond it. Bounded, the search skips runs of levels that can neither
// reach q nor fail, as far as it can vouch for that, with the same result. `progress` is
// told how far the search is (Cancelled when told to stop).
void givenDischarge(Section& s, const Reach& reach, double q, Outcome& out,
                    flow::Scan scan = flow::Scan::Bounded, Progress* progress = nullptr);
Outcome givenDischarge(Section& s, const Reach& reach, double q,
                       flow::Scan scan = flow::Scan::Bounded);

} // namespace qelvan::floodplain
