#include "flow/core/depth_counter.h"
#include "flow/core/depth_search.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

namespace qelvan::flow {
namespace {

// The counter after every one of `steps` additions, compared bit for bit with the sum made
// one addition at a time, visiting the steps in rising order and then a few out of order.
void expectEveryStepAsAdded(double first, double step, long steps) {
    DepthCounter counter(first, step);
    double h = first;
    long mismatches = 0;
    for (long k = 0; k < steps; ++k, h += step) {
        if (std::bit_cast<std::uint64_t>(counter.at(k)) != std::bit_cast<std::uint64_t>(h) &&
            mismatches++ < 5)
            ADD_FAILURE() << "first " << first << " step " << step << ": counter " << k << " is "
                          << counter.at(k) << ", the sum " << h;
    }
    EXPECT_EQ(mismatches, 0);
    DepthCounter fresh(first, step);
    for (long k : {steps - 1, 0L, steps / 3, steps / 2, 1L})
        EXPECT_EQ(fresh.at(k), DepthCounter(first, step).at(k)) << k;
}

TEST(DepthCounter, EqualsTheSumOfStepsAtEveryStepOfTheSearches) {
    // the starts of the three searches, each over its whole range: ten million steps up to
    // 1000 m from 0 and from 0.001 m, a million from 0.0001 m
    expectEveryStepAsAdded(0, depthStep, 10'000'002);
    expectEveryStepAsAdded(0.001, depthStep, 10'000'002);
    expectEveryStepAsAdded(depthStep, depthStep, 1'000'001);
}

TEST(DepthCounter, EqualsTheSumOfStepsForOtherStartsAndSteps) {
    const struct {
        double first, step;
    } cases[] = {
        {1e-9, depthStep},       // many binades below the step
        {123.456, depthStep},    // a start inside a wide binade
        {-0.05, depthStep},      // through zero and the tiny binades after it
        {0, 0.3},                // a step with few spacings to spare
        {1.0 / 3, 1e-5},         // another step
        {0x1p40 - 1, depthStep}, // the step under half a spacing beyond 2^40: the counter stays
    };
    for (const auto& c : cases)
        expectEveryStepAsAdded(c.first, c.step, 300'000);
}

TEST(DepthCounter, StepsWithinTheDepthAndStepLimits) {
    const long never = LONG_MAX;
    const double endless = std::numeric_limits<double>::infinity();
    const struct {
        double first, lastDepth;
        long maxSteps, steps;
    } cases[] = {
        {0, 1000, never, 10'000'001},    // the trapezoid's last counter is just below 1000
        {0.001, 1000, never, 9'999'991}, // the natural section's
        {depthStep, endless, 1'000'000, 1'000'000}, // the floodplain search's step limit
        // ten additions of 0.0001 give 0.0010000000000000002, just beyond 0.001
        {0, 0.001, never, 10},
        {0.5, 0.25, never, 0},
        {0, 1000, 0, 0},
    };
    for (const auto& c : cases) {
        DepthCounter counter(c.first, depthStep);
        EXPECT_EQ(counter.stepsWithin(c.lastDepth, c.maxSteps), c.steps) << c.first;
    }
    // the count agrees with the additions on either side of the limit
    DepthCounter counter(0, depthStep);
    EXPECT_LE(counter.at(10'000'000), 1000);
    EXPECT_GT(counter.at(10'000'001), 1000);
}

// A counter let go leaves its stretches to the next one from the same start on its thread:
// the next counts as the additions do, whether the one before went further or less far, and
// one made while another from that start is alive counts alike.
TEST(DepthCounter, CountsAsAddedAfterAnotherFromTheSameStart) {
    const double first = 0.37;
    std::vector<double> sums{first};
    for (long k = 1; k <= 2'000'000; ++k)
        sums.push_back(sums.back() + depthStep);
    const auto expectSums = [&](DepthCounter& counter, std::initializer_list<long> steps) {
        for (long k : steps)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(counter.at(k)),
                      std::bit_cast<std::uint64_t>(sums[std::size_t(k)]))
                << k;
    };
    {
        DepthCounter far(first, depthStep);
        expectSums(far, {2'000'000});
    }
    {
        DepthCounter again(first, depthStep);
        DepthCounter inside(first, depthStep);
        expectSums(inside, {1'999'999, 7, 1'000'000});
        expectSums(again, {0, 1, 123'456, 2'000'000, 16'300});
    }
    {
        DepthCounter other(first + depthStep, depthStep);
        EXPECT_EQ(other.at(1), sums[2]);
    }
    DepthCounter last(first, depthStep);
    expectSums(last, {5, 1'500'000, 2'000'000});
}

} // namespace
} // namespace qelvan::flow
