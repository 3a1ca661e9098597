/*
 * Computes the discharge of the five formulas in double precision and rounds it the way the window
 * keeps it. rawDischarge evaluates the chosen formula over the input rows. For the sluice gate it
 * also writes μ, which compute then rounds through its three-decimal text. compute checks Q and
 * passes it through single precision and its one-decimal text.
 */
#include "structures/core/weir.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>

namespace qelvan::weir {

namespace {

constexpr double twoG = 19.6133;

// A single-precision value shown with `decimals` places and read back, as the window
// keeps its results.
float throughText(float x, int decimals) {
    return toSingle(throughFixedText(x, decimals));
}

double rawDischarge(Formula f, const Inputs& v, float& mu) {
    const double rootTwoG = std::pow(twoG, 0.5);
    switch (f) {
    case Formula::General:
        return std::pow(v[3], 1.5) * rootTwoG * v[2] * v[1] * v[0];
    case Formula::BroadCrested:
        return std::pow(v[3], 1.5) * rootTwoG * v[2] * v[1] * v[0] * v[5] * v[4];
    case Formula::SilllessBroadCrested:
        return std::pow(v[3], 1.5) * rootTwoG * v[2] * v[1] * v[0] * v[4];
    case Formula::PressureCulvert:
        return v[0] * v[1] * std::pow(twoG * (v[2] + v[3] * v[4] - v[5]), 0.5);
    case Formula::SluiceGate:
        // μ is stored in single precision before it enters Q, so Q uses the rounded coefficient; e
        // = 1 and H = 3 give 0.6 − 0.176/3 ≈ 0.5413.
        mu = toSingle(checked(0.6 - 0.176 * v[1] / v[3]));
        return double(mu) * v[1] * v[0] * std::pow(twoG * v[2], 0.5);
    }
    return 0;
}

} // namespace

Discharge compute(Formula f, const Inputs& in) {
    Discharge d;
    const double q = checked(rawDischarge(f, in, d.mu));
    d.q = throughText(toSingle(q), 1);
    if (f == Formula::SluiceGate) d.mu = throughText(d.mu, 3);
    return d;
}

} // namespace qelvan::weir
