/*
 * Splits a total discharge Q between the main channel and the floodplain in proportion to their
 * conveyances. splitGroup reads the nine typed fields through the Calculation and forms Cc and Ct.
 * It keeps them at once, so they stay kept if a later step throws. It then builds the two
 * conveyances and the two shares, and only at the end replaces Cc and Ct with their two-decimal
 * values and stores Qc and Qt as "0.00" texts. With the form's example inputs, Cc ≈ 49.6 and Ct ≈
 * 19.9, giving Qc ≈ 863 and Qt ≈ 137.
 */
#include "flow/core/discharge_split.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>

namespace qelvan::split {

namespace {

// Manning's C = (1/n) · R^(1/6), with the exponent formed as 1 ÷ 6 in double precision.
double chezy(double area, double perimeter, double n) {
    // A roughness of 0 makes this quotient infinite, so the failure surfaces here, before any
    // power is taken.
    const double inverse = checked(1 / n);
    const double radius = checked(area / perimeter);
    return checked(inverse * checked(std::pow(radius, 1.0 / 6.0)));
}

double conveyance(double area, double c, double depth) {
    // The root is of the depth argument, not of the radius used in chezy.
    return checked(area * c * checked(std::pow(depth, 0.5)));
}

} // namespace

double channelChezy(double wc, double xc, double nc) {
    return chezy(wc, xc, nc);
}

float floodplainChezy(double wt, double xt, double nt) {
    return toSingle(chezy(wt, xt, nt));
}

double channelConveyance(double wc, double cc, double hc) {
    return conveyance(wc, cc, hc);
}

double floodplainConveyance(double wt, float ct, double ht) {
    // The single-precision Ct is widened to double here, so Kt carries Ct's rounding.
    return conveyance(wt, ct, ht);
}

double channelDischarge(double kc, double kt, double q) {
    return checked(kc / (kc + kt) * q);
}

double floodplainDischarge(double kc, double kt, double q) {
    return checked(kt / (kc + kt) * q);
}

double keptChannelChezy(double cc) {
    // This is applied only after both discharges are formed, so the shares use the unrounded
    // coefficients.
    return throughFixedText(cc, 2);
}

float keptFloodplainChezy(float ct) {
    return toSingle(throughFixedText(ct, 2));
}

WorkingValues workingValues() {
    return {{"Q"},  {"Wc"}, {"Wt"}, {"Xc"},       {"Xt"}, {"Hc"}, {"Ht"},
            {"nc"}, {"nt"}, {"Cc"}, {"Ct", 0.0f}, {"Qc"}, {"Qt"}};
}

void splitGroup(Calculation& c) {
    const double cc = c.keep("Cc", channelChezy(c.number("Wc"), c.number("Xc"), c.number("nc")));
    // Ct is kept as the float that floodplainConveyance will receive, not as the double from
    // chezy.
    const float ct = c.keep("Ct", floodplainChezy(c.number("Wt"), c.number("Xt"), c.number("nt")));
    const double kc = channelConveyance(c.number("Wc"), cc, c.number("Hc"));
    const double kt = floodplainConveyance(c.number("Wt"), ct, c.number("Ht"));
    const double q = c.number("Q");
    const double qc = channelDischarge(kc, kt, q);
    const double qt = floodplainDischarge(kc, kt, q);
    c.keep("Cc", keptChannelChezy(cc));
    c.keep("Ct", keptFloodplainChezy(ct));
    c.keep("Qc", formatFixed(qc, 2));
    c.keep("Qt", formatFixed(qt, 2));
}

} // namespace qelvan::split
