#include "flow/core/depth_search.h"

#include <gtest/gtest.h>

#include <limits>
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
    } cases[] = {
        {"reached at the first step", {0, 1000, never}, 0, -1, SearchEnd::Reached, 1, 0},
        {"reached later", {0, 1000, never}, 7, -1, SearchEnd::Reached, 8, 7},
        // ten additions of 0.0001 give 0.0010000000000000002, just beyond 0.001
        {"depth limit", {0, 0.001, never}, never, -1, SearchEnd::Exhausted, 10, 9},
        {"step limit", {0.0001, 1e300, 25}, never, -1, SearchEnd::Exhausted, 25, 24},
        {"first step fails", {0, 1000, never}, 5, 0, SearchEnd::Failed, 0, -1},
        {"fourth step fails", {0, 1000, never}, 9, 3, SearchEnd::Failed, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Searched<Trial> found = run(c.stepping, c.target, c.failAt, nullptr);
        EXPECT_EQ(found.end, c.end);
        EXPECT_EQ(found.steps, c.steps);
        if (c.lastIndex < 0) {
            EXPECT_FALSE(found.last);
        } else {
            ASSERT_TRUE(found.last);
            EXPECT_EQ(found.last->index, c.lastIndex);
        }
    }
}

} // namespace
} // namespace qelvan::flow
