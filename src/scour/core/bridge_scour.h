#pragma once
// Scour at a bridge crossing: the formulas that the highway and the railway design codes
// share. Depths and widths in m, velocities in m/s, mean grain size d in mm as typed.
// Every step is checked where it is produced: a zero divisor, the fractional power of a
// negative number or an overflow is a CalcFailure.

namespace qelvan::scour {

// Arithmetic steps that fail as the formulas' arithmetic does: x^y and a / b are a
// CalcFailure when an operand or the result is not finite (0 to a negative power, a
// negative number to a fractional power, a zero divisor, an overflow).
double power(double x, double y);
double quotient(double a, double b);

// The concentration coefficient A of single-width discharge is limited to this value.
constexpr double concentrationLimit = 1.8;

// The width-to-depth ratio of the channel at the bed-forming discharge, √Bd / Hd, held in
// single precision; the concentration coefficient A of single-width discharge is r^0.15.
float channelShapeRatio(double bd, double hd);

// Local scour at a pier in a non-cohesive bed: the incipient velocity of the bed
// sediment V0, the incipient scour velocity in front of the pier V0', the grain influence
// coefficient Kη, the exponent n, and the scour depth H, all unrounded.
struct LocalScour {
    double v0 = 0;
    double v0Start = 0; // V0'
    double kEta = 0;
    double n = 0;
    double h = 0;
};

// Formula 65-1 (modified): V0 = 0.0246 (Hp/d)^0.14 √(332 d + (10 + Hp) / d^0.72),
// Kη = 0.8 (1/d^0.45 + 1/d^0.15), V0' = 0.462 (d/B1)^0.06 V0, n = (V0/v)^(0.25 d^0.19),
// K = Kξ Kη B1^0.6.
LocalScour localScour651(double hp, double b1, double kXi, double d, float v);
// Its depth: live bed (v > V0) K (V0 − V0') ((v − V0') / (V0 − V0'))^n, clear water
// (v ≤ V0) K (v − V0'); the two meet at v = V0.
double pierScour651(double k, double v0, double v0Start, double v, double n);

// Formula 65-2: V0 = 0.28 (d + 0.7)^0.5, Kη = 0.0023 / d^2.2 + 0.375 d^0.24,
// V0' = 0.12 (d + 0.5)^0.55, n = (V0/v)^(0.23 + 0.19 lg d), K = Kξ Kη B1^0.6 Hp^0.15.
LocalScour localScour652(double hp, double b1, double kXi, double d, float v);
// Its depth: live bed (v > V0) K ((v − V0') / V0)^n, clear water K (v − V0') / V0.
double pierScour652(double k, double v0, double v0Start, double v, double n);

// Local scour at a pier in a cohesive bed of liquidity index Il: with r = Hp / B1 in
// single precision, 0.55 Kξ B1^0.6 Hp^0.3 Il v for r < 2.5, else 0.83 Kξ B1^0.6 Il^1.25 v.
double cohesivePierScour(double hp, double b1, double kXi, float il, float v);

} // namespace qelvan::scour
