#pragma once
// The wetted geometry of a surveyed section taken exactly, as the polyline through its points
// with vertical walls at both ends up to the water: what the bounded depth searches of the
// natural-section windows bound their discharge with. Over a range of water levels it gives
// the least and the most flow area a pass over the section can give, from each segment's
// exact share and how far the pass's roundings can take it (Pass), and the wetted perimeter
// at the bottom and at the top of the range, by parts, with the segments that the waterline
// may cut within the range. Offsets, levels in m.
//
// The passes take each segment's share of the area with the sign of its run ΔX: a segment
// whose offset turns back (ΔX < 0) takes its share off. Every segment's share (the integral
// of the depth below the level along its horizontal extent |ΔX|) never decreases as the level
// rises, nor does its submerged length; a turned-back segment's area therefore falls as the
// level rises, and the area of the whole at any level of a range lies between the shares of
// the segments that run forward taken at the bottom of the range less those that turn back
// taken at its top, and the other way round. Evaluated in double precision, each share is
// within a few units of 2^-53 of itself and the sums within (N + 16) · 2^-53 of the sum of
// the shares' magnitudes.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace qelvan::flow {

class SectionBounds {
  public:
    // The largest offset or elevation, in magnitude, that the bounds are sized for, m: below it
    // no share of a pass (at most 2e18 m wide and 4e18 m deep) leaves the single range.
    static constexpr double largestCoordinate = 1e18;

    // Whether the bounds hold for these points: every coordinate finite within
    // ±largestCoordinate, the offsets in any order.
    static bool suits(std::span<const float> x, std::span<const float> y);

    // Points 1 … N from the left bank to the right, of a section that `suits`. For a section
    // divided into main channel and floodplains, `kt` < `kc` are its bank points, counted from
    // 1: the segments up to point kt belong to the left floodplain, those up to point kc to the
    // main channel, the rest to the right floodplain; 0, 0 leaves it undivided (all floodplain).
    // The segment from kt to kt + 1 belongs to the left floodplain while only its left end is
    // under water and to the main channel once its right end is: its share is given apart.
    SectionBounds(std::span<const float> x, std::span<const float> y, int kt = 0, int kc = 0);

    // A quantity by parts: flow area (m²) or wetted perimeter (m).
    struct Parts {
        double floodplain = 0; // both floodplains (the perimeter with their end walls) …
        double channel = 0;    // … and the main channel, without the segment that changes part
        double changing = 0;   // the segment from the left bank point to the next point
        double total = 0;      // the whole section
    };

    // How a pass over the section takes each segment's share at the level z of a step, and how
    // far it strays from the exact share. A segment under water at both ends gives
    // run · (z − mean), its mean elevation exact, or CSng(Y0 + Y1) / 2 with `singleMeans`. A
    // segment that the waterline cuts gives d · w / 2: d the depth of its wet end, z − Y; w the
    // exact wet width at the level the crossing is interpolated at (z, or CSng(z) with
    // `crossingAtSingle`), strayed by at most perRun · |ΔX| + fixed. With `singleMeans` a
    // segment whose lower end comes second (the pass moves its dry first end onto the
    // waterline, at CSng(z)) takes d as 2·z − CSng(CSng(z) + Y), within `depth` of z − Y.
    // Each share is then within `relative` of itself. With `dryAtLevel` a point exactly at the
    // level is dry (so is a level segment there), else wet.
    struct Pass {
        double relative = 0;
        double perRun = 0, fixed = 0; // m per m, m
        double depth = 0;             // m
        bool crossingAtSingle = false, singleMeans = false, dryAtLevel = false;
    };

    // The geometry over the water levels lower … upper.
    struct Over {
        // The least and the most area the pass gives at a level of the range, before the sums
        // round; the sum of the largest magnitude of each segment's share, which the sums round
        // by; the sum of the shares' most where it is above 0 (none: every share is at most 0,
        // and so is their sum however it rounds), m².
        Parts areaLeast, areaMost, areaSize, areaPositive;
        // The least and the most exact wetted perimeter at a level of the range, as the pass
        // takes its levels (rounded to single precision or not), m: the walls and the cut
        // segments' lengths at the bottom and at the top of the range, widened to the levels
        // rounded to single precision where the pass takes those, a cut segment's at least the
        // hypotenuse of the least depth of its wet end and the least distance to its crossing.
        Parts wettedLow, wettedHigh;
        // The segments with their lowest point at most the top of the range and their highest at
        // least its bottom, so widened: those the waterline may cut at a level of the range.
        long cut = 0;       // how many
        double cutRun = 0;  // the sum of their horizontal extents |ΔX|, m
        double cutRise = 0; // the sum of their vertical extents |ΔY|, m
        // Of these, how many are so flat (|ΔX| > 2^100 · |ΔY|) that a crossing interpolated in
        // single precision may overflow.
        long fragile = 0;
        // The two least distances from offset 0 of the crossings the pass may take at a level
        // of the range, each from a segment of its own: a cut segment's crossing (strayed), or an
        // end point that may be under water, which a pass takes as a crossing at its offset, m.
        std::array<double, 2> zeroDistance{HUGE_VAL, HUGE_VAL};
    };
    Over over(double lower, double upper, const Pass& pass) const;
    Over over(double lower, double upper) const; // the exact geometry

    // The lowest elevation of each part's segments and walls, m: below it the part is dry;
    // +∞ for a part without segments.
    const Parts& lowest() const { return lowest_; }

    // Where the segment that changes part counts, for passes that take a point at the level as
    // dry: in the floodplain at the levels z with Y(kt) < z ≤ Y(kt + 1), in the main channel
    // above Y(kt + 1). Whether it may, and whether it must, at some (every) level of a range.
    struct Counting {
        bool mayFloodplain = false, mustFloodplain = false;
        bool mayChannel = false, mustChannel = false;
    };
    Counting changingCounts(double lower, double upper) const;

    // Xc − Xt in single precision: the widest the main channel can be, m (0 when undivided).
    double bankWidth() const { return bankWidth_; }

    int points() const { return points_; }
    double largestOffset() const { return largestX_; }    // max |X|, m
    double largestElevation() const { return largestY_; } // max |Y|, m

  private:
    // A segment's shape, as its shares need it.
    struct Segment {
        double x0, x1;    // offsets of its lower end and of its higher end, m
        double low, high; // lowest and highest elevation, m
        double rise, run; // |ΔY|, |ΔX|, m
        double perRise;   // length / rise, 0 for a level segment
        double length;    // m
        double sum;       // CSng(Y0 + Y1), m
        bool back;        // its offset turns back: ΔX < 0
        bool lowSecond;   // its lower end is its second point
        bool fragile;     // |ΔX| > 2^100 · |ΔY| > 0
    };
    // The segments of one part, in a row.
    struct Stretch {
        int begin, end;
        std::uint8_t part;
    };
    // One stretch's shares and cut segments over a range of levels.
    struct Sums {
        double least = 0, most = 0, size = 0, positive = 0, wettedLow = 0, wettedHigh = 0;
        long cut = 0, fragile = 0;
        double cutRun = 0, cutRise = 0;
        std::array<double, 2> zeroDistance{HUGE_VAL, HUGE_VAL};
    };
    // Keeps the two least distances.
    static void nearer(std::array<double, 2>& least, double distance);
    Sums sum(const Stretch& s, double lower, double upper, const Pass& pass) const;
    // The least and the most share of a segment taken forward, at the levels lower … upper.
    struct Share {
        double least, most;
    };
    static Share share(const Segment& s, double lower, double upper, const Pass& pass);

    std::vector<Segment> segments_;
    std::vector<Stretch> stretches_;
    double firstX_ = 0, lastX_ = 0; // the end points, whose walls belong to the floodplains
    double firstY_ = 0, lastY_ = 0;
    double bankY_ = HUGE_VAL, nextY_ = HUGE_VAL; // Y(kt), Y(kt + 1); none: never wet
    double bankWidth_ = 0;
    Parts lowest_;
    int points_ = 0;
    double largestX_ = 0, largestY_ = 0;
};

} // namespace qelvan::flow
