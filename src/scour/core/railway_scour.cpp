/*
 * Runs the railway-code scour formulas on a Calculation. Each step reads its inputs by
 * working-value name and does the arithmetic through the shared helpers quotient, power, inverse
 * and checked. It then writes Hp and H back into the one set of working values that all six frames
 * share. The general-scour steps round Hp to two decimals with keepTwoDecimals before subtracting
 * the maximum depth, so H agrees with the Hp shown. The pier steps hand the work to shared scour
 * routines. Every path ends in keepDepth, which stores H in single precision.
 */
#include "scour/core/railway_scour.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "scour/core/bridge_scour.h"
#include "scour/core/scour_steps.h"

#include <cmath>

namespace qelvan::railway {

using scour::inverse;
using scour::keepTwoDecimals;
using scour::power;
using scour::quotient;

namespace {

// Derived A is used while √Bd / Hd is at most this; above it A is limited.
constexpr float derivedRatioLimit = 50;

// A scour depth as the window keeps it: rounded to two decimals through its text, read back
// in single precision.
void keepDepth(Calculation& c, double h) {
    // Rounds through the two-decimal text and then narrows, so a computed 1.854 is kept as 1.85f.
    c.keep("H", toSingle(throughFixedText(h, 2)));
}

// The same for a depth first held in single precision.
void keepSingleDepth(Calculation& c, double h) {
    // Narrows to single precision before rounding, so the rounding starts from the value a
    // single-precision window would hold. The channel steps skip this first narrowing.
    keepDepth(c, toSingle(h));
}

} // namespace

WorkingValues workingValues() {
    return {{"Qc"},       {"Hmc"},      {"Hc"},      {"Bc"},     {"Bd"},  {"Hd"}, {"E"},
            {"d"},        {"A"},        {"Qt"},      {"Hmt"},    {"Ht"},  {"Bt"}, {"Vh1"},
            {"Hp"},       {"B1"},       {"Kξ"},      {"V0"},     {"V0'"}, {"Kη"}, {"n"},
            {"At", 0.0f}, {"Il", 0.0f}, {"v", 0.0f}, {"H", 0.0f}};
}

void channel(Calculation& c) {
    const double bd = c.number("Bd");
    const double hd = c.number("Hd");
    // The ratio is taken in single precision before it is compared with the limit of 50.
    const float r = scour::channelShapeRatio(bd, hd);
    // An empty field reads as 0, and 0 asks for A to be derived. For example, Bd 400 and Hd 2 give
    // √400 / 2 = 10, which is within the limit, so A = 10^0.15 ≈ 1.4125 is written as "1.41".
    if (c.number("A") == 0) {
        if (r <= derivedRatioLimit)
            c.keepValue("A", formatFixed(power(quotient(checked(std::sqrt(bd)), hd), 0.15), 2));
        else
            c.keepValue("A", scour::concentrationLimit);
    }
    const double flow = quotient(c.number("A") * c.number("Qc"), c.number("Bc"));
    const double depthRatio = power(quotient(c.number("Hmc"), c.number("Hc")), 5.0 / 3);
    const double sediment = checked(c.number("E") * power(c.number("d"), 1.0 / 6));
    const double hp = power(quotient(flow * depthRatio, sediment), 3.0 / 5);
    // Hp is rounded and kept first, then Hmc is subtracted from the rounded value.
    keepDepth(c, checked(keepTwoDecimals(c, "Hp", hp) - c.number("Hmc")));
}

void floodplain(Calculation& c) {
    const double depthRatio = power(quotient(c.number("Hmt"), c.number("Ht")), 5.0 / 3);
    const double flow = quotient(depthRatio * c.single("At") * c.number("Qt"), c.number("Bt"));
    const double hp = power(quotient(flow, c.number("Vh1")), 5.0 / 6);
    keepSingleDepth(c, checked(keepTwoDecimals(c, "Hp", hp) - c.number("Hmt")));
}

void pier651(Calculation& c) {
    const scour::LocalScour s = scour::localScour651(c.number("Hp"), c.number("B1"), c.number("Kξ"),
                                                     c.number("d"), c.single("v"));
    scour::keepLocalScourCoefficients(c, s);
    keepSingleDepth(c, s.h);
}

void cohesiveChannel(Calculation& c) {
    const float il = c.single("Il");
    const double flow = quotient(c.number("A") * c.number("Qc"), c.number("Bc"));
    const double depthRatio = power(quotient(c.number("Hmc"), c.number("Hc")), 5.0 / 3);
    // The ratio is divided by 0.33 and then by 1/Il, the inverse taken of the single-precision Il.
    const double hp = power(quotient(quotient(flow * depthRatio, 0.33), inverse(il)), 5.0 / 8);
    keepDepth(c, checked(keepTwoDecimals(c, "Hp", hp) - c.number("Hmc")));
}

void cohesiveFloodplain(Calculation& c) {
    const float il = c.single("Il");
    const double flow = quotient(c.number("Qt"), c.number("Bt"));
    const double depthRatio = power(quotient(c.number("Hmt"), c.number("Ht")), 5.0 / 3);
    const double hp = power(quotient(quotient(flow * depthRatio, 0.33), inverse(il)), 6.0 / 7);
    keepSingleDepth(c, checked(keepTwoDecimals(c, "Hp", hp) - c.number("Hmt")));
}

// Hp/B1 and the branch it selects are handled inside cohesivePierScour.
void cohesivePier(Calculation& c) {
    keepSingleDepth(c, scour::cohesivePierScour(c.number("Hp"), c.number("B1"), c.number("Kξ"),
                                                c.single("Il"), c.single("v")));
}

} // namespace qelvan::railway
