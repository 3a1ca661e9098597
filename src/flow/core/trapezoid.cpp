#include "flow/core/trapezoid.h"

#include "common/core/failure.h"

#include <cmath>

namespace qelvan::trapezoid {

void geometry(const Channel& c, double h, State& s) {
    const double b = c.b, m = c.m;
    // Whether the water stands above the bank top is decided in single precision.
    const bool walls = c.limit != 0 && static_cast<float>(b + 2 * m * h) > c.limit;
    if (!walls) {
        s.area = h * m * h + h * b;
        s.wetted = b + 2 * std::sqrt(std::pow(h, 2) * std::pow(m, 2) + std::pow(h, 2));
        s.width = b + 2 * h * m;
    } else {
        const double top = c.limit;
        const double h0 = ((top - b) / 2) / m; // bank height
        s.area = m * std::pow(h0, 2) + b * h0 + top * (h - h0);
        s.wetted =
            b + 2 * std::sqrt(std::pow(m, 2) * std::pow(h0, 2) + std::pow(h0, 2)) + 2 * (h - h0);
        s.width = top;
    }
}

void search(const Channel& c, State& s) {
    const double exponent = 2.0 / 3.0;
    double h = 0;
    for (; h <= 1000; h += 0.0001) {
        s.h = h;
        geometry(c, h, s);
        s.radius = s.area / s.wetted;
        s.qm = s.area / c.n * std::pow(s.radius, exponent) * std::pow(c.i, 0.5);
        s.d = s.qm - c.q;
        checkArithmetic();
        if (s.d > 0 || s.d == 0) return;
    }
    s.h = h; // the counter after the last step
}

} // namespace qelvan::trapezoid
