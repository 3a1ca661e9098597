#include "flow/core/depth_counter.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>

namespace qelvan::flow {

namespace {

constexpr std::int64_t twoTo53 = std::int64_t(1) << 53;

} // namespace

double DepthCounter::Stretch::value(long j) const {
    return std::ldexp(static_cast<double>(units + j * increment), exponent);
}

thread_local DepthCounter::Kept DepthCounter::kept_;

namespace {

bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

DepthCounter::DepthCounter(double first, double step) : first_(first), step_(step) {
    if (same(kept_.first, first) && same(kept_.step, step) && !kept_.stretches.empty()) {
        stretches_.swap(kept_.stretches); // a counter made inside this one starts afresh
        return;
    }
    // A search to a few metres passes a dozen or two stretches, one per binary exponent of
    // the depth: room for them at once rather than growing five times.
    stretches_.reserve(48);
    stretches_.push_back(startingAt(0, first));
}

DepthCounter::~DepthCounter() {
    if (stretches_.empty()) return; // moved from
    const bool sameCounter = same(kept_.first, first_) && same(kept_.step, step_);
    if (sameCounter && kept_.stretches.size() >= stretches_.size()) return;
    kept_.first = first_;
    kept_.step = step_;
    kept_.stretches.swap(stretches_);
}

// The stretch of equal increments that starts with the counter h after k steps; a single
// counter where the additions cannot be foretold (a tie, a counter that is not a positive
// normal number, a step as large as the binade).
DepthCounter::Stretch DepthCounter::startingAt(long k, double h) const {
    int e = 0;
    std::frexp(h, &e); // h = f · 2^e with ½ ≤ f < 1: spacing 2^(e − 53) in its binade
    Stretch s{k, static_cast<std::int64_t>(std::ldexp(h, 53 - e)), 0, e - 53, 1};
    if (!(h >= DBL_MIN) || !std::isfinite(h)) return s;
    const double r = std::ldexp(step_, 53 - e); // the step in spacings
    if (!(r < 0x1p52) || r - std::floor(r) == 0.5) return s;
    s.increment = static_cast<std::int64_t>(std::nearbyint(r));
    const long room = LONG_MAX - k;
    if (s.increment == 0) {
        s.length = room; // the step is under half a spacing: the counter stays where it is
        return s;
    }
    // While the next counter stays at least two spacings below 2^53, the exact sum lies below
    // 2^53 − 1.5 spacings and rounds to a multiple inside the binade.
    const std::int64_t more = std::max<std::int64_t>(0, (twoTo53 - 2 - s.units) / s.increment);
    s.length = static_cast<long>(std::min<std::int64_t>(more, room - 1)) + 1;
    return s;
}

void DepthCounter::extend() {
    const Stretch& last = stretches_.back();
    const double h = last.value(last.length - 1) + step_; // the addition that leaves the stretch
    stretches_.push_back(startingAt(last.k + last.length, h));
}

const DepthCounter::Stretch& DepthCounter::holding(long k) {
    while (stretches_.back().k + stretches_.back().length <= k)
        extend();
    const auto after = std::upper_bound(stretches_.begin(), stretches_.end(), k,
                                        [](long key, const Stretch& s) { return key < s.k; });
    return *(after - 1);
}

double DepthCounter::at(long k) {
    const Stretch& s = holding(k);
    return s.value(k - s.k);
}

long DepthCounter::stepsWithin(double lastDepth, long maxSteps) {
    if (maxSteps <= 0 || !(at(0) <= lastDepth)) return 0;
    if (at(maxSteps - 1) <= lastDepth) return maxSteps;
    long within = 0, beyond = maxSteps - 1; // at(within) ≤ lastDepth < at(beyond)
    while (beyond - within > 1) {
        const long mid = within + (beyond - within) / 2;
        (at(mid) <= lastDepth ? within : beyond) = mid;
    }
    return within + 1;
}

} // namespace qelvan::flow
