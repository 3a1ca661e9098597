#include "flow/core/floodplain_bounds.h"

#include "flow/core/bound_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qelvan::floodplain {

// The passes over the section differ from its exact geometry only by their roundings
// (u = 2^-24 for a rounding to single precision, M the largest |Z|, X the largest |X|):
// - The crossings are interpolated in single precision at the level CSng(Z), within u·M of
//   Z, to within 5.1·u·|ΔX| + 1.01·u·X of the crossing at that level. Since the vertical
//   extent of a partial segment is Z − Y ≤ |ΔY|, its area lies below that of a level u·M
//   higher plus |ΔY|·(5.1·u·|ΔX| + 1.01·u·X) / 2, and its length above that of a level u·M
//   lower less 1.01·(5.1·u·|ΔX| + 1.01·u·X). The left-hand wall reaches CSng(Z).
// - Every segment's share is rounded to single precision from single-precision differences
//   (a factor 1 ± 2.1·u), χt once more; the sums in double add (4·N + 64)·2^-53 of
//   themselves, the exact geometry's evaluation included.
// Only segments that the waterline cuts at some level of the range have crossings. The exact
// geometry never decreases as the level rises, so with the levels widened by 2·u·M and these
// allowances its values at the ends of the range bound the passes' A, Ac, At, χ, χt and χc at
// every level of the range; the parts taken at the lower level leave out the segment whose
// part changes (flow::SectionBounds).
FlowRange flowRange(const flow::SectionBounds& exact, double zLow, double zHigh) {
    using flow::singleUnit, flow::doubleUnit;
    const double m = std::max(std::abs(zLow), std::abs(zHigh));
    const double x = exact.largestOffset(), u = singleUnit;
    const double shift = 2 * u * m + 1e-30;
    const double tiny = 1e-30; // roundings in the subnormal range
    const flow::SectionBounds::Crossings crossings{3 * u, 5.1 * u, 1.01 * u * x + tiny, shift};
    const flow::SectionBounds::Over o = exact.over(zLow - shift, zHigh + shift, crossings);
    const double rho = 3 * u + (4.0 * exact.points() + 64) * doubleUnit;
    const double cut = static_cast<double>(o.cut);
    const double crossingLength = 6 * u * o.cutRun + 1.1 * u * x * cut + tiny;
    const double crossingArea = 3 * u * o.cutSpan + 0.6 * u * x * o.cutRise + tiny;
    const auto below = [&](double p) { return std::max(0.0, p * (1 - rho) - crossingLength); };
    const auto above = [&](double p) { return p * (1 + rho) + crossingLength; };
    FlowRange r;
    // no point under water at any level of the range: nothing flows
    r.dry = o.areaHigh.total == 0 && o.cut == 0;
    r.areaAbove = o.areaHigh.total * (1 + rho) + crossingArea;
    r.wettedBelow = below(o.wettedLow.total);
    // The segment that changes part counts in neither at the lower level, in both at the upper.
    const double changing = o.wettedHigh.changing;
    r.floodplain = {below(o.wettedLow.floodplain), above(o.wettedHigh.floodplain + changing)};
    r.channel = {below(o.wettedLow.channel), above(o.wettedHigh.channel + changing)};
    // A crossing computed a hair beyond the wet point gives a partial segment a negative area.
    // A part whose area may thus be negative while it is wet carries no flow at that level
    // (flowAt), so such levels are judged one by one rather than bounded by the run's ends,
    // which keeps any later failure of theirs where the scan finds it. Its area is positive if one
    // segment's share certainly outweighs what all can fall below 0; the changing segment may count
    // in either part. It counts in the floodplain only while the left bank point is under water,
    // and then so is a segment of the floodplain's own, or its wall.
    const auto mayBeNegative = [&](double surest, double shortfall, double wettedHigh) {
        return wettedHigh > 0 && !(surest * (1 - rho) - shortfall * (1 + rho) - tiny > 0);
    };
    const double total = o.surest.total;
    const double shortfall = o.shortfall.changing;
    r.mayFail = mayBeNegative(total, o.shortfall.total, o.wettedHigh.total) ||
                mayBeNegative(o.surest.floodplain, o.shortfall.floodplain + shortfall,
                              o.wettedHigh.floodplain) ||
                mayBeNegative(o.surest.channel, o.shortfall.channel + shortfall,
                              o.wettedHigh.channel + changing);
    return r;
}

std::optional<DischargeBound> DischargeBound::fitting(const Section& s, const Reach& r, double q) {
    const bool fits = s.banks().boundChannel() &&
                      flow::SectionBounds::suits(s.offsets(), s.elevations()) && r.i >= 0 &&
                      std::isfinite(r.i) && r.nc >= 1e-3 && r.nc <= 1e100 && r.nt > 0 &&
                      std::isfinite(r.nt) && std::isfinite(q);
    if (!fits) return {};
    return DischargeBound(s, r, q);
}

std::array<double, 3> DischargeBound::breaks() const {
    const flow::SectionBounds::Parts& lowest = exact_.lowest();
    const auto below = [&](double y) {
        return y - bed_ - 4 * flow::singleUnit * std::abs(y) - 1e-9;
    };
    return {below(lowest.total), below(lowest.floodplain),
            below(std::min(lowest.channel, lowest.changing))};
}

flow::RunBound DischargeBound::judge(double hLow, double hHigh) const {
    // the levels as the steps form them
    const FlowRange f = flowRange(exact_, bed_ + hLow, bed_ + hHigh);
    const double p = discharge(f);
    return {f.mayFail || !(p - q_ < 0), flow::shareOf(p, q_)};
}

DischargeBound::DischargeBound(const Section& s, const Reach& r, double q)
    : exact_(s.offsets(), s.elevations(), s.banks().kt, s.banks().kc), bed_(s.bed()), reach_(r),
      q_(q) {}

double DischargeBound::discharge(const FlowRange& f) const {
    if (f.dry) return 0;
    if (!(f.wettedBelow > 0)) return std::numeric_limits<double>::infinity();
    const double radius = f.areaAbove / f.wettedBelow;
    const double c = flow::powAbove(radius, sixth) / leastRoughness(f);
    return flow::powAbove(reach_.i * radius, 0.5) * (c * f.areaAbove);
}

double DischargeBound::leastRoughness(const FlowRange& f) const {
    const double nc2 = std::pow(reach_.nc, 2), nt2 = std::pow(reach_.nt, 2);
    double ne2 = 0;
    if (nt2 >= nc2) {
        const double t = f.floodplain.below, c = f.channel.above;
        ne2 = nc2 + (nt2 - nc2) * (t > 0 ? t / (t + c) : 0);
    } else {
        const double t = f.floodplain.above, c = f.channel.below;
        ne2 = nt2 + (nc2 - nt2) * (t + c > 0 ? c / (t + c) : 0);
    }
    return std::sqrt(ne2 * (1 - 1e-12)); // below the roundings of ne itself
}

} // namespace qelvan::floodplain
