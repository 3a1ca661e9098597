#pragma once
// The stepping loops of the depth searches (trapezoidal channel, natural section, natural
// section with floodplain): a trial depth raised in steps of 0.0001 m until the discharge at
// that depth reaches the given one. The counter is the accumulated sum of the steps, not
// first + k·step: the two differ in the last digits, and the printed depth and the step at
// which the search stops depend on them.
//
// `searchDepth` evaluates every step in turn: the reference. `searchDepthBounded` returns the
// same step having evaluated only a few: it skips runs of steps none of which can reach the
// target, as a bound supplied by the search tells.
#include "common/core/failure.h"
#include "flow/core/depth_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace qelvan::flow {

inline constexpr double depthStep = 0.0001; // m

// Where the counter starts and when the search gives up.
struct Stepping {
    double first;     // first trial depth, m
    double lastDepth; // the search goes on while the counter is at most this, m
    long maxSteps;    // and while fewer steps than this have been made
};

enum class SearchEnd {
    Reached,   // a step's discharge reached the target
    Exhausted, // the counter passed lastDepth or maxSteps steps were made
    Failed,    // a step's arithmetic failed (CalcFailure)
};

template <class Step> struct Searched {
    // The last step that completed: the stopping step when reached. A failing step leaves
    // the step before it; empty when the first step failed.
    std::optional<Step> last;
    SearchEnd end = SearchEnd::Exhausted;
    long steps = 0; // steps completed
};

// Runs the search. `evaluate(h)` computes the step at the trial depth h, throwing
// CalcFailure when its arithmetic fails; `reached(step)` tells whether the step's
// discharge reaches the target.
template <class Evaluate, class Reached>
auto searchDepth(const Stepping& s, Evaluate&& evaluate, Reached&& reached)
    -> Searched<decltype(evaluate(0.0))> {
    Searched<decltype(evaluate(0.0))> out;
    double h = s.first;
    try {
        for (long k = 0; k < s.maxSteps && h <= s.lastDepth; ++k, h += depthStep) {
            out.last = evaluate(h);
            out.steps = k + 1;
            if (reached(*out.last)) {
                out.end = SearchEnd::Reached;
                return out;
            }
        }
    } catch (const CalcFailure&) {
        out.end = SearchEnd::Failed;
    }
    return out;
}

// How a search visits the trial depths; both give the same step, bit for bit.
enum class Scan {
    EveryStep, // each depth in turn
    Bounded,   // skipping runs of depths that cannot reach the target
};

// The longest run of steps judged by one bound: 6.5536 m of depth.
inline constexpr long longestRun = 1L << 16;

// What a search's bound says of a run of steps.
struct RunBound {
    bool mayEnd = true; // a step of the run may reach the target, or fail
    // The run's bound on the discharge as a share of the target, or NaN where that means
    // nothing: how far the target still is, to size the next run.
    double share = std::numeric_limits<double>::quiet_NaN();
};

// The share of a target discharge that a bound reaches; NaN for a target of 0 or less.
inline double shareOf(double bound, double target) {
    return target > 0 ? bound / target : std::numeric_limits<double>::quiet_NaN();
}

// Sizes the runs of a bounded search from the shares of the target their bounds reached. The
// share of a run ending at step b grows about like a power of b: its exponent is taken from
// the last two runs, at first 10/3 (a discharge growing like depth^(8/3), a bound on a run from
// a to b (b / a)^(2/3) above it). A run ruled out is followed by one that goes four fifths of
// the way to where that power reaches the target; a run that may reach it is cut back to a
// quarter beyond where it does, to at most half. A run that may end the search although its
// discharge stays below the target holds a level that may fail: it is cut to an eighth, and
// the runs grow only twofold until they have passed it. Without a share, runs double after a
// run ruled out and are cut to a quarter otherwise.
class RunSizes {
  public:
    long length() const { return run_; }

    // The run from k to `last` was ruled out.
    void ruledOut(long last, double share) {
        judged(last, share);
        const bool far = last > obstacle_ && share > 0 && std::isfinite(share);
        run_ = far ? toward(last + 1, last, 0.8, longestRun) : std::min(2 * run_, longestRun);
    }

    // The run from k to `last` may end the search.
    void mayEnd(long k, long last, double share) {
        judged(last, share);
        if (!(share >= 1 && std::isfinite(share))) {
            obstacle_ = last;
            run_ = std::max(run_ / 8, 1L);
        } else {
            run_ = toward(k, last, 1.25, run_ / 2);
        }
    }

  private:
    void judged(long last, double share) {
        if (share > 0 && share_ > 0 && std::isfinite(share) && std::isfinite(share_)) {
            const double steps = std::log(double(last + 1) / double(last_ + 1));
            const double power = std::log(share / share_) / steps;
            if (std::abs(steps) > 1e-3 && power > 0) power_ = std::clamp(power, 1.0, 20.0);
        }
        last_ = last;
        share_ = share;
    }

    // The length of a run from k to `way` times the way from `last` to where the share is to
    // reach the target, at least 1 and at most `longest`.
    long toward(long k, long last, double way, long longest) const {
        const double end = double(last + 1) * std::exp(-way * std::log(share_) / power_);
        return static_cast<long>(
            std::clamp(end - double(k) + 1, 1.0, std::max(double(longest), 1.0)));
    }

    long run_ = 1, last_ = 0, obstacle_ = -1;
    double share_ = 0, power_ = 10.0 / 3;
};

// The search of `searchDepth`, with the same result (last step, end, steps), visiting few
// steps. `bound(lower, upper)` judges the steps whose counters lie in [lower, upper]: its
// `mayEnd` must be true whenever one of them may reach the target or fail; it may be true
// when none does. No run holds depths on both sides of one of the `breaks`: depths where the
// search knows its bound to change its verdict. Steps are evaluated in rising order and the
// returned step is the last one evaluated (when a step fails: the step before it, then the failing
// one again), so an `evaluate` that leaves its results in place leaves them as the scan of every
// step does.
//
// The steps are judged in runs from the first unresolved step up. A run ruled out is passed,
// and the next one sized by the share of the target its bound reached: a discharge that grows
// like a power of the depth, at least 5/3, with the bound on a run from step a to step b at
// most (b / a)^(2/3) above its value at b (the perimeter of a's level, the area of b's), stays
// below the target over a run from b to b · share^(−0.3). Far below the target the runs thus
// grow fast, near it they shrink. A run that may end the search is cut to a quarter until it
// is ruled out or is one step, which is evaluated. Runs are at most `longestRun` steps.
template <class Evaluate, class Reached, class Bound>
auto searchDepthBounded(const Stepping& s, Evaluate&& evaluate, Reached&& reached, Bound&& bound,
                        std::span<const double> breaks = {}) -> Searched<decltype(evaluate(0.0))> {
    Searched<decltype(evaluate(0.0))> out;
    DepthCounter counter(s.first, depthStep);
    const long total = counter.stepsWithin(s.lastDepth, s.maxSteps);
    if (total == 0) return out;
    // the first step at or beyond each break: no run holds steps on both sides of one
    std::vector<long> breakSteps;
    for (const double depth : breaks)
        breakSteps.push_back(counter.stepsWithin(std::nextafter(depth, -HUGE_VAL), s.maxSteps));
    std::sort(breakSteps.begin(), breakSteps.end());
    long latest = -1; // the step evaluated last
    // Evaluates step k: true when it ends the search by reaching the target or failing.
    const auto ends = [&](long k) {
        try {
            out.last = evaluate(counter.at(k));
        } catch (const CalcFailure&) {
            if (k > 0 && latest != k - 1) {
                // the step before, whose results the failing step leaves partly overwritten
                out.last = evaluate(counter.at(k - 1));
                try {
                    evaluate(counter.at(k));
                } catch (const CalcFailure&) {
                }
            }
            out.steps = k;
            out.end = SearchEnd::Failed;
            return true;
        }
        latest = k;
        out.steps = k + 1;
        if (!reached(*out.last)) return false;
        out.end = SearchEnd::Reached;
        return true;
    };
    if (ends(0)) return out;
    RunSizes sizes;
    for (long k = 1; k < total;) {
        long run = std::clamp(sizes.length(), 1L, std::min(longestRun, total - k));
        const auto nextBreak = std::upper_bound(breakSteps.begin(), breakSteps.end(), k);
        if (nextBreak != breakSteps.end()) run = std::min(run, *nextBreak - k);
        const long last = k + run - 1;
        const RunBound b = bound(counter.at(k), counter.at(last));
        if (!b.mayEnd) {
            sizes.ruledOut(last, b.share);
            k = last + 1;
        } else if (run > 1) {
            sizes.mayEnd(k, last, b.share);
        } else if (ends(k)) {
            return out;
        } else {
            sizes.ruledOut(k, b.share); // the step itself did not end the search
            ++k;
        }
    }
    if (latest != total - 1) ends(total - 1);
    out.end = SearchEnd::Exhausted;
    return out;
}

} // namespace qelvan::flow
