#include "flow/core/section_bounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qelvan::flow {

namespace {

// Which part a segment's share counts in.
enum : std::uint8_t { floodplain, channel, changing };

} // namespace

bool SectionBounds::suits(std::span<const float> x, std::span<const float> y) {
    if (x.empty() || x.size() != y.size()) return false;
    const auto within = [](float v) { return std::abs(v) <= largestCoordinate; }; // NaN: false
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (!within(x[k]) || !within(y[k])) return false;
        if (k > 0 && x[k] < x[k - 1]) return false;
    }
    return true;
}

SectionBounds::SectionBounds(std::span<const float> x, std::span<const float> y, int kt, int kc)
    : points_(static_cast<int>(x.size())) {
    if (!suits(x, y)) throw std::invalid_argument("section unfit for bounds");
    firstY_ = y.front();
    lastY_ = y.back();
    for (std::size_t k = 0; k < x.size(); ++k) {
        largestX_ = std::max(largestX_, std::abs(double(x[k])));
        largestY_ = std::max(largestY_, std::abs(double(y[k])));
    }
    segments_.reserve(x.size());
    for (int k = 2; k <= points_; ++k) { // the segment from point k − 1 to point k
        Segment s;
        const double y0 = y[k - 2], y1 = y[k - 1];
        s.low = std::min(y0, y1);
        s.high = std::max(y0, y1);
        s.rise = s.high - s.low;
        s.run = double(x[k - 1]) - x[k - 2];
        s.length = std::sqrt(s.run * s.run + s.rise * s.rise);
        s.halfSlope = s.rise > 0 ? s.run / (2 * s.rise) : 0;
        s.perRise = s.rise > 0 ? s.length / s.rise : 0;
        segments_.push_back(s);
    }
    // Segment i runs from point i + 1 to point i + 2.
    const int n = int(segments_.size());
    if (kt > 0 && kc > kt) {
        stretches_ = {{0, kt - 1, floodplain},
                      {kt - 1, std::min(kt, n), changing},
                      {std::min(kt, n), kc - 1, channel},
                      {kc - 1, n, floodplain}};
    } else {
        stretches_ = {{0, n, floodplain}};
    }
    const double none = HUGE_VAL;
    lowest_ = {std::min(firstY_, lastY_), none, none, std::min(firstY_, lastY_)};
    for (const Stretch& stretch : stretches_) {
        double& part = stretch.part == floodplain ? lowest_.floodplain
                       : stretch.part == channel  ? lowest_.channel
                                                  : lowest_.changing;
        for (int i = stretch.begin; i < stretch.end; ++i) {
            part = std::min(part, segments_[i].low);
            lowest_.total = std::min(lowest_.total, segments_[i].low);
        }
    }
}

// The shares of a stretch of segments. A segment wetted to the depth d above its lowest point
// (at most its rise) holds the triangle run · d² / (2 · rise), and above its highest point
// the rectangle run · (z − high) besides; its submerged length is d · length / rise, whole
// once the level reaches its top.
SectionBounds::Sums SectionBounds::sum(const Stretch& stretch, double lower, double upper,
                                       const Crossings& walk) const {
    const double rounded = 1 + 3 * 0x1p-24; // a share rounded twice to single precision, and ½
    Sums t;
    for (int i = stretch.begin; i < stretch.end; ++i) {
        const Segment& s = segments_[i];
        const double dLow = std::min(std::max(lower - s.low, 0.0), s.rise);
        const double dHigh = std::min(std::max(upper - s.low, 0.0), s.rise);
        const double areaLow = s.halfSlope * dLow * dLow + s.run * std::max(lower - s.high, 0.0);
        t.areaLow += areaLow;
        t.areaHigh += s.halfSlope * dHigh * dHigh + s.run * std::max(upper - s.high, 0.0);
        t.wettedLow += lower >= s.high ? s.length : dLow * s.perRise;
        t.wettedHigh += upper >= s.high ? s.length : dHigh * s.perRise;
        // A share the walk gives at a level of the range: exactly taken at least areaLow, less
        // its rounding; a partial share (d · distance to the crossing / 2 at the depth d of the
        // wet end, at least the depth d_low at the lower level) loses at most d · stray / 2 as
        // its crossing strays, so it is at least d_low · (d_low · run / rise − stray) / 2.
        double certain = areaLow * (1 - walk.relative);
        if (s.low <= upper && s.high >= lower) {
            ++t.cut;
            t.cutRun += s.run;
            t.cutRise += s.rise;
            t.cutSpan += s.run * s.rise;
            const double stray = walk.perRun * s.run + walk.fixed;
            if (dLow < s.rise)
                certain =
                    dLow * (dLow * s.halfSlope * 2 * (1 - walk.relative) - stray * rounded) / 2;
            // The crossing lies beyond the wet end only where its exact distance is below
            // `stray`: at a depth below stray · rise / run (plus the walk's shift of the level).
            const double depth = std::min(s.rise, stray * s.rise / s.run + walk.level);
            t.shortfall += depth * stray / 2 * rounded;
        }
        t.surest = std::max(t.surest, certain);
    }
    return t;
}

SectionBounds::Over SectionBounds::over(double lower, double upper) const {
    return over(lower, upper, Crossings{});
}

SectionBounds::Over SectionBounds::over(double lower, double upper, const Crossings& walk) const {
    Over o;
    for (const Stretch& stretch : stretches_) {
        const Sums t = sum(stretch, lower, upper, walk);
        const auto of = [&](Parts& p) -> double& {
            return stretch.part == floodplain ? p.floodplain
                   : stretch.part == channel  ? p.channel
                                              : p.changing;
        };
        of(o.areaLow) += t.areaLow;
        of(o.areaHigh) += t.areaHigh;
        of(o.wettedLow) += t.wettedLow;
        of(o.wettedHigh) += t.wettedHigh;
        of(o.shortfall) += t.shortfall;
        of(o.surest) = std::max(of(o.surest), t.surest);
        o.cut += t.cut;
        o.cutRun += t.cutRun;
        o.cutRise += t.cutRise;
        o.cutSpan += t.cutSpan;
    }
    // the end walls, from an end point up to the water: perimeter of the floodplains
    for (const double end : {firstY_, lastY_}) {
        o.wettedLow.floodplain += std::max(0.0, lower - end);
        o.wettedHigh.floodplain += std::max(0.0, upper - end);
    }
    for (Parts* p : {&o.areaLow, &o.areaHigh, &o.wettedLow, &o.wettedHigh, &o.shortfall})
        p->total = p->floodplain + p->channel + p->changing;
    o.surest.total = std::max({o.surest.floodplain, o.surest.channel, o.surest.changing});
    return o;
}

} // namespace qelvan::flow
