#pragma once
// The wetted geometry of a surveyed section taken exactly, as the polyline through its points
// with vertical walls at both ends up to the water: what the bounded depth searches of the
// natural-section windows bound their discharge with. Over a range of water levels it gives
// the flow area and the wetted perimeter at its bottom and at its top (by parts), and sums
// over the segments that the waterline may cut within the range, with which a search sizes
// the rounding its own walk can make there. Offsets, levels in m.
//
// With offsets that never decrease, the exact area (the integral of the depth below the
// level) and the exact wetted perimeter (the length of the submerged polyline and walls) never
// decrease as the level rises. They are evaluated here in double precision, each segment's
// share to a few units of 2^-53 and the sums to (N + 16) · 2^-53 of themselves.
#include <cstdint>
#include <span>
#include <vector>

namespace qelvan::flow {

class SectionBounds {
  public:
    // The largest offset or elevation, in magnitude, that the bounds are sized for, m.
    static constexpr double largestCoordinate = 1e7;

    // Whether the bounds hold for these points: offsets that never decrease, and every
    // coordinate finite within ±largestCoordinate.
    static bool suits(std::span<const float> x, std::span<const float> y);

    // Points 1 … N from the left bank to the right, of a section that `suits`. For a section
    // divided into main channel and floodplains, `kt` < `kc` are its bank points, counted from
    // 1: the segments up to point kt belong to the left floodplain, those up to point kc to the
    // main channel, the rest to the right floodplain; 0, 0 leaves it undivided (all floodplain).
    // The segment from kt to kt + 1 belongs to the left floodplain while only its left end is
    // under water and to the main channel once its right end is: its share is given apart.
    SectionBounds(std::span<const float> x, std::span<const float> y, int kt = 0, int kc = 0);

    // A quantity by parts at one level: flow area (m²) or wetted perimeter (m).
    struct Parts {
        double floodplain = 0; // both floodplains (the perimeter with their end walls) …
        double channel = 0;    // … and the main channel, without the segment that changes part
        double changing = 0;   // the segment from the left bank point to the next point
        double total = 0;      // the whole section
    };

    // How the crossings of a walk over the section stray: within perRun·|ΔX| + fixed of the
    // exact crossing of a level within `level` of the walk's, and every segment's share of the
    // area within `relative` of itself.
    struct Crossings {
        double relative = 0, perRun = 0, fixed = 0, level = 0;
    };

    // The geometry over the water levels lower … upper.
    struct Over {
        Parts areaLow, areaHigh;     // flow area at the lower and at the upper level
        Parts wettedLow, wettedHigh; // wetted perimeter at the lower and at the upper level
        // The segments with their lowest point at most `upper` and their highest at least
        // `lower`: those the waterline can cut at a level in the range.
        long cut = 0;       // how many
        double cutRun = 0;  // the sum of their horizontal extents |ΔX|, m
        double cutRise = 0; // the sum of their vertical extents |ΔY|, m
        double cutSpan = 0; // the sum of |ΔX| · |ΔY|, m²
        // For a walk whose crossings stray as `Crossings` tells, the area shares it gives at any
        // level of the range, by part: the largest share one segment certainly has (at least
        // its exact share at the lower level less its rounding), and the most the shares of
        // the cut segments together can fall below 0 (a crossing beyond the wet end of its
        // segment: only where the exact crossing lies that close to it), m².
        Parts surest, shortfall;
    };
    Over over(double lower, double upper, const Crossings& walk) const;
    Over over(double lower, double upper) const; // with crossings that do not stray

    // The lowest elevation of each part's segments and walls, m: below it the part is dry;
    // +∞ for a part without segments.
    const Parts& lowest() const { return lowest_; }

    int points() const { return points_; }
    double largestOffset() const { return largestX_; }    // max |X|, m
    double largestElevation() const { return largestY_; } // max |Y|, m

  private:
    // A segment's shape, as its shares need it.
    struct Segment {
        double low, high; // lowest and highest elevation, m
        double rise, run; // |ΔY|, |ΔX|, m
        double halfSlope; // run / (2 · rise), 0 for a level segment
        double perRise;   // length / rise, 0 for a level segment
        double length;    // m
    };
    // The segments of one part, in a row.
    struct Stretch {
        int begin, end;
        std::uint8_t part;
    };
    // One stretch's shares and cut segments over a range of levels.
    struct Sums {
        double areaLow = 0, areaHigh = 0, wettedLow = 0, wettedHigh = 0;
        long cut = 0;
        double cutRun = 0, cutRise = 0, cutSpan = 0, surest = 0, shortfall = 0;
    };
    Sums sum(const Stretch& s, double lower, double upper, const Crossings& walk) const;

    std::vector<Segment> segments_;
    std::vector<Stretch> stretches_;
    double firstY_ = 0, lastY_ = 0; // the end points, whose walls belong to the floodplains
    Parts lowest_;
    int points_ = 0;
    double largestX_ = 0, largestY_ = 0;
};

} // namespace qelvan::flow
