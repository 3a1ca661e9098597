#include "flow/core/natural_section.h"
#include "flow/core/section_cautions.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "flow/core/bound_arithmetic.h"
#include "flow/core/section_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace qelvan::natural {

SectionWalk::SectionWalk(const section::SectionData& s) : x0_(s.x), y0_(s.y) {
    if (x0_.empty()) throw CalcFailure("断面没有点");
    if (x0_.size() != y0_.size()) throw std::invalid_argument("offsets and elevations differ");
    x_.resize(x0_.size() + 2);
    y_.resize(y0_.size() + 2);
}

Wetted SectionWalk::at(double z) {
    const std::size_t n = x0_.size();
    // The walk moves dry points onto the waterline: start from the points as read.
    std::copy(x0_.begin(), x0_.end(), x_.begin() + 1);
    std::copy(y0_.begin(), y0_.end(), y_.begin() + 1);
    // The end places 0 and N+1 stand for the water level itself, so that they are never
    // dry: vertical walls at both ends of the section, up to the level.
    const auto elevation = [&](std::size_t k) -> double {
        return k == 0 || k == n + 1 ? z : y_[k];
    };

    // The operands are single-range values and every divisor below is a non-zero height
    // (one end dry, the other wet), so only the conversions to single precision and the
    // sums can leave the real numbers; they are checked.
    Wetted w;
    for (std::size_t g = 1; g <= n; ++g) {
        x_[0] = x_[1];
        x_[n + 1] = x_[n];
        const double yg = y_[g];
        if (yg > z) continue; // point g is dry

        if (elevation(g - 1) > z) {
            // The previous point is dry: move it onto the waterline of segment g−1 → g.
            const double xL = x_[g] + (static_cast<double>(x_[g - 1]) - x_[g]) * (z - yg) /
                                          (static_cast<double>(y_[g - 1]) - yg);
            x_[g - 1] = toSingle(xL);
            y_[g - 1] = toSingle(z);
        }

        // Segment g−1 → g: the area between it and the water level, its length, its width.
        const double xp = x_[g - 1];
        const double yp = elevation(g - 1);
        const double xg = x_[g];
        const double dA = (toSingle(yp + yg) - 2 * z) * ((xp - xg) * 0.5);
        const double dChi = std::sqrt(std::pow(yg - yp, 2) + std::pow(xg - xp, 2));
        const double dB = toSingle(xg - xp);
        w.area += dA;
        w.wetted += dChi;
        w.width += dB;

        if (elevation(g + 1) > z) {
            // The next point is dry: the wet part of segment g → g+1, up to its crossing.
            const double xn = x_[g + 1];
            const double yn = y_[g + 1];
            const double xR = xn + (xn - xg) * (z - yn) / (yn - yg);
            const double dA2 = toSingle((z - yg) * ((xR - xg) * 0.5));
            const double dChi2 = std::pow(std::pow(z - yg, 2) + std::pow(xR - xg, 2), 0.5);
            const double dB2 = xR - xg;
            w.area += dA2;
            w.wetted += dChi2;
            w.width += dB2;
        }
    }
    // The right-hand wall; the left-hand one entered with g = 1 (X(0) = X(1), Y(0) = Z).
    if (y_[n] < z) w.wetted += toSingle(z - y_[n]);

    w.area = checked(w.area);
    w.wetted = checked(w.wetted);
    w.width = checked(w.width);
    return w;
}

double roundUpThousandth(double x) {
    return checked(std::floor(checked(1000 * x + 1)) / 1000);
}

Step levelAt(SectionWalk& walk, float n, double i, float zb, double h) {
    Step s;
    s.h = h;
    s.z = checked(zb + h);
    const Wetted w = walk.at(s.z);
    s.area = roundUpThousandth(w.area);
    s.wetted = roundUpThousandth(w.wetted);
    s.width = w.width;
    s.radius = roundUpThousandth(checked(s.area / s.wetted));
    s.rx = roundUpThousandth(checked(std::pow(s.radius, 2.0 / 3.0)));
    const double slopeRoot = checked(std::pow(i, 0.5));
    s.qm = checked(slopeRoot * checked(s.rx * checked(s.area / n)));
    return s;
}

Step stepAt(SectionWalk& walk, const Flow& f, float zb, double h) {
    Step s = levelAt(walk, f.n, f.i, zb, h);
    s.excess = toSingle(s.qm - f.q);
    return s;
}

// The walk differs from the exact geometry of the section only by its roundings (u = 2^-24
// for a rounding to single precision, M the largest |Y| or |Z|, X the largest |X|), segment
// by segment, whichever way its offset runs (flow::SectionBounds::Pass):
// - A segment under water at both ends takes the mean elevation of its ends as
//   CSng(Y(g−1) + Y(g)) / 2, which the bounds take as the walk does.
// - A dry point moved onto the waterline lies at CSng(Z), and the depth factor
//   CSng(CSng(Z) + Y(g)) − 2·Z of the triangle it closes is −(Z − Y(g)) within 3.01·u·M (the
//   two roundings of levels within M), and within what the ends of the range give; its offset
//   lies within 1.1·u·X of the exact crossing at Z (the interpolation in double, then CSng).
//   The wet part of a segment whose far end is dry is taken at Z in double throughout, within
//   a few units of 2^-53.
// - Each share is within 2·u of itself (a partial share rounded to single precision, the
//   products in double), and the sums in double add (4·N + 64)·2^-53 of the shares'
//   magnitudes, the exact geometry's evaluation included.
// Only segments that the waterline cuts at some level of the range have crossings. So the
// walk's A lies between SectionBounds::over's least and most area, widened by the sums'
// rounding, at every level of the range (at a large M, where the roundings of the levels are
// large, the waterline's first millimetres can give a negative A, which fails the step). Its
// χ is at least the exact perimeter (which never decreases as the level rises) at the bottom
// of the range or at that rounded to single precision, where a moved point stands, less
// 1.1·u·X for the moved point of each cut segment and u for the right-hand wall in single
// precision.
WettedRange wettedRange(const flow::SectionBounds& exact, double zLow, double zHigh) {
    using flow::singleUnit, flow::doubleUnit;
    const double m = std::max({exact.largestElevation(), std::abs(zLow), std::abs(zHigh)});
    const double x = exact.largestOffset(), u = singleUnit;
    const double tiny = 1e-30; // roundings in the subnormal range
    flow::SectionBounds::Pass pass;
    pass.relative = 2 * u;
    pass.fixed = 1.1 * u * x + tiny;
    pass.depth = 3.01 * u * m + tiny;
    pass.singleMeans = true;
    const flow::SectionBounds::Over o = exact.over(zLow, zHigh, pass);
    const double rho = (4.0 * exact.points() + 64) * doubleUnit;
    const double rounding = rho * o.areaSize.total + tiny;
    const double cut = static_cast<double>(o.cut);
    return {o.areaMost.total + rounding, o.areaLeast.total - rounding,
            o.wettedLow.total * (1 - 2 * u - rho) - 1.1 * u * x * cut - tiny};
}

namespace {

// The Manning discharge of every level in a run of the search, bounded by that of the
// wettedRange of the run's levels: after A and χ the rounding up to thousandths, the
// quotient, the power (raised past std::pow's last unit) and Manning's product are monotone
// while A ≥ 0. A step fails only where its A is below 0 (R < 0 has no power): only where the
// wettedRange's least area is below −0.001.
class DischargeBound {
  public:
    // Where the bounded scan may stand in for the scan of every step: coordinates within
    // ±1e18 m, the offsets in any order (flow::SectionBounds::suits), n > 0 and i ≥ 0 (the
    // discharge rises with the area), a finite Q, and over all depths up to 1000 m a bound on
    // Qm − Q within the single range, so that a step fails only where its A is below 0: every
    // χ, R and Qm then lies below its bound.
    static std::optional<DischargeBound> fitting(const section::SectionData& s, const Flow& f,
                                                 float zb) {
        if (!flow::SectionBounds::suits(s.x, s.y)) return {};
        if (!(f.n > 0) || !std::isfinite(f.n) || !(f.i >= 0) || !std::isfinite(f.i) ||
            !std::isfinite(f.q))
            return {};
        DischargeBound bound(s, f, zb);
        const double all = bound.discharge(wettedRange(bound.exact_, zb + 0.001, zb + 1000.0));
        const double range = 1e38; // below the single-precision range, with room to round
        if (!(std::abs(f.q) <= range && all - f.q <= range)) return {};
        return bound;
    }

    flow::RunBound judge(double hLow, double hHigh) const {
        // the levels as the steps form them
        const WettedRange w = wettedRange(exact_, zb_ + hLow, zb_ + hHigh);
        const double qm = discharge(w);
        // Qm − Q rounded to single precision is at least 0 from −2^-150 on.
        const bool mayReach = !(qm - f_.q < -0x1p-149);
        // A is rounded up to the next thousandth: below 0 only from an area below −0.001 on.
        return {mayReach || !(w.areaBelow >= -0.0009999), flow::shareOf(qm, f_.q)};
    }

  private:
    DischargeBound(const section::SectionData& s, const Flow& f, float zb)
        : exact_(s.x, s.y), f_(f), zb_(zb), slopeRoot_(std::pow(f.i, 0.5)) {}

    double discharge(const WettedRange& w) const {
        // rounded as a step rounds them; the rounded perimeter of a step is at least 0.001
        const double a = roundUpThousandth(w.areaAbove);
        if (!(a > 0)) return 0; // every A of the run at most 0: Qm is at most 0, or fails
        const double chi = std::max(roundUpThousandth(w.wettedBelow), 0.001);
        const double r = roundUpThousandth(a / chi);
        const double rx = roundUpThousandth(flow::powAbove(r, 2.0 / 3.0));
        return slopeRoot_ * (rx * (a / f_.n));
    }

    flow::SectionBounds exact_;
    Flow f_;
    float zb_;
    double slopeRoot_;
};

} // namespace

flow::Searched<Step> search(const section::SectionData& s, const Flow& f, flow::Scan scan,
                            Progress* progress) {
    SectionWalk walk(s);
    const float zb = section::bedLevel(s);
    const flow::Stepping stepping{0.001, 1000, std::numeric_limits<long>::max(), progress};
    const auto evaluate = [&](double h) { return stepAt(walk, f, zb, h); };
    const auto reached = [](const Step& step) { return step.excess >= 0; };
    if (scan == flow::Scan::EveryStep) return flow::searchDepth(stepping, evaluate, reached);
    // A step is a function of its level Zb + h, formed as levelAt forms it, but for h.
    const auto level = [zb](double h) { return zb + h; };
    if (const auto bound = DischargeBound::fitting(s, f, zb))
        return flow::searchDepthBounded(
            stepping, evaluate, reached,
            [&](double lower, double upper) { return bound->judge(lower, upper); }, {}, level);
    // Without a bound every level is walked, once: beyond 2^42 m a level holds several steps.
    if (flow::levelsHoldSteps(zb))
        return flow::searchDepthBounded(stepping, evaluate, reached, flow::noBound, {}, level);
    return flow::searchDepth(stepping, evaluate, reached);
}

Shown show(const Step& s, double q, float zb) {
    Shown r;
    const double v = checked(q / s.area);
    r.area = formatFixed(s.area, 2);
    r.wetted = formatFixed(s.wetted, 2);
    r.level = formatFixed(s.z, 2);
    r.depth = formatFixed(s.h, 2);
    r.velocity = formatFixed(v, 2);
    r.width = formatFixed(s.width, 2);
    r.bed = toSingle(throughFixedText(zb, 2));
    return r;
}

std::string resultText(const Shown& r) {
    return "河底高程" + formatSingle(r.bed) + "m\r\n" + "过流面积" + r.area + "m2\r\n" + "湿周" +
           r.wetted + "m\r\n" + "水位" + r.level + "m\r\n" + "水深" + r.depth + "m\r\n" + "流速" +
           r.velocity + "m/s\r\n" + "水面宽" + r.width + "m";
}

WorkingValues workingValues() {
    return {{"Q"}, {"n"}, {"i"}, {"Zb"}, {"A"}, {"χ"}, {"Z"}, {"h"}, {"V"}, {"B"}};
}

void uniformFlowGroup(Calculation& c) {
    const Flow f{c.number("Q"), c.single("n"), c.number("i")};
    const auto* path = std::get_if<std::string>(&c.value(sectionFile));
    section::SectionRead read = section::readSectionFile(path ? *path : std::string(), false);
    if (!read.section) throw CalcFailure(read.error.c_str());

    const flow::Searched<Step> found = search(*read.section, f, flow::Scan::Bounded, c.progress());
    // A search that fails or passes 1000 m is no answer: nothing of it is kept.
    if (found.end != flow::SearchEnd::Reached) throw CalcFailure(flow::unanswered(found));
    const Step& s = *found.last;
    const Shown shown = show(s, f.q, section::bedLevel(*read.section));

    c.keep("Zb", shown.bed);
    c.keep("A", shown.area);
    c.keep("χ", shown.wetted);
    c.keep("Z", shown.level);
    c.keep("h", shown.depth);
    c.keep("V", shown.velocity);
    c.keep("B", shown.width);
    c.show("结果", resultText(shown));
    if (auto note = section::surplusPoints(read, false)) c.warn(*note);
    if (auto note = section::aboveEndPoints(*read.section, readWhole(shown.level), shown.level))
        c.warn(*note);
    // The plot stands at the level as the result texts give it.
    c.output(Drawing{std::move(*read.section), readWhole(shown.level)});
}

} // namespace qelvan::natural
