#include "flow/core/trapezoid.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>
#include <limits>

namespace qelvan::trapezoid {

namespace {

// The terms of the geometry that do not change with the depth, computed once per search in
// the same order of operations as the full formulas, so that no digit changes.
struct Shape {
    explicit Shape(const Channel& c) : c(c), mSquared(std::pow(c.m, 2)) {}

    Wetted at(double h) const {
        const double b = c.b, m = c.m;
        Wetted w;
        // Whether the water stands above the bank top is decided in single precision.
        const bool walls = c.limit != 0 && toSingle(b + 2 * m * h) > c.limit;
        if (!walls) {
            w.area = checked(h * m * h + h * b);
            w.wetted = checked(b + 2 * std::sqrt(std::pow(h, 2) * mSquared + std::pow(h, 2)));
            w.width = checked(b + 2 * h * m);
        } else {
            const double top = c.limit;
            const double h0 = checked(((top - b) / 2) / m); // bank height
            w.area = checked(m * std::pow(h0, 2) + b * h0 + top * (h - h0));
            w.wetted = checked(b + 2 * std::sqrt(mSquared * std::pow(h0, 2) + std::pow(h0, 2)) +
                               2 * (h - h0));
            w.width = top;
        }
        return w;
    }

    const Channel& c;
    double mSquared;
};

} // namespace

Wetted geometry(const Channel& c, double h) {
    return Shape(c).at(h);
}

flow::Searched<Step> search(const Channel& c) {
    const Shape shape(c);
    const double exponent = 2.0 / 3.0;
    // i^0.5 is the same at every step; a negative slope fails before the first step.
    std::optional<double> rootSlope;
    const auto evaluate = [&](double h) {
        Step s;
        s.h = h;
        s.geometry = shape.at(h);
        s.radius = checked(s.geometry.area / s.geometry.wetted);
        if (!rootSlope) rootSlope = checked(std::pow(c.i, 0.5));
        s.qm = checked(s.geometry.area / c.n * std::pow(s.radius, exponent) * *rootSlope);
        s.d = checked(s.qm - c.q);
        return s;
    };
    const auto reached = [](const Step& s) { return s.d > 0 || s.d == 0; };
    return flow::searchDepth(flow::Stepping{0, 1000, std::numeric_limits<long>::max()}, evaluate,
                             reached);
}

WorkingValues workingValues() {
    return {{"Q"}, {"n"}, {"i"}, {"h"}, {"A"}, {"χ"}, {"R"}, {"W"}, {"Qm"}, {"d"}};
}

void normalDepthGroup(Calculation& c) {
    const Channel channel{c.number("Q"), c.number("n"), c.number("i"),
                          c.number("b"), c.number("m"), c.single("B")};
    const flow::Searched<Step> found = search(channel);
    if (found.last) {
        const Step& s = *found.last;
        c.keep("h", s.h);
        c.keep("A", s.geometry.area);
        c.keep("χ", s.geometry.wetted);
        c.keep("R", s.radius);
        c.keep("W", s.geometry.width);
        c.keep("Qm", s.qm);
        c.keep("d", s.d);
    }
    // A depth beyond 1000 m is no answer: the discharge was never reached.
    if (found.end != flow::SearchEnd::Reached) throw CalcFailure("discharge not reached");

    const Step& s = *found.last;
    const auto shown = [](double x, int k) { return formatDouble(checked(roundExpr(x, k))); };
    const double velocity = checked(channel.q / s.geometry.area);
    c.show("结果", "水深h=" + shown(s.h, 3) + "m\r\n" + "流速=" + shown(velocity, 3) + "m/s\r\n" +
                       "上口宽B=" + shown(s.geometry.width, 1) + "m\r\n" +
                       "过水断面面积=" + shown(s.geometry.area, 2));
}

} // namespace qelvan::trapezoid
