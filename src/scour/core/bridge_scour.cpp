/*
 * Implements the shared pier-scour formulas by wrapping each raw operation in checked, so a bad
 * operand or result fails at the step that produces it. localScour651 and localScour652 fill the
 * coefficients of a LocalScour and pass them to their depth functions. Those functions choose
 * between live bed and clear water by comparing v with V0.
 */
#include "scour/core/bridge_scour.h"

#include "common/core/failure.h"

#include <cmath>

namespace qelvan::scour {

// Both operands are checked before std::pow, and so is the result, which catches cases such as
// pow(−8, 1/3) that come out NaN.
double power(double x, double y) {
    return checked(std::pow(checked(x), checked(y)));
}

double quotient(double a, double b) {
    return checked(checked(a) / checked(b));
}

// Bd goes through a checked square root, so a negative Bd fails; the quotient is then narrowed to
// single precision.
float channelShapeRatio(double bd, double hd) {
    return toSingle(quotient(checked(std::sqrt(bd)), hd));
}

LocalScour localScour651(double hp, double b1, double kXi, double d, float v) {
    LocalScour s;
    // d sits in both a product and the denominator of a fractional power, so d = 0 fails inside
    // quotient.
    const double root = checked(std::sqrt(checked(332 * d + quotient(10 + hp, power(d, 0.72)))));
    s.v0 = checked(0.0246 * power(quotient(hp, d), 0.14) * root);
    s.kEta = checked(0.8 * (quotient(1, power(d, 0.45)) + quotient(1, power(d, 0.15))));
    s.v0Start = checked(0.462 * power(quotient(d, b1), 0.06) * s.v0);
    s.n = power(quotient(s.v0, v), 0.25 * power(d, 0.19));
    const double k = checked(kXi * s.kEta * power(b1, 0.6));
    s.h = pierScour651(k, s.v0, s.v0Start, v, s.n);
    return s;
}

// The clear-water branch also covers v = V0, where both branches give K (V0 − V0').
double pierScour651(double k, double v0, double v0Start, double v, double n) {
    if (v > v0) // live bed
        return checked(k * (v0 - v0Start) * power(quotient(v - v0Start, v0 - v0Start), n));
    return checked(k * (v - v0Start)); // clear water
}

LocalScour localScour652(double hp, double b1, double kXi, double d, float v) {
    LocalScour s;
    s.v0 = checked(0.28 * power(d + 0.7, 0.5));
    s.kEta = checked(quotient(0.0023, power(d, 2.2)) + 0.375 * power(d, 0.24));
    s.v0Start = checked(0.12 * power(d + 0.5, 0.55));
    // lg d is computed as ln d / ln 10; a d of zero or below gives a non-finite log that checked
    // rejects.
    const double lg = quotient(checked(std::log(d)), std::log(10.0));
    s.n = power(quotient(s.v0, v), 0.23 + 0.19 * lg);
    const double k = checked(kXi * s.kEta * power(b1, 0.6) * power(hp, 0.15));
    s.h = pierScour652(k, s.v0, s.v0Start, v, s.n);
    return s;
}

double pierScour652(double k, double v0, double v0Start, double v, double n) {
    if (v > v0) // live bed
        return checked(k * power(quotient(v - v0Start, v0), n));
    return quotient(checked(k * (v - v0Start)), v0); // clear water
}

double cohesivePierScour(double hp, double b1, double kXi, float il, float v) {
    // r is narrowed to single precision before it is compared with 2.5, so a double ratio a hair
    // below 2.5 may round to 2.5 and take the second branch.
    const float r = toSingle(quotient(hp, b1));
    if (r < 2.5f) return checked(0.55 * kXi * power(b1, 0.6) * power(hp, 0.3) * power(il, 1.0) * v);
    return checked(0.83 * kXi * power(b1, 0.6) * power(il, 1.25) * v);
}

} // namespace qelvan::scour
