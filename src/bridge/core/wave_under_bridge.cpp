/*
 * Turns wind speed, depth and fetch into the three shown heights: the mean wind-wave height, the 1
 * % height chosen by H/d, and the height under the bridge. heightsGroup reads V, d and F and shows
 * the three texts.
 */
#include "bridge/core/wave_under_bridge.h"

#include "bridge/core/wind_wave.h"
#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"

namespace qelvan::wave_under_bridge {

Heights compute(double v, double d, double f) {
    Heights r;
    r.mean = wind_wave::meanHeight(v, d, f).h;
    // Example: H = 0.6 and d = 5 give H/d = 0.12, so H1 = 2.3 × 0.6 = 1.38.
    const double h1 = checked(r.mean / d) >= 0.1 ? 2.3 * r.mean : 2.42 * r.mean;
    r.meanText = formatFixed(r.mean, 3);
    r.onePercent = formatFixed(h1, 3);
    // Two thirds of the 1 % height as it is shown, three decimals.
    r.underBridge = formatFixed(2.0 / 3.0 * readLeading(r.onePercent), 4);
    return r;
}

void heightsGroup(Calculation& c) {
    const Heights h = compute(c.number("V"), c.number("d"), c.number("F"));
    c.show("H1%", h.onePercent);
    c.show("H", h.meanText);
    c.show("Hb", h.underBridge);
}

} // namespace qelvan::wave_under_bridge
