#include "flow/core/trapezoid.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "flow/core/bound_arithmetic.h"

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

const double manningExponent = 2.0 / 3.0;

// The Manning discharge of every depth in a run, bounded by that of the run's top area and
// bottom perimeter.
//
// Exactly taken, area and perimeter never decrease as the depth rises: the trapezoid, and
// above the bank top (H0 = ((B − b) / 2) / m) the walls B apart. The formulas stay within
// ρ = 1e-12 of themselves exactly taken (a few roundings of non-negative terms), but whether
// the walls stand is decided on b + 2·m·h rounded to single precision, so within
// Δh = u·B / (2·m) of H0 (u = 2^-24) one form stands in for the other: the trapezoid above
// H0 adds at most 2·m·Δh² = (u·B)² / (2·m) of area, the walls below H0 at most 2·m·Δh = u·B of
// perimeter. So every step of a run has its area below (A(top) + 2·(u·B)² / m)·(1 + 3ρ) and its
// perimeter above (χ(bottom) − 1.1·u·B)·(1 − 3ρ). Manning's discharge rises with the area and
// falls with the perimeter, and every operation in it is monotone (std::pow up to one unit).
class DischargeBound {
  public:
    // Where the bounded scan may stand in for the scan of every step: no step after the first
    // can fail, and the bound holds.
    // - n > 0, i ≥ 0, b > 0, m ≥ 0: the discharge grows with the area and falls with the
    //   perimeter, and the perimeter is at least b > 0.
    // - No limit, or one at least b: the walls stand, if ever, from a depth H0 ≥ 0 (with m = 0
    //   the rounded width b never passes B). Where they stand just below H0 the area is still
    //   at least b·h − 2·(u·B)² / m, positive from the second step (h = 0.0001) when
    //   m·b·0.0001 > 4·(u·B)².
    // - Every value is finite up to 1000 m: the bound over all depths, and Q.
    static std::optional<DischargeBound> fitting(const Channel& c, const Shape& shape) {
        const bool finite = std::isfinite(c.q) && std::isfinite(c.n) && std::isfinite(c.i) &&
                            std::isfinite(c.b) && std::isfinite(c.m);
        if (!finite || !(c.n > 0) || !(c.i >= 0) || !(c.b > 0) || !(c.m >= 0)) return {};
        const double top = c.limit, uB = flow::singleUnit * top;
        const bool walls = top != 0 && c.m > 0;
        if (top != 0 && !(top >= c.b && (c.m == 0 || c.m * c.b * 1e-4 > 4 * uB * uB))) return {};
        DischargeBound bound(c, shape, walls ? 2 * uB * uB / c.m : 0, walls ? 1.1 * uB : 0);
        try {
            const double all = bound.discharge(0, 1000);
            if (!(std::abs(all) <= 1e300 && std::abs(c.q) <= 1e300)) return {};
        } catch (const CalcFailure&) {
            return {};
        }
        return bound;
    }

    // A step reaches Q when Qm − Q ≥ 0.
    flow::RunBound judge(double hLow, double hHigh) const {
        const double qm = discharge(hLow, hHigh);
        return {!(qm - c_.q < 0), flow::shareOf(qm, c_.q)};
    }

  private:
    DischargeBound(const Channel& c, const Shape& shape, double areaMargin, double wettedMargin)
        : c_(c), shape_(shape), rootSlope_(std::pow(c.i, 0.5)), areaMargin_(areaMargin),
          wettedMargin_(wettedMargin) {}

    double discharge(double hLow, double hHigh) const {
        const double rho3 = 3e-12;
        const double area = (shape_.at(hHigh).area + areaMargin_) * (1 + rho3);
        const double wetted = (shape_.at(hLow).wetted - wettedMargin_) * (1 - rho3);
        if (!(wetted > 0)) return std::numeric_limits<double>::infinity();
        return area / c_.n * flow::powAbove(area / wetted, manningExponent) * rootSlope_;
    }

    const Channel& c_;
    const Shape& shape_;
    double rootSlope_, areaMargin_, wettedMargin_;
};

} // namespace

Wetted geometry(const Channel& c, double h) {
    return Shape(c).at(h);
}

flow::Searched<Step> search(const Channel& c, flow::Scan scan, Progress* progress) {
    const Shape shape(c);
    // i^0.5 is the same at every step; a negative slope fails before the first step.
    std::optional<double> rootSlope;
    const auto evaluate = [&](double h) {
        Step s;
        s.h = h;
        s.geometry = shape.at(h);
        s.radius = checked(s.geometry.area / s.geometry.wetted);
        if (!rootSlope) rootSlope = checked(std::pow(c.i, 0.5));
        s.qm = checked(s.geometry.area / c.n * std::pow(s.radius, manningExponent) * *rootSlope);
        s.d = checked(s.qm - c.q);
        return s;
    };
    const auto reached = [](const Step& s) { return s.d > 0 || s.d == 0; };
    const flow::Stepping stepping{0, 1000, std::numeric_limits<long>::max(), progress};
    if (scan == flow::Scan::Bounded) {
        if (const auto bound = DischargeBound::fitting(c, shape))
            return flow::searchDepthBounded(
                stepping, evaluate, reached,
                [&](double lower, double upper) { return bound->judge(lower, upper); });
    }
    return flow::searchDepth(stepping, evaluate, reached);
}

WorkingValues workingValues() {
    return {{"Q"}, {"n"}, {"i"}, {"h"}, {"A"}, {"χ"}, {"R"}, {"W"}, {"Qm"}, {"d"}};
}

void normalDepthGroup(Calculation& c) {
    const Channel channel{c.number("Q"), c.number("n"), c.number("i"),
                          c.number("b"), c.number("m"), c.single("B")};
    const flow::Searched<Step> found = search(channel, flow::Scan::Bounded, c.progress());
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
    // The depth is the search counter itself, which stands at the failing step: the
    // quantities of that step were never computed and keep those of the step before.
    if (found.end == flow::SearchEnd::Failed) c.keep("h", found.counter);
    // A depth beyond 1000 m is no answer: the discharge was never reached.
    if (found.end != flow::SearchEnd::Reached) throw CalcFailure(flow::unanswered(found));

    const Step& s = *found.last;
    const auto shown = [](double x, int k) { return formatDouble(checked(roundExpr(x, k))); };
    const double velocity = checked(channel.q / s.geometry.area);
    c.show("结果", "水深h=" + shown(s.h, 3) + "m\r\n" + "流速=" + shown(velocity, 3) + "m/s\r\n" +
                       "上口宽B=" + shown(s.geometry.width, 1) + "m\r\n" +
                       "过水断面面积=" + shown(s.geometry.area, 2));
}

} // namespace qelvan::trapezoid
