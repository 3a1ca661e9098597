#include "flow/core/section_bounds.h"

#include "flow/core/bound_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace qelvan::flow {

namespace {

// Which part a segment's share counts in.
enum : std::uint8_t { floodplain, channel, changing };

} // namespace

bool SectionBounds::suits(std::span<const float> x, std::span<const float> y) {
    if (x.empty() || x.size() != y.size()) return false;
    const auto within = [](float v) { return std::abs(v) <= largestCoordinate; }; // NaN: false
    for (std::size_t k = 0; k < x.size(); ++k)
        if (!within(x[k]) || !within(y[k])) return false;
    return true;
}

SectionBounds::SectionBounds(std::span<const float> x, std::span<const float> y, int kt, int kc)
    : points_(static_cast<int>(x.size())) {
    if (!suits(x, y)) throw std::invalid_argument("section unfit for bounds");
    firstX_ = x.front();
    lastX_ = x.back();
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
        // the offsets of its lower end and of its higher end
        s.x0 = y0 <= y1 ? x[k - 2] : x[k - 1];
        s.x1 = y0 <= y1 ? x[k - 1] : x[k - 2];
        s.low = std::min(y0, y1);
        s.high = std::max(y0, y1);
        s.rise = s.high - s.low;
        const double dx = double(x[k - 1]) - x[k - 2];
        s.back = dx < 0;
        s.run = std::abs(dx);
        s.length = std::sqrt(s.run * s.run + s.rise * s.rise);
        s.perRise = s.rise > 0 ? s.length / s.rise : 0;
        s.fragile = s.rise > 0 && s.run > 0x1p100 * s.rise;
        s.sum = static_cast<float>(y0 + y1);
        s.lowSecond = y1 < y0;
        segments_.push_back(s);
    }
    // Segment i runs from point i + 1 to point i + 2.
    const int n = int(segments_.size());
    if (kt > 0 && kc > kt) {
        bankWidth_ = static_cast<float>(double(x[kc - 1]) - x[kt - 1]);
        if (kt < points_) {
            bankY_ = y[kt - 1];
            nextY_ = y[kt];
        }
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

SectionBounds::Counting SectionBounds::changingCounts(double lower, double upper) const {
    Counting c;
    c.mayFloodplain = upper > bankY_ && lower <= nextY_;
    c.mustFloodplain = lower > bankY_ && upper <= nextY_;
    c.mayChannel = upper > nextY_;
    c.mustChannel = lower > nextY_;
    return c;
}

namespace {

double single(double z) {
    return static_cast<float>(z);
}

} // namespace

// The share of a segment taken forward, its run |ΔX|, at the levels lower … upper, as the pass
// gives it (Pass). Dry at the levels below its lowest point (0), under water at both ends at
// or above its highest point, cut by the waterline in between, where the depth d of its wet
// end and the width w lie between their values at the ends of the cut levels, strayed as Pass
// tells (a level rounded to single precision is monotone in the level), and so the share
// between the least and the most of the products of those ends. Over a long range that is
// loose below 0, but a cut share falls below 0 only where one factor does:
// - the width, where w < stray at a level within `shift` of z (the crossing at CSng(z)), so
//   z − Y < stray · rise / run + shift: the share is then at least −(that + e) · stray / 2,
//   e the most d strays from z − Y;
// - the depth, where z − Y < e: at least −e · (w(Y + e + shift) + stray) / 2.
// The differences in double are within a few units of 2^-53 of themselves, and so of the
// share (`relative` covers them), but for the residual of CSng(CSng(z) + Y), which is bounded
// with 2^-50 of the levels to spare.
SectionBounds::Share SectionBounds::share(const Segment& s, double lower, double upper,
                                          const Pass& pass) {
    const double rel = pass.relative;
    const auto down = [rel](double v) { return v >= 0 ? v * (1 - rel) : v * (1 + rel); };
    const auto up = [rel](double v) { return v >= 0 ? v * (1 + rel) : v * (1 - rel); };
    Share r{HUGE_VAL, -HUGE_VAL};
    const auto take = [&r](double least, double most) {
        r.least = std::min(r.least, least);
        r.most = std::max(r.most, most);
    };
    if (lower <= s.low) take(0, 0);
    if (upper >= s.high) {
        const double z = std::max(lower, s.high);
        if (pass.singleMeans)
            take(down(s.run * (2 * z - s.sum) / 2), up(s.run * (2 * upper - s.sum) / 2));
        else
            take(down(s.run * ((z - s.low) + (z - s.high)) / 2),
                 up(s.run * ((upper - s.low) + (upper - s.high)) / 2));
    }
    const double a = std::max(lower, s.low), b = std::min(upper, s.high);
    if (s.rise > 0 && a <= b) {
        const double stray = pass.perRun * s.run + pass.fixed;
        const auto width = [&s](double z) {
            return std::clamp((z - s.low) / s.rise, 0.0, 1.0) * s.run;
        };
        // where the crossing is taken, and how far that is from the level
        const double ca = pass.crossingAtSingle ? single(a) : a;
        const double cb = pass.crossingAtSingle ? single(b) : b;
        const double shift = pass.crossingAtSingle ? singleUnit * std::max(-a, b) + 0x1p-149 : 0;
        const double w0 = width(ca) - stray, w1 = width(cb) + stray;
        // the depth of the wet end as the pass takes it: z − Y and a residual e
        double eLow = 0, eHigh = 0;
        if (pass.singleMeans && s.lowSecond) {
            const auto t = [&s](double z) { return double(static_cast<float>(single(z) + s.low)); };
            const double spare = 0x1p-50 * (std::max(-a, b) + std::abs(s.low));
            eLow = std::max(-pass.depth, (a + s.low) - t(b) - spare);
            eHigh = std::min(pass.depth, (b + s.low) - t(a) + spare);
        }
        const double d0 = (a - s.low) + eLow, d1 = (b - s.low) + eHigh;
        const double corners[] = {d0 * w0, d0 * w1, d1 * w0, d1 * w1};
        const auto [least, most] = std::minmax_element(std::begin(corners), std::end(corners));
        const double e = std::max({0.0, -eLow, eHigh});
        const double flat = s.run > 0 ? stray * s.rise / s.run : HUGE_VAL;
        const double narrow = (std::min(b - s.low, flat + shift) + e) * stray;
        const double shallow = e * (width(s.low + e + shift) + stray);
        take(down(std::max(*least, -std::max(narrow, shallow)) / 2), up(*most / 2));
    }
    return r;
}

SectionBounds::Sums SectionBounds::sum(const Stretch& stretch, double lower, double upper,
                                       const Pass& pass) const {
    const bool atSingle = pass.crossingAtSingle || pass.singleMeans;
    const double wetLow = atSingle ? std::min(lower, single(lower)) : lower;
    const double wetHigh = atSingle ? std::max(upper, single(upper)) : upper;
    Sums t;
    for (int i = stretch.begin; i < stretch.end; ++i) {
        const Segment& s = segments_[i];
        // Most segments are dry or under water at both ends at every level of the range: their
        // shares as share() takes them, in short.
        if (wetHigh < s.low) continue;
        if (wetLow > s.high) {
            const auto full = [&](double z) {
                return pass.singleMeans ? s.run * (2 * z - s.sum) / 2
                                        : s.run * ((z - s.low) + (z - s.high)) / 2;
            };
            const double rel = pass.relative;
            const double atLower = full(lower), atUpper = full(upper);
            const double least = atLower >= 0 ? atLower * (1 - rel) : atLower * (1 + rel);
            const double most = atUpper >= 0 ? atUpper * (1 + rel) : atUpper * (1 - rel);
            t.least += s.back ? -most : least;
            t.most += s.back ? -least : most;
            t.positive += std::max(s.back ? -least : most, 0.0);
            t.size += std::max(std::abs(least), std::abs(most));
            t.wettedLow += s.length;
            t.wettedHigh += s.length;
            continue;
        }
        const Share sh = share(s, lower, upper, pass);
        const double least = s.back ? -sh.most : sh.least, most = s.back ? -sh.least : sh.most;
        t.least += least;
        t.most += most;
        t.positive += std::max(most, 0.0);
        t.size += std::max(std::abs(sh.least), std::abs(sh.most));
        // Submerged length: d · length / rise up to the whole, at most that at the top of the
        // range. At least the hypotenuse of the depth of the wet end and the crossing's
        // distance, each at least its value at the bottom of the range, at the level the pass
        // takes it at.
        if (s.rise == 0) {
            const auto under = [&](double z) { return pass.dryAtLevel ? z > s.high : z >= s.high; };
            t.wettedLow += under(lower) ? s.length : 0;
            t.wettedHigh += under(upper) ? s.length : 0;
        } else {
            const bool movedDown = pass.singleMeans && s.lowSecond; // its vertical up to CSng(z)
            const double down = movedDown ? single(lower) : lower;
            const double across = pass.crossingAtSingle ? single(lower) : lower;
            const double v = std::clamp(down - s.low, 0.0, s.rise);
            const double h = std::clamp((across - s.low) / s.rise, 0.0, 1.0) * s.run;
            t.wettedLow += std::min(s.length, std::sqrt(v * v + h * h));
            t.wettedHigh += std::clamp(wetHigh - s.low, 0.0, s.rise) * s.perRise;
        }
        if (s.low <= wetHigh && s.high >= wetLow) {
            ++t.cut;
            t.cutRun += s.run;
            t.cutRise += s.rise;
            if (s.fragile) ++t.fragile;
            if (s.rise > 0) {
                // where the crossing lies over the range, strayed
                const auto at = [&s](double z) {
                    return s.x0 + (s.x1 - s.x0) * std::clamp((z - s.low) / s.rise, 0.0, 1.0);
                };
                const double stray = pass.perRun * s.run + pass.fixed;
                const double from = std::min(at(wetLow), at(wetHigh)) - stray;
                const double to = std::max(at(wetLow), at(wetHigh)) + stray;
                nearer(t.zeroDistance,
                       from <= 0 && to >= 0 ? 0 : std::min(std::abs(from), std::abs(to)));
            }
        }
    }
    return t;
}

void SectionBounds::nearer(std::array<double, 2>& least, double distance) {
    if (distance < least[0]) {
        least[1] = least[0];
        least[0] = distance;
    } else if (distance < least[1]) {
        least[1] = distance;
    }
}

SectionBounds::Over SectionBounds::over(double lower, double upper) const {
    return over(lower, upper, Pass{});
}

SectionBounds::Over SectionBounds::over(double lower, double upper, const Pass& pass) const {
    Over o;
    for (const Stretch& stretch : stretches_) {
        const Sums t = sum(stretch, lower, upper, pass);
        const auto of = [&](Parts& p) -> double& {
            return stretch.part == floodplain ? p.floodplain
                   : stretch.part == channel  ? p.channel
                                              : p.changing;
        };
        of(o.areaLeast) += t.least;
        of(o.areaMost) += t.most;
        of(o.areaSize) += t.size;
        of(o.areaPositive) += t.positive;
        of(o.wettedLow) += t.wettedLow;
        of(o.wettedHigh) += t.wettedHigh;
        o.cut += t.cut;
        o.cutRun += t.cutRun;
        o.cutRise += t.cutRise;
        o.fragile += t.fragile;
        for (const double d : t.zeroDistance)
            nearer(o.zeroDistance, d);
    }
    // The end walls, from an end point up to the water: perimeter of the floodplains. The
    // left-hand one reaches the level where the crossings are taken, the right-hand one the
    // level itself.
    const bool atSingle = pass.crossingAtSingle || pass.singleMeans;
    const double wetHigh = atSingle ? std::max(upper, single(upper)) : upper;
    const double leftLow = pass.crossingAtSingle ? single(lower) : lower;
    const double leftHigh = pass.crossingAtSingle ? single(upper) : upper;
    o.wettedLow.floodplain += std::max(0.0, leftLow - firstY_) + std::max(0.0, lower - lastY_);
    o.wettedHigh.floodplain += std::max(0.0, leftHigh - firstY_) + std::max(0.0, upper - lastY_);
    // an end point under water is a crossing at its own offset
    for (const auto& [x, y] : {std::pair{firstX_, firstY_}, std::pair{lastX_, lastY_}})
        if (wetHigh > y) nearer(o.zeroDistance, std::abs(x));
    for (Parts* p :
         {&o.areaLeast, &o.areaMost, &o.areaSize, &o.areaPositive, &o.wettedLow, &o.wettedHigh})
        p->total = p->floodplain + p->channel + p->changing;
    return o;
}

} // namespace qelvan::flow
