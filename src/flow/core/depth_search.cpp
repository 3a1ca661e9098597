#include "flow/core/depth_search.h"

#include "common/core/number_format.h"

namespace qelvan::flow {

// For a failed search this names the failing step, one past those completed (steps = 4 gives 第 5
// 步); otherwise it gives the number of steps made.
std::string unanswered(SearchEnd end, long steps, double counter, const std::string& failure) {
    const std::string depth = "试算水深 h = " + formatDouble(counter) + " m";
    if (end == SearchEnd::Failed)
        return "第 " + std::to_string(steps + 1) + " 步（" + depth + "）：" + failure;
    return depth + "（第 " + std::to_string(steps) + " 步）仍未达到给定流量";
}

} // namespace qelvan::flow
