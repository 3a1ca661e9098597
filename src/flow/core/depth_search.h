#pragma once
// The one stepping loop of the depth searches (trapezoidal channel, natural section,
// natural section with floodplain): a trial depth raised in steps of 0.0001 m until the
// discharge at that depth reaches the given one. The counter is the accumulated sum of the
// steps, not first + k·step: the two differ in the last digits, and the printed depth and
// the step at which the search stops depend on them.
#include "common/core/failure.h"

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

} // namespace qelvan::flow
