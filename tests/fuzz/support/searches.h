#pragma once
// Small generated cross-sections for the section calculators, their survey files, and the
// bound that keeps a fuzzed depth search short: the literal searches step 0.0001 m up to
// 100 m or 1000 m, seconds for one input, so a search runs only when the step at the
// counter it reaches after `stepBudget` steps already ends it (fails or reaches the
// discharge). The search then ends within that many steps, whatever happens before.
#include "flow/core/depth_search.h"
#include "flow/core/section_file.h"
#include "support/fuzz_bytes.h"

#include <functional>
#include <string>

namespace qelvan::fuzz {

inline constexpr int stepBudget = 600;

// One to eight points; offsets either rising from the left bank or any floats, now and then
// with offsets that turn back, and now and then far up or down (up to 1e30 m).
section::SectionData smallSection(FuzzBytes& in);

// Whether the step at the counter `first` + stepBudget steps (accumulated as the search
// accumulates it) ends the search: `ends(h)` tells whether the step at h reaches the
// discharge; a step that throws CalcFailure ends it too.
bool endsWithinBudget(double first, const std::function<bool(double h)>& ends);

// Bitwise equality of doubles (NaN equal to itself, 0 and −0 apart).
bool sameBits(double a, double b);

// Whether a bounded search ended as the scan of every step did: the same end, the same
// number of steps, the same counter and, by `same`, the same last step bit for bit.
template <class Step, class Same>
bool sameSearch(const flow::Searched<Step>& bounded, const flow::Searched<Step>& scan,
                Same&& same) {
    if (bounded.end != scan.end || bounded.steps != scan.steps) return false;
    if (!sameBits(bounded.counter, scan.counter)) return false;
    if (bounded.last.has_value() != scan.last.has_value()) return false;
    return !scan.last || same(*bounded.last, *scan.last);
}

// Writes the section as a survey file (count, then "X,Y" lines, then "Xt,Xc" when asked)
// to a scratch file of this process and returns its path.
std::string writeSurvey(const section::SectionData& s, bool withChannelBounds);

} // namespace qelvan::fuzz
