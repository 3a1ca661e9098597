#pragma once
// Local scour in front of a levee or bank protection by the levee design code: flow
// parallel to the bank, and flow striking the bank at an angle over a bed with or without
// a floodplain. Depths in m, velocities in m/s, discharges in m³/s, areas in m², angles
// in degrees; g = 9.8 m/s².
#include "common/core/method.h"
#include "common/core/working_values.h"

namespace qelvan {
class Calculation;
}

namespace qelvan::levee {

// Parallel flow: H = Hp ((Vcp / V允)^n − 1).
double parallelScour(double hp, double vcp, double vAllow, double n);

// The flow-direction angle α is measured against the bank: above 90° it is an input
// error (CalcFailure).
void checkAngle(double alpha);

// Velocity non-uniformity coefficient η by the angle α, interpolated linearly between
// 1.00 at 15° and 3.00 at 90°; 1 below 15°. CalcFailure above 90°.
double nonUniformity(double alpha);

// Local scour velocity over a floodplain bed: Vj = (Q / B / H1) · 2η / (η + 1).
double floodplainVelocity(double q, double b, double h1, double eta);

// Local scour velocity in a bed narrowed from W to Wp: Vj = Q / (W − Wp).
double narrowedVelocity(double q, double w, float wp);

// Oblique flow: H = 23 tan(α/2) Vj² / √(1 + m²) / g − 30 d, with d as typed (cm).
double obliqueScour(double alpha, double vj, double m, double d);

// A scour depth as the window keeps it: in single precision, passed through its
// two-decimal text and read back.
float keptDepth(double h);

struct ParallelResult {
    float h = 0; // kept depth
};

struct ObliqueResult {
    double eta = 0; // floodplain bed only
    double vj = 0;
    float h = 0; // kept depth
};

// The three computations, step by step as the window runs them. Any input error or
// arithmetic failure (zero divisor, fractional power of a negative ratio, α above 90°,
// overflow) throws CalcFailure.
ParallelResult parallel(double hp, double vcp, double vAllow, double n);
ObliqueResult floodplainBed(double alpha, double m, double d, double q, double b, double h1);
ObliqueResult bedWithoutFloodplain(double alpha, double m, double d, double q, double w, float wp);

// The window's working values: the input texts Hp, Vcp, V允, n (parallel flow), α, m, d, Q
// (both oblique groups), B, H1 (floodplain bed), W (no floodplain); Wp (single, 0 at
// first); the results Vj, η (texts) and H (single, 0 at first), H shared by all three.
WorkingValues workingValues();

// The window's three groups on its working values: the inputs Hp, Vcp, V允, n; α, m, d, Q,
// B, H1; α, m, d, Q, W, Wp; the results H (single precision through its two-decimal text),
// Vj and η (their two-decimal texts).
void parallelGroup(Calculation& c);
void floodplainBedGroup(Calculation& c);
void withoutFloodplainGroup(Calculation& c);

// The three calculations of Form19 and the calculator they make.
extern const Method parallelFlow;
extern const Method obliqueFloodplainBed;
extern const Method obliqueWithoutFloodplain;
extern const Calculator calculator;

} // namespace qelvan::levee
