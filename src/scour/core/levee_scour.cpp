/*
 * Computes scour depth along a levee for flow parallel to the bank and for oblique flow, with or
 * without a floodplain, and adapts each case to a Calculation. The plain functions take numbers
 * and return results. The group functions read working values by name, call those functions and
 * keep H as a single-precision number, with Vj and η as two-decimal texts.
 */
#include "scour/core/levee_scour.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>

namespace qelvan::levee {

namespace {
constexpr double pi = 3.14159265358979;
constexpr double g = 9.8;
} // namespace

// For example, Hp 2, Vcp 2, V允 1 and n 0.25 give 2·(2^0.25 − 1) ≈ 0.378. A zero V允 gives a
// non-finite ratio, which checked rejects.
double parallelScour(double hp, double vcp, double vAllow, double n) {
    return checked(hp * (std::pow(checked(vcp / vAllow), n) - 1));
}

void checkAngle(double alpha) {
    if (alpha > 90) throw CalcFailure("水流与岸坡交角 α = " + formatDouble(alpha) + "°，大于 90°");
}

// The bands join without jumps: α = 15 gives 1 from either side. α = 25 falls in the band up to
// 30, giving 1.25 + 5·0.025 = 1.375, and α = 90 gives 3.
double nonUniformity(double alpha) {
    checkAngle(alpha);
    // Bands tested in order, the first that holds wins.
    if (alpha < 15) return 1;
    if (alpha <= 20) return 1 + (alpha - 15) * (0.25 / 5);
    if (alpha <= 30) return 1.25 + (alpha - 20) * (0.25 / 10);
    if (alpha <= 40) return 1.5 + (alpha - 30) * (0.25 / 10);
    if (alpha <= 50) return 1.75 + (alpha - 40) * (0.25 / 10);
    if (alpha <= 60) return 2 + (alpha - 50) * (0.25 / 10);
    if (alpha <= 70) return 2.25 + (alpha - 60) * (0.25 / 10);
    if (alpha <= 80) return 2.5 + (alpha - 70) * (0.25 / 10);
    return 2.75 + (alpha - 80) * (0.25 / 10);
}

// Vj is the mean velocity q/(b h1) scaled by 2η/(η+1), so η = 1 leaves it unchanged and η = 3
// scales it by 1.5.
double floodplainVelocity(double q, double b, double h1, double eta) {
    return checked((checked(q / b / h1)) * 2 * eta / (eta + 1));
}

// Wp is widened to double before it is subtracted; W equal to Wp gives a zero divisor that checked
// rejects.
double narrowedVelocity(double q, double w, float wp) {
    return checked(q / (w - double(wp)));
}

double obliqueScour(double alpha, double vj, double m, double d) {
    // The half angle is converted from degrees to radians with the local pi.
    const double tangent = checked(std::tan(alpha / 2 * pi / 180));
    const double root = checked(std::sqrt(1 + std::pow(m, 2)));
    return checked(23 * tangent * std::pow(vj, 2) / root / g - 30 * d);
}

// The depth goes from double to float, then through its two-decimal text, then back to float, so
// the kept H matches its shown text.
float keptDepth(double h) {
    return toSingle(throughFixedText(toSingle(h), 2));
}

ParallelResult parallel(double hp, double vcp, double vAllow, double n) {
    return ParallelResult{keptDepth(parallelScour(hp, vcp, vAllow, n))};
}

ObliqueResult floodplainBed(double alpha, double m, double d, double q, double b, double h1) {
    ObliqueResult r;
    r.eta = nonUniformity(alpha);
    r.vj = floodplainVelocity(q, b, h1, r.eta);
    r.h = keptDepth(obliqueScour(alpha, r.vj, m, d));
    return r;
}

// The angle is checked here directly because this path skips nonUniformity, which does the check
// in floodplainBed.
ObliqueResult bedWithoutFloodplain(double alpha, double m, double d, double q, double w, float wp) {
    checkAngle(alpha);
    ObliqueResult r;
    r.vj = narrowedVelocity(q, w, wp);
    r.h = keptDepth(obliqueScour(alpha, r.vj, m, d));
    return r;
}

// Wp and H start as numbers 0; every other value is a text.
WorkingValues workingValues() {
    return {{"Hp"}, {"Vcp"}, {"V允"}, {"n"}, {"α"}, {"m"},        {"d"},      {"Q"},
            {"Vj"}, {"B"},   {"H1"},  {"η"}, {"W"}, {"Wp", 0.0f}, {"H", 0.0f}};
}

void parallelGroup(Calculation& c) {
    c.keep("H", parallel(c.number("Hp"), c.number("Vcp"), c.number("V允"), c.number("n")).h);
}

// H is kept before Vj and η, so a failure while keeping a text leaves H kept.
void floodplainBedGroup(Calculation& c) {
    const ObliqueResult r = floodplainBed(c.number("α"), c.number("m"), c.number("d"),
                                          c.number("Q"), c.number("B"), c.number("H1"));
    c.keep("H", r.h);
    c.keep("Vj", formatFixed(r.vj, 2));
    c.keep("η", formatFixed(r.eta, 2));
}

void withoutFloodplainGroup(Calculation& c) {
    const ObliqueResult r = bedWithoutFloodplain(c.number("α"), c.number("m"), c.number("d"),
                                                 c.number("Q"), c.number("W"), c.single("Wp"));
    c.keep("H", r.h);
    c.keep("Vj", formatFixed(r.vj, 2));
}

} // namespace qelvan::levee
