#include "flow/core/depth_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace qelvan::flow {
namespace {

struct Trial {
    double h;
    long index;
};

// A stand-in geometry whose discharge is the step index: the search stops at `target`,
// fails at `failAt` (−1: never).
Searched<Trial> run(const Stepping& s, long target, long failAt, std::vector<double>* depths) {
    long index = 0;
    return searchDepth(
        s,
        [&](double h) {
            if (index == failAt) throw CalcFailure("stand-in failure");
            if (depths) depths->push_back(h);
            return Trial{h, index++};
        },
        [&](const Trial& t) { return t.index >= target; });
}

TEST(DepthSearch, TheCounterIsTheAccumulatedSumOfSteps) {
    std::vector<double> depths;
    const Searched<Trial> found = run({0.001, 1000, 100}, 50, -1, &depths);
    ASSERT_EQ(found.end, SearchEnd::Reached);
    ASSERT_EQ(depths.size(), 51u);
    double h = 0.001;
    for (std::size_t k = 0; k < depths.size(); ++k, h += depthStep)
        EXPECT_EQ(depths[k], h) << k; // bit for bit the sum, not 0.001 + k * 0.0001
    EXPECT_EQ(found.last->h, depths.back());
    EXPECT_EQ(found.steps, 51);
}

TEST(DepthSearch, EndsByReachingRunningOutOrFailing) {
    const long never = std::numeric_limits<long>::max();
    const struct {
        const char* name;
        Stepping stepping;
        long target, failAt;
        SearchEnd end;
        long steps;     // steps completed
        long lastIndex; // index of the last completed step, −1: none
        long stopIndex; // index of the step where the counter stands at the end
    } cases[] = {
        {"reached at the first step", {0, 1000, never}, 0, -1, SearchEnd::Reached, 1, 0, 0},
        {"reached later", {0, 1000, never}, 7, -1, SearchEnd::Reached, 8, 7, 7},
        // ten additions of 0.0001 give 0.0010000000000000002, just beyond 0.001
        {"depth limit", {0, 0.001, never}, never, -1, SearchEnd::Exhausted, 10, 9, 9},
        {"step limit", {0.0001, 1e300, 25}, never, -1, SearchEnd::Exhausted, 25, 24, 24},
        // a failing step leaves the counter at itself, past the last step completed
        {"first step fails", {0, 1000, never}, 5, 0, SearchEnd::Failed, 0, -1, 0},
        {"fourth step fails", {0, 1000, never}, 9, 3, SearchEnd::Failed, 3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Searched<Trial> found = run(c.stepping, c.target, c.failAt, nullptr);
        EXPECT_EQ(found.end, c.end);
        EXPECT_EQ(found.steps, c.steps);
        double counter = c.stepping.first;
        for (long k = 0; k < c.stopIndex; ++k)
            counter += depthStep;
        EXPECT_EQ(found.counter, counter);
        if (c.lastIndex < 0) {
            EXPECT_FALSE(found.last);
        } else {
            ASSERT_TRUE(found.last);
            EXPECT_EQ(found.last->index, c.lastIndex);
        }
    }
}

// A stand-in discharge for each step, rising with dips, to compare the bounded search with
// the scan of every step: the bound is the largest discharge of a run, plus a slack.
class StandIn {
  public:
    StandIn(const Stepping& s, long steps, std::uint32_t seed) : stepping_(s) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> rise(-0.5, 1.0);
        double h = s.first, q = 0;
        for (long k = 0; k < steps; ++k, h += depthStep) {
            depths_.push_back(h);
            q += rise(rng);
            discharge_.push_back(q);
        }
    }

    Searched<Trial> run(Scan scan, double target, double slack, long* evaluations = nullptr) {
        const auto evaluate = [&](double h) {
            if (evaluations) ++*evaluations;
            return Trial{h, index(h)};
        };
        const auto reached = [&](const Trial& t) { return discharge_[t.index] >= target; };
        if (scan == Scan::EveryStep) return searchDepth(stepping_, evaluate, reached);
        return searchDepthBounded(stepping_, evaluate, reached, [&](double lower, double upper) {
            const auto first = discharge_.begin() + index(lower);
            const auto last = discharge_.begin() + index(upper) + 1;
            const double most = *std::max_element(first, last) + slack;
            return RunBound{most >= target, shareOf(most, target)};
        });
    }

    double discharge(long k) const { return discharge_[k]; }

  private:
    // The step whose counter is h: every depth asked for must be one of the counters.
    long index(double h) const {
        const auto at = std::lower_bound(depths_.begin(), depths_.end(), h);
        EXPECT_TRUE(at != depths_.end() && *at == h) << "not a counter: " << h;
        return at - depths_.begin();
    }

    Stepping stepping_;
    std::vector<double> depths_, discharge_;
};

void expectSame(const Searched<Trial>& bounded, const Searched<Trial>& every) {
    EXPECT_EQ(bounded.end, every.end);
    EXPECT_EQ(bounded.steps, every.steps);
    EXPECT_EQ(bounded.counter, every.counter);
    ASSERT_EQ(bounded.last.has_value(), every.last.has_value());
    if (every.last) {
        EXPECT_EQ(bounded.last->index, every.last->index);
        EXPECT_EQ(bounded.last->h, every.last->h);
    }
}

TEST(BoundedDepthSearch, ReturnsTheStepOfTheScanOfEveryStep) {
    const long steps = 5000;
    StandIn standIn({0.001, 1000, steps}, steps, 7);
    std::mt19937 rng(11);
    std::uniform_int_distribution<long> at(0, steps - 1);
    for (int trial = 0; trial < 200; ++trial) {
        const long k = at(rng);
        // the discharge of a step itself, or a little more or less
        const double target = standIn.discharge(k) + (trial % 3 - 1) * 0.01 * (trial % 7);
        for (const double slack : {0.0, 0.3, 1e9}) { // a tight bound, a loose one, none at all
            SCOPED_TRACE(testing::Message() << "target " << target << " slack " << slack);
            expectSame(standIn.run(Scan::Bounded, target, slack),
                       standIn.run(Scan::EveryStep, target, slack));
        }
    }
}

TEST(BoundedDepthSearch, EndsLikeTheScanAtTheLimitsAndAtAFailingFirstStep) {
    const struct {
        const char* name;
        Stepping stepping;
        double target;
    } cases[] = {
        {"never reached: step limit", {0, 1000, 5000}, 1e12},
        {"never reached: depth limit", {0, 0.3, 1L << 40}, 1e12},
        {"reached at the first step", {0, 1000, 5000}, -1e12},
        {"the last step's discharge", {0, 1000, 5000}, 0},
        {"no step at all", {0.5, 0.25, 5000}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandIn standIn(c.stepping, 5000, 3);
        const double target = c.target == 0 ? standIn.discharge(4999) : c.target;
        expectSame(standIn.run(Scan::Bounded, target, 0), standIn.run(Scan::EveryStep, target, 0));
    }
    const auto failing = [](double) -> Trial { throw CalcFailure("stand-in failure"); };
    const auto never = [](const Trial&) { return false; };
    const Searched<Trial> found = searchDepthBounded({0, 1000, 10}, failing, never,
                                                     [](double, double) { return RunBound{}; });
    EXPECT_EQ(found.end, SearchEnd::Failed);
    EXPECT_EQ(found.steps, 0);
    EXPECT_EQ(found.counter, 0);
    EXPECT_FALSE(found.last);
}

TEST(BoundedDepthSearch, EvaluatesFewStepsHoweverDeepTheAnswer) {
    const long steps = 1'000'000;
    StandIn standIn({depthStep, 1000, steps}, steps, 5);
    for (const long k : {3000L, 300'000L, 999'000L}) {
        long evaluations = 0;
        const double target = standIn.discharge(k);
        const Searched<Trial> found = standIn.run(Scan::Bounded, target, 0, &evaluations);
        ASSERT_EQ(found.end, SearchEnd::Reached);
        EXPECT_LE(found.last->index, k);
        EXPECT_LT(evaluations, 40) << k;
    }
}

} // namespace
} // namespace qelvan::flow

namespace qelvan::flow {
namespace {

TEST(BoundedDepthSearch, PassesTheStepsAtTheLevelOfASettledOne) {
    // Steps whose level (the counter in whole centimetres) is one give one step: a discharge
    // rising with the level, reached at the level of `target` cm; no bound at all.
    const Stepping stepping{0, 1000, 200000};
    const auto level = [](double h) { return std::floor(h * 100); };
    for (const double target : {0.0, 7.0, 1234.0, 1999.0, 1e9}) {
        SCOPED_TRACE(target);
        long evaluations = 0;
        const auto evaluate = [&](double h) {
            ++evaluations;
            return Trial{h, long(level(h))};
        };
        const auto reached = [&](const Trial& t) { return double(t.index) >= target; };
        const Searched<Trial> every = searchDepth(stepping, evaluate, reached);
        evaluations = 0;
        const Searched<Trial> bounded =
            searchDepthBounded(stepping, evaluate, reached, noBound, {}, level);
        expectSame(bounded, every);
        // the first step of each level, and the last step when never reached
        EXPECT_LE(evaluations, std::min<double>(target, 2000) + 2);
    }
}

TEST(BoundedDepthSearch, LevelsHoldStepsOnlyFarFromTheDatum) {
    EXPECT_FALSE(levelsHoldSteps(100));
    EXPECT_FALSE(levelsHoldSteps(-1e12));
    EXPECT_TRUE(levelsHoldSteps(1e13)); // doubles 0.002 m apart
    EXPECT_TRUE(levelsHoldSteps(-1e30));
    EXPECT_FALSE(levelsHoldSteps(HUGE_VAL));
}

} // namespace
} // namespace qelvan::flow
