#pragma once
// The trial depth of a depth search after k steps: the first depth with the step of
// 0.0001 m added k times in double precision, bit for bit, found without making the k
// additions.
//
// Within one binade [2^e, 2^(e+1)) the doubles are the whole multiples of one spacing. Adding
// the step to such a multiple gives the multiple nearest to the exact sum, so every addition
// that stays inside the binade adds the same whole number of spacings, unless the step is an
// odd number of half spacings (a tie, whose rounding depends on the counter's last bit). The
// counter is thus a list of stretches of equal increments; the addition that leaves a binade,
// and every addition in a binade with a tie, is made as the scan makes it.
#include <cstdint>
#include <vector>

namespace qelvan::flow {

class DepthCounter {
  public:
    // `step` > 0 is added at every step.
    DepthCounter(double first, double step);

    ~DepthCounter();
    DepthCounter(const DepthCounter&) = default;
    DepthCounter& operator=(const DepthCounter&) = default;

    // The counter after k ≥ 0 steps.
    double at(long k);

    // How many steps a scan makes that goes on while fewer than maxSteps steps were made and
    // the counter is at most lastDepth: the counter never decreases, so these are the first
    // steps up to the first counter beyond lastDepth.
    long stepsWithin(double lastDepth, long maxSteps);

  private:
    // Counters k … k + length − 1: (units + j · increment) · 2^exponent for j = 0 … length − 1,
    // every one a whole number of spacings below 2^53.
    struct Stretch {
        long k;
        std::int64_t units, increment;
        int exponent;
        long length;
        double value(long j) const;
    };
    Stretch startingAt(long k, double h) const;
    void extend(); // appends the stretch that follows the last one
    const Stretch& holding(long k);

    double first_, step_;
    std::vector<Stretch> stretches_;
    // The counters of one first depth and step are the same in every search: each thread
    // keeps the stretches of the last counter it let go, and a new counter from the same
    // first depth starts with them (a table of cases searches a hundred thousand times).
    struct Kept {
        double first = 0, step = 0;
        std::vector<Stretch> stretches;
    };
    static thread_local Kept kept_;
};

} // namespace qelvan::flow
