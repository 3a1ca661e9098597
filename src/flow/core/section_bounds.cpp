#include "flow/core/section_bounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qelvan::flow {

namespace {

// Which parts a segment's share counts in, at the lower and at the upper level.
enum : std::uint8_t {
    floodplainLow = 1,
    channelLow = 2,
    floodplainHigh = 4,
    channelHigh = 8,
};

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
        s.x0 = x[k - 2];
        s.y0 = y[k - 2];
        s.x1 = x[k - 1];
        s.y1 = y[k - 1];
        s.low = std::min(s.y0, s.y1);
        s.high = std::max(s.y0, s.y1);
        s.run = s.x1 - s.x0;
        s.rise = s.high - s.low;
        s.length = std::sqrt(s.run * s.run + s.rise * s.rise);
        const bool divided = kt > 0 && kc > kt;
        if (divided && k == kt + 1)
            s.parts = floodplainHigh | channelHigh;
        else if (divided && k > kt && k <= kc)
            s.parts = channelLow | channelHigh;
        else
            s.parts = floodplainLow | floodplainHigh;
        segments_.push_back(s);
    }
}

namespace {

// The submerged length of a segment at the level z: whole once the level reaches its top.
template <class S> double wetLength(const S& s, double z) {
    if (z >= s.high) return s.length;
    if (z <= s.low) return 0;
    const double depth = z - s.low;
    const double width = s.run * (depth / s.rise);
    return std::sqrt(depth * depth + width * width);
}

// The flow area above a segment at the level z: a trapezoid, or a triangle from the lower end
// to the waterline.
template <class S> double wetArea(const S& s, double z) {
    if (z >= s.high) return s.run * ((z - s.y0) + (z - s.y1)) * 0.5;
    if (z <= s.low) return 0;
    const double depth = z - s.low;
    return depth * (s.run * (depth / s.rise)) * 0.5;
}

// Adds a segment's share to the parts it counts in at one level.
void add(SectionBounds::Parts& p, double share, bool floodplain, bool channel) {
    p.total += share;
    if (floodplain) p.floodplain += share;
    if (channel) p.channel += share;
}

} // namespace

SectionBounds::Over SectionBounds::over(double lower, double upper) const {
    Over o;
    for (const Segment& s : segments_) {
        const bool floodplainBelow = s.parts & floodplainLow, channelBelow = s.parts & channelLow;
        const bool floodplainAbove = s.parts & floodplainHigh, channelAbove = s.parts & channelHigh;
        add(o.areaLow, wetArea(s, lower), floodplainBelow, channelBelow);
        add(o.areaHigh, wetArea(s, upper), floodplainAbove, channelAbove);
        add(o.wettedLow, wetLength(s, lower), floodplainBelow, channelBelow);
        add(o.wettedHigh, wetLength(s, upper), floodplainAbove, channelAbove);
        if (s.low <= upper && s.high >= lower) {
            ++o.cut;
            o.cutRun += s.run;
            o.cutRise += s.rise;
            o.cutSpan += s.run * s.rise;
        }
    }
    // the end walls, from an end point up to the water: perimeter of the floodplains
    for (const double end : {firstY_, lastY_}) {
        add(o.wettedLow, std::max(0.0, lower - end), true, false);
        add(o.wettedHigh, std::max(0.0, upper - end), true, false);
    }
    return o;
}

} // namespace qelvan::flow
