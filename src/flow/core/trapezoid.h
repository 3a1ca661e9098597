#pragma once
// Normal depth of uniform flow in a trapezoidal channel by Manning's formula, optionally
// with the top width limited (the banks become vertical walls above that width).
// Lengths in m, discharge in m³/s, slope as a decimal fraction.
#include "common/core/method.h"
#include "common/core/working_values.h"
#include "flow/core/depth_search.h"

namespace qelvan {
class Calculation;
}

namespace qelvan::trapezoid {

struct Channel {
    double q = 0;    // discharge Q
    double n = 0;    // Manning roughness
    double i = 0;    // bed slope
    double b = 0;    // bottom width
    double m = 0;    // side slope, horizontal : vertical
    float limit = 0; // top-width limit B; 0 = no limit
};

// Flow area, wetted perimeter and surface width at a depth.
struct Wetted {
    double area = 0;   // A, m²
    double wetted = 0; // χ, m
    double width = 0;  // W, m
};

// One step of the depth search: the geometry and Manning discharge at the trial depth.
struct Step {
    double h = 0;      // depth: the search counter itself
    Wetted geometry;   // A, χ, W at h
    double radius = 0; // R = A / χ
    double qm = 0;     // Manning discharge at h
    double d = 0;      // Qm − Q
};

// Area, wetted perimeter and surface width at depth h. Throws CalcFailure when the
// arithmetic fails (m = 0 with a limit below b divides by zero).
Wetted geometry(const Channel& c, double h);

// Raises the depth from 0 in steps of 0.0001 m up to 1000 m and stops at the first depth
// whose Manning discharge reaches Q (Qm − Q ≥ 0). Every value is checked where it is
// produced: a step whose arithmetic fails ends the search as Failed with the step before
// it as the last one. Bounded, the search skips runs of depths that cannot reach Q wherever
// it can vouch that no step after the first fails, with the same result. `progress` is told
// how far the search is (Cancelled when told to stop).
flow::Searched<Step> search(const Channel& c, flow::Scan scan = flow::Scan::Bounded,
                            Progress* progress = nullptr);

// The window's working values: the inputs Q, n, i and the last step's h, A, χ, R, W, Qm, d.
WorkingValues workingValues();

// The window's computation on its working values: the inputs Q, n, i, b, m and B; keeps
// the last step's h, A, χ, R, W, Qm and d (also when the search fails after its first
// step or never reaches Q, both CalcFailure), h then being the counter of the failing
// step; shows the result lines.
void normalDepthGroup(Calculation& c);

// The calculation of Form4 and the calculator it makes.
extern const Method normalDepth;
extern const Calculator calculator;

} // namespace qelvan::trapezoid
