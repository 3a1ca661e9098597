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
#include "common/core/progress.h"
#include "flow/core/depth_counter.h"
#include "flow/core/run_sizes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qelvan::flow {

inline constexpr double depthStep = 0.0001; // m

// Where the counter starts and when the search gives up.
struct Stepping {
    double first;     // first trial depth, m
    double lastDepth; // the search goes on while the counter is at most this, m
    long maxSteps;    // and while fewer steps than this have been made
    // Told how far the search is now and then; a search it stops throws Cancelled.
    Progress* progress = nullptr;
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
    // The counter where the search stopped: at the stopping or the failing step, or at the
    // last step when it ran out (a search whose first step fails leaves it at `first`).
    double counter = 0;
    std::string failure; // Failed: what failed in the failing step
};

// What a search that found no depth tells the engineer: the failing step, its trial depth
// and what failed, or how far it went without reaching the discharge.
std::string unanswered(SearchEnd end, long steps, double counter, const std::string& failure);
template <class Step> std::string unanswered(const Searched<Step>& s) {
    return unanswered(s.end, s.steps, s.counter, s.failure);
}

// How far a search is at step k, whose counter is h: the counter's way from `first` to
// `lastDepth` or the steps made of `maxSteps`, whichever is further, from 0 to 1.
inline double searchedFraction(const Stepping& s, long k, double h) {
    double f = s.maxSteps > 0 ? double(k) / double(s.maxSteps) : 1;
    const double span = s.lastDepth - s.first;
    if (span > 0 && std::isfinite(span)) f = std::max(f, (h - s.first) / span);
    return std::clamp(f, 0.0, 1.0);
}

// Steps between two tellings of the scan's progress: a cheap call among thousands of steps.
inline constexpr long progressEvery = 4096;

// Runs the search. `evaluate(h)` computes the step at the trial depth h, throwing
// CalcFailure when its arithmetic fails; `reached(step)` tells whether the step's
// discharge reaches the target. Every progressEvery steps it tells `s.progress` how far it
// is and throws Cancelled when told to stop.
template <class Evaluate, class Reached>
auto searchDepth(const Stepping& s, Evaluate&& evaluate, Reached&& reached)
    -> Searched<decltype(evaluate(0.0))> {
    Searched<decltype(evaluate(0.0))> out;
    double h = s.first;
    out.counter = h;
    try {
        for (long k = 0; k < s.maxSteps && h <= s.lastDepth; ++k, h += depthStep) {
            if (k % progressEvery == 0) tell(s.progress, searchedFraction(s, k, h));
            out.counter = h;
            out.last = evaluate(h);
            out.steps = k + 1;
            if (reached(*out.last)) {
                out.end = SearchEnd::Reached;
                return out;
            }
        }
    } catch (const CalcFailure& f) {
        out.end = SearchEnd::Failed;
        out.failure = f.what();
    }
    return out;
}

// How a search visits the trial depths; both give the same step, bit for bit.
enum class Scan {
    EveryStep, // each depth in turn
    Bounded,   // skipping runs of depths that cannot reach the target
};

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

// The level a step is taken at, as a function of its counter, for a search whose steps at
// one level are one step: by default the counter itself.
struct ByCounter {
    double operator()(double h) const { return h; }
};

// A bound that rules out nothing: with a `level`, a search that walks every level once.
inline RunBound noBound(double, double) {
    return {};
}

// Whether the water levels base + h of a search hold several steps each: where the spacing of
// the doubles at `base` is four steps or more (beyond 2^42 m), and the steps that share a level
// are passed at less cost than they take to walk.
inline bool levelsHoldSteps(double base) {
    const double b = std::abs(base);
    return std::isfinite(b) && std::nextafter(b, HUGE_VAL) - b >= 4 * depthStep;
}

// The search of `searchDepth`, with the same result (last step, end, steps), visiting few
// steps. `bound(lower, upper)` judges the steps whose counters lie in [lower, upper]: its
// `mayEnd` must be true whenever one of them may reach the target or fail; it may be true
// when none does. The first step is evaluated; then the steps are judged in runs from the
// first one not yet settled up (RunSizes): a run ruled out is passed, a run that may end the
// search is cut until it is ruled out or is one step, which is evaluated. No run holds depths
// on both sides of one of the `breaks` (depths where the search knows its bound to change its
// verdict); none is longer than `longestRun`.
//
// `level(h)`, never decreasing, is where the step of counter h stands, when two steps at one
// level give the same step but for the counter, and so end the search alike (a water level
// Zb + h that the roundings of a far bed leave where it was): the steps after a settled one
// at its level are passed without a bound.
//
// Steps are evaluated in rising order and the returned step is the last one evaluated (when a
// step fails: the step before it, then the failing one again), so an `evaluate` that leaves
// its results in place leaves them as the scan of every step does. Before each run is judged
// `s.progress` is told how far the search is (Cancelled when told to stop).
template <class Evaluate, class Reached, class Bound, class Level = ByCounter>
auto searchDepthBounded(const Stepping& s, Evaluate&& evaluate, Reached&& reached, Bound&& bound,
                        std::span<const double> breaks = {}, Level&& level = Level{})
    -> Searched<decltype(evaluate(0.0))> {
    Searched<decltype(evaluate(0.0))> out;
    DepthCounter counter(s.first, depthStep);
    out.counter = s.first;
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
        out.counter = counter.at(k);
        try {
            out.last = evaluate(counter.at(k));
        } catch (const CalcFailure& f) {
            out.failure = f.what();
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
    tell(s.progress, 0);
    if (ends(0)) return out;
    RunSizes sizes;
    for (long k = 1; k < total;) {
        tell(s.progress, searchedFraction(s, k, counter.at(k)));
        // steps at the level of the settled step before them end the search as it did not
        const double settled = level(counter.at(k - 1));
        if (level(counter.at(k)) == settled) {
            long same = k, beyond = total; // level(at(same)) == settled, beyond: not or none
            while (beyond - same > 1) {
                const long mid = same + (beyond - same) / 2;
                (level(counter.at(mid)) == settled ? same : beyond) = mid;
            }
            k = same + 1;
            continue;
        }
        long run = std::clamp(sizes.length(), 1L, std::min(longestRun, total - k));
        // a run stops short of the next break; the step at a break is judged alone
        const auto nextBreak = std::lower_bound(breakSteps.begin(), breakSteps.end(), k);
        if (nextBreak != breakSteps.end())
            run = *nextBreak == k ? 1 : std::min(run, *nextBreak - k);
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
