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
#include <optional>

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

// The search of `searchDepth`, with the same result (last step, end, steps), visiting few
// steps. `mayReach(lower, upper)` must be true whenever a step with a counter in
// [lower, upper] may reach the target or fail; it may be true when none does. Steps are
// evaluated in rising order and the returned step is the last one evaluated (when a step
// fails: the step before it, then the failing one again), so an `evaluate` that leaves its
// results in place leaves them as the scan of every step does.
//
// Runs start at one step and double up to `longestRun`, so that a deep search judges few runs
// and a shallow one few steps; a run whose bound reaches the target is halved until the first
// reaching (or failing) step is found or its halves are ruled out.
template <class Evaluate, class Reached, class MayReach>
auto searchDepthBounded(const Stepping& s, Evaluate&& evaluate, Reached&& reached,
                        MayReach&& mayReach) -> Searched<decltype(evaluate(0.0))> {
    Searched<decltype(evaluate(0.0))> out;
    DepthCounter counter(s.first, depthStep);
    const long total = counter.stepsWithin(s.lastDepth, s.maxSteps);
    if (total == 0) return out;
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
    const auto bounded = [&](long lo, long hi) { return mayReach(counter.at(lo), counter.at(hi)); };
    // The first step among lo … hi, whose bound reaches, that ends the search.
    const auto firstEnding = [&](const auto& self, long lo, long hi) -> bool {
        if (lo == hi) return ends(lo);
        const long mid = lo + (hi - lo) / 2;
        return (bounded(lo, mid) && self(self, lo, mid)) ||
               (bounded(mid + 1, hi) && self(self, mid + 1, hi));
    };
    for (long k = 1, run = 1; k < total; k += run, run = std::min(2 * run, longestRun)) {
        const long hi = k + std::min(run, total - k) - 1;
        if (bounded(k, hi) && firstEnding(firstEnding, k, hi)) return out;
    }
    if (latest != total - 1) ends(total - 1);
    out.end = SearchEnd::Exhausted;
    return out;
}

} // namespace qelvan::flow
