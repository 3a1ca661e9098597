#pragma once
// Normal depth of uniform flow in a trapezoidal channel by Manning's formula, optionally
// with the top width limited (the banks become vertical walls above that width).
// Lengths in m, discharge in m³/s, slope as a decimal fraction.

namespace qelvan::trapezoid {

struct Channel {
    double q = 0;    // discharge Q
    double n = 0;    // Manning roughness
    double i = 0;    // bed slope
    double b = 0;    // bottom width
    double m = 0;    // side slope, horizontal : vertical
    float limit = 0; // top-width limit B; 0 = no limit
};

// The working values of the depth search, as its last step left them.
struct State {
    double h = 0;      // depth: the search counter itself
    double area = 0;   // A
    double wetted = 0; // χ, wetted perimeter
    double radius = 0; // R = A / χ
    double width = 0;  // W, water-surface width
    double qm = 0;     // Manning discharge at h
    double d = 0;      // Qm − Q
};

// Area, wetted perimeter and surface width at depth h, into `s`.
void geometry(const Channel& c, double h, State& s);

// Raises the depth from 0 in steps of 0.0001 m (the counter accumulated by adding 0.0001)
// up to 1000 m and stops at the first depth whose Manning discharge reaches Q. `s` holds
// the values of the last step, also when the arithmetic fails (CalcFailure is thrown at
// the failing step) or the search runs to its end (h just above 1000).
void search(const Channel& c, State& s);

} // namespace qelvan::trapezoid
