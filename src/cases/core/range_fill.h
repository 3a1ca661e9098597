#pragma once
// Values of one input from a start to an end in equal steps, as texts to fill a column of
// cases with.
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::cases {

// At most this many values are made at once.
inline constexpr std::size_t mostRangeValues = 100000;

struct Range {
    std::vector<std::string> texts;
    std::string error; // in the engineer's words: which text is not a number, a step of 0, …
};

// from, from + step, … up to `to` (inclusive where a step lands on it, within a millionth of
// a step); each value is from + k·step written with as many decimals as the most the three
// texts have, trailing zeros left out. The texts are read by the whole-text rule.
Range rangeTexts(std::string_view from, std::string_view to, std::string_view step);

} // namespace qelvan::cases
