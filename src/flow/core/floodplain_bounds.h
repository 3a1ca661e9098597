#pragma once
// Bounds on the flow of a floodplain section over a run of levels, taken from the section's
// exact geometry with allowances for the roundings of the passes over it: what lets the
// given-discharge search skip runs of levels that cannot reach the discharge.
#include "flow/core/depth_search.h"
#include "flow/core/floodplain_geometry.h"
#include "flow/core/section_bounds.h"

#include <array>
#include <optional>

namespace qelvan::floodplain {

// Bounds on what the passes over the section give at every level from zLow to zHigh, from its
// exact geometry (divided at the same bank points) with allowances for the passes'
// roundings: what the bounded search bounds the discharge with.
struct FlowRange {
    struct Bounds {
        double below = 0, above = 0;
    };
    bool dry = false;       // no point is under water at any level of the range
    bool mayFail = false;   // a level of the range may fail, or a part's area be below 0
    double areaAbove = 0;   // A, m²
    double wettedBelow = 0; // χ, m
    Bounds floodplain;      // χt, m
    Bounds channel;         // χc, m
};
FlowRange flowRange(const flow::SectionBounds& exact, double zLow, double zHigh);

// The discharge of every level in a run of the search, bounded by that of the flowRange of
// the run's levels with the equivalent roughness at its smallest for the split of the
// perimeter between main channel and floodplains that the range allows: ne² is the mean of
// nc² and nt² weighted by χc and χt. R = A / χ, Chézy's C = R^(1/6) / ne and
// P = (i·R)^½ · (C·A) are monotone after that (std::pow up to its last unit).
class DischargeBound {
  public:
    // Where the bounded scan may stand in for the scan of every step: bank points that bound
    // a main channel, coordinates within ±1e18 m, the offsets in any order
    // (flow::SectionBounds::suits), i ≥ 0, 0.001 ≤ nc ≤ 1e100, nt > 0 and a finite q. Then a
    // step fails only where FlowRange::mayFail says it may, and the bound says so: a share
    // or a length rounded to single precision stays below 4e36, the areas below 1.4e41 m²
    // (32 766 segments 2e18 m wide under 4e18 m of water), every non-zero perimeter or width
    // at least 2^-149 m, so R, Rc, Rt and Ht stay below 1e87 in magnitude and Cc below 1e18;
    // Hc = Ac / Bc and the crossings are as FlowRange tells; ne is at least min(nc, nt) > 0.
    static std::optional<DischargeBound> fitting(const Section& s, const Reach& r, double q);

    // The depths where a part of the section (the whole, the floodplains, the main channel
    // with the segment that changes part) first has a point under water, a little less: a
    // run of levels below one of them has that part dry at every level, with the widening of
    // the levels by 2·u·|Z|. Just above them a level may fail (FlowRange::mayFail).
    std::array<double, 3> breaks() const;

    // A step reaches q when P − q ≥ 0.
    flow::RunBound judge(double hLow, double hHigh) const;

  private:
    DischargeBound(const Section& s, const Reach& r, double q);

    double discharge(const FlowRange& f) const;

    // ne at its smallest: the floodplain's share φ = χt / (χc + χt) at its smallest when
    // nt² ≥ nc², else at its largest.
    double leastRoughness(const FlowRange& f) const;

    flow::SectionBounds exact_;
    double bed_;
    Reach reach_;
    double q_;
};

} // namespace qelvan::floodplain
