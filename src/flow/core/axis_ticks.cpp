#include "flow/core/axis_ticks.h"

#include "common/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace qelvan::plot {

std::vector<Tick> ticks(double low, double high, int most) {
    std::vector<Tick> out;
    const double range = high - low;
    if (!std::isfinite(low) || !std::isfinite(high) || !(range > 0) || !std::isfinite(range))
        return out;
    most = std::max(most, 2);
    // The smallest of 1, 2, 5 × 10^k that keeps the count within `most`.
    const double rough = range / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double spacing = 10 * power;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough) {
            spacing = m * power;
            break;
        }
    }
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(spacing) + 1e-9)));
    // Counted by index from the first multiple, so that no error accumulates; a hair of
    // tolerance keeps a tick that lies on an end of the range.
    const double first = std::ceil(low / spacing - 1e-9);
    for (int k = 0; k <= most + 1; ++k) {
        const double v = (first + k) * spacing;
        if (v > high + spacing * 1e-9) break;
        out.push_back({v, formatFixed(v, decimals)});
    }
    return out;
}

} // namespace qelvan::plot
