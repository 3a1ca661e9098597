/*
 * Each judgement first refits the power from the previous and the new share; ruledOut or mayEnd
 * then sets the next run length through toward.
 */
#include "flow/core/run_sizes.h"

#include <algorithm>
#include <cmath>

namespace qelvan::flow {

namespace {

bool meaningful(double share) {
    return share > 0 && std::isfinite(share);
}

} // namespace

void RunSizes::ruledOut(long last, double share) {
    judged(last, share);
    const bool passedObstacle = last > obstacle_;
    run_ = passedObstacle && meaningful(share) ? toward(last + 1, last, 0.8, longestRun)
                                               : std::min(2 * run_, longestRun);
}

void RunSizes::mayEnd(long k, long last, double share) {
    judged(last, share);
    if (meaningful(share) && share >= 1) {
        run_ = toward(k, last, 1.25, run_ / 2);
    } else {
        obstacle_ = last; // a level that may fail, not the discharge
        run_ = std::max(run_ / 8, 1L);
    }
}

void RunSizes::judged(long last, double share) {
    if (meaningful(share) && meaningful(share_)) {
        const double steps = std::log(double(last + 1) / double(last_ + 1));
        const double power = std::log(share / share_) / steps;
        // A falling share, or two runs ending at almost the same step, leave the previous power in
        // place.
        if (std::abs(steps) > 1e-3 && power > 0) power_ = std::clamp(power, 1.0, 20.0);
    }
    last_ = last;
    share_ = share;
}

long RunSizes::toward(long k, long last, double way, long longest) const {
    // The share reaches 1 near (last+1)·share^(−1/power). For example, share 0.5, power 10/3, last
    // 999 and way 0.8 give end ≈ 1181, so a run from k = 1000 is 182 steps long.
    const double end = double(last + 1) * std::exp(-way * std::log(share_) / power_);
    return static_cast<long>(std::clamp(end - double(k) + 1, 1.0, std::max(double(longest), 1.0)));
}

} // namespace qelvan::flow
