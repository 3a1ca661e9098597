#include "flow/core/floodplain_bounds.h"

#include "flow/core/bound_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qelvan::floodplain {

// The passes over the section differ from its exact geometry only by their roundings
// (u = 2^-24 for a rounding to single precision, X the largest |X|), segment by segment,
// whichever way its offset runs (flow::SectionBounds::Pass):
// - A segment under water at both ends takes its share from the depths Z − Y in double and
//   its run in single precision: within 2.1·u of itself.
// - A segment the waterline cuts takes the depth Z − Y of its wet end in double and its
//   crossing interpolated in single precision at the level CSng(Z), to within
//   5.1·u·|ΔX| + 1.01·u·X of the exact crossing at that level; its share is rounded to single
//   precision from single-precision differences (a factor 1 ± 2.1·u), its length from the
//   same crossing and the depth. The left-hand wall reaches CSng(Z).
// - The sums in double add (4·N + 64)·2^-53 of the shares' magnitudes, the exact geometry's
//   evaluation included; χt is rounded once more.
// Only segments that the waterline cuts at some level of the range have crossings. The exact
// perimeter never decreases as the level rises, so, taken at the ends of the range or at
// those rounded to single precision, whichever are further out, with these allowances it
// bounds the passes' χ, χt and χc at every level of the range; the parts taken at the lower
// level leave out the segment whose part changes (flow::SectionBounds). The areas A, At and
// Ac lie between SectionBounds::over's least and most area, widened by the sums' rounding.
FlowRange flowRange(const flow::SectionBounds& exact, double zLow, double zHigh) {
    using flow::singleUnit, flow::doubleUnit;
    const double x = exact.largestOffset(), u = singleUnit;
    const double tiny = 1e-30; // roundings in the subnormal range
    flow::SectionBounds::Pass pass;
    pass.relative = 3 * u;
    pass.perRun = 5.1 * u;
    pass.fixed = 1.01 * u * x + tiny;
    pass.crossingAtSingle = true;
    pass.dryAtLevel = true;
    const flow::SectionBounds::Over o = exact.over(zLow, zHigh, pass);
    const double rho = (4.0 * exact.points() + 64) * doubleUnit;
    const double cut = static_cast<double>(o.cut);
    const double crossingLength = 6 * u * o.cutRun + 1.1 * u * x * cut + tiny;
    const double lengths = 3 * u + rho; // a length from single-precision differences, χt again
    const auto below = [&](double p) { return std::max(0.0, p * (1 - lengths) - crossingLength); };
    const auto above = [&](double p) { return p * (1 + lengths) + crossingLength; };
    FlowRange r;
    // no point under water at any level of the range (a point at the level is dry): nothing flows
    r.dry = !(zHigh > exact.lowest().total);
    r.areaAbove = o.areaMost.total + rho * o.areaSize.total + tiny;
    r.wettedBelow = below(o.wettedLow.total);
    // The segment that changes part counts in neither at the lower level, in both at the upper.
    const double changing = o.wettedHigh.changing;
    r.floodplain = {below(o.wettedLow.floodplain), above(o.wettedHigh.floodplain + changing)};
    // (the right bank point's part of the next segment, or the right-hand wall, is added to the
    // channel's sum and taken off again: a few units of 2^-53 of it, at most the whole χ)
    const double partial = 4 * doubleUnit * o.wettedHigh.total;
    r.channel = {std::max(0.0, below(o.wettedLow.channel) - partial),
                 above(o.wettedHigh.channel + changing) + partial};
    // A crossing computed a hair beyond the wet point gives a partial segment a negative area.
    // A part whose area may thus come out at or below 0 while it is wet carries no flow at that
    // level (flowAt), so such levels are judged one by one rather than bounded by the run's
    // ends, which keeps any later failure of theirs where the scan finds it. A part whose area
    // stays at or below 0 over the whole range (a segment that turns back outweighs the rest)
    // carries no flow at any of its levels and is bounded with the others; so does one whose
    // shares are all at most 0, however the sums round.
    struct Area {
        double least, most, size, positive;
    };
    const auto unsure = [&](double wetted, const Area& a) {
        const double rounding = rho * a.size + tiny;
        return wetted > 0 && !(a.least - rounding > 0) && a.positive > 0 && a.most + rounding > 0;
    };
    const auto part = [&](double flow::SectionBounds::Parts::*p) {
        return Area{o.areaLeast.*p, o.areaMost.*p, o.areaSize.*p, o.areaPositive.*p};
    };
    // A part with the changing segment where it counts in it at every level of the range,
    // without it where at none, and either way where at some.
    const Area changingArea = part(&flow::SectionBounds::Parts::changing);
    const auto with = [&](Area a, bool may, bool must) {
        if (must) {
            a.least += changingArea.least;
            a.most += changingArea.most;
        } else if (may) {
            a.least += std::min(0.0, changingArea.least);
            a.most += std::max(0.0, changingArea.most);
        }
        if (may) {
            a.size += changingArea.size;
            a.positive += changingArea.positive;
        }
        return a;
    };
    const flow::SectionBounds::Counting counting = exact.changingCounts(zLow, zHigh);
    const bool negative =
        unsure(o.wettedHigh.total, part(&flow::SectionBounds::Parts::total)) ||
        unsure(o.wettedHigh.floodplain, with(part(&flow::SectionBounds::Parts::floodplain),
                                             counting.mayFloodplain, counting.mustFloodplain)) ||
        unsure(o.wettedHigh.channel + changing, with(part(&flow::SectionBounds::Parts::channel),
                                                     counting.mayChannel, counting.mustChannel));
    // A level fails where a crossing interpolated in single precision overflows: only on a
    // segment so flat that |ΔX| / |ΔY| leaves the single range. And where Hc = Ac / Bc leaves
    // it, Bc = min(Xc − Xt, W). Where Bc is Xc − Xt, only if |Ac| reaches half the single
    // range times |Xc − Xt|. Where it is W, W = CSng(last crossing − first crossing): two
    // different single-precision crossings at least ξ from offset 0 lie at least ξ·2^-24
    // apart, so W is 0 (no depth) or at least ξ·2^-25 in magnitude, and |Ac / W| stays below
    // half the single range with ξ = |Ac|·2^26 / FLT_MAX; the first and the last crossing are
    // taken on different segments (or end points), so only two crossings within ξ of offset 0
    // can make it overflow. (Offsets that never decrease keep Ac within Bc times the depth;
    // offsets that turn back can bring the water's two ends together with the channel wet
    // between them.)
    const double largest = std::numeric_limits<float>::max();
    const double channelArea = o.areaSize.total * (1 + rho) + tiny; // at least |Ac|
    const double band = channelArea * 0x1p26 / largest;
    const double banks = std::abs(exact.bankWidth());
    r.mayFail = negative || o.fragile > 0 || o.zeroDistance[1] <= band ||
                (banks > 0 && !(2 * channelArea < largest * banks));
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
    // with no area above 0 no level carries any flow (R = 0)
    if (f.dry || !(f.areaAbove > 0)) return 0;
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
