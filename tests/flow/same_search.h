#pragma once
// Comparisons of a bounded depth search with the scan of every step: the same end, the same
// number of steps, and the same values, bit for bit.
#include "flow/core/depth_search.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>

namespace qelvan::testing_support {

// A value of both searches, by name.
using Both = std::tuple<const char*, double, double>;

inline void expectSameBits(std::initializer_list<Both> values) {
    for (const auto& [name, x, y] : values)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y))
            << name << ": " << x << " and " << y;
}

// The same end, number of steps and counter, and the last steps alike by `expectSameSteps(a, b)`.
template <class Step, class Compare>
void expectSameSearch(const flow::Searched<Step>& bounded, const flow::Searched<Step>& every,
                      Compare expectSameSteps) {
    EXPECT_EQ(bounded.end, every.end);
    EXPECT_EQ(bounded.steps, every.steps);
    expectSameBits({{"counter", bounded.counter, every.counter}});
    ASSERT_EQ(bounded.last.has_value(), every.last.has_value());
    if (every.last) expectSameSteps(*bounded.last, *every.last);
}

} // namespace qelvan::testing_support
