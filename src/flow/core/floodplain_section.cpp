#include "flow/core/floodplain_section.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "flow/core/bound_arithmetic.h"
#include "flow/core/depth_search.h"
#include "flow/core/section_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace qelvan::floodplain {

namespace {

// Chézy's coefficient C = R^(1/6) / n takes the exponent as 1 ÷ 6 in double precision.
const double sixth = 1.0 / 6.0;

// The difference of two single-precision values, rounded to single precision.
float singleDifference(float a, float b) {
    return toSingle(double(a) - double(b));
}

} // namespace

Banks matchBanks(const std::vector<float>& x, float xt, float xc) {
    Banks b;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k] == xt) b.kt = static_cast<int>(k) + 1;
        if (x[k] == xc) b.kc = static_cast<int>(k) + 1;
    }
    b.bc0 = singleDifference(xc, xt);
    return b;
}

Split splitDischarge(const Flow& f, double t) {
    Split s;
    s.kc = checked(std::pow(f.hc, 0.5) * (f.cc * f.ac));
    s.kt = checked(std::pow(f.ht, 0.5) * (f.ct * f.at));
    // A level that wets nothing has no conveyance and no discharge to share.
    if (s.kc == 0 && s.kt == 0 && t == 0) return s;
    s.qc = toSingle(t * s.kc / (s.kt + s.kc));
    s.qt = checked(t * s.kt / (s.kt + s.kc));
    return s;
}

Section::Section(const std::vector<float>& x, const std::vector<float>& y, Banks banks)
    : banks_(banks) {
    if (x.empty() || x.size() != y.size()) throw CalcFailure("no section points");
    n_ = static_cast<int>(x.size());
    if (banks.kt < 0 || banks.kt > n_ || banks.kc < 0 || banks.kc > n_)
        throw CalcFailure("bank point beyond the section");
    x_.assign(n_ + 2, 0.0f);
    y_.assign(n_ + 2, 0.0f);
    std::copy(x.begin(), x.end(), x_.begin() + 1);
    std::copy(y.begin(), y.end(), y_.begin() + 1);
    dA2_.assign(n_ + 2, 0.0f);
    dChi2_.assign(n_ + 2, 0.0f);
    bedText_ = formatSingle(*std::min_element(y.begin(), y.end()));
    bed_ = readWhole(bedText_);
}

// Where the level zs cuts the segment from point a to point b, interpolated linearly in
// single precision.
float Section::crossing(int a, int b, float zs) const {
    const float rise = y_[b] - y_[a];
    // Against an end wall the level can stand less than one single-precision step above the
    // end point: wall top and point then share one elevation, and the waterline meets the
    // wall at the point's own offset.
    if (rise == 0) return x_[a];
    const float x = x_[a] + (x_[b] - x_[a]) / rise * (zs - y_[a]);
    checked(x);
    return x;
}

// While the end places stand for the water level itself, the level is both at and above
// them: the section ends in vertical walls up to the water.
bool Section::atOrAbove(double z, int k) const {
    if (walls_ && (k == 0 || k == n_ + 1)) return true;
    return z >= y_[k];
}

bool Section::atOrBelow(double z, int k) const {
    if (walls_ && (k == 0 || k == n_ + 1)) return true;
    return z <= y_[k];
}

// Flow area beside point k: the segment from the previous point (whole, or from the
// waterline crossing), and the part of the next segment under water up to its crossing.
// A point exactly at the level is dry.
void Section::addArea(double z, float zs, int k, double& s) {
    dA2_[k] = 0;
    float dA = 0;
    if (z > y_[k]) {
        if (atOrAbove(z, k - 1)) {
            const float dx = singleDifference(x_[k], x_[k - 1]);
            dA = toSingle(0.5 * (dx * ((z - y_[k]) + (z - y_[k - 1]))));
        } else {
            const float x = crossing(k - 1, k, zs);
            dA = toSingle(0.5 * ((z - y_[k]) * singleDifference(x_[k], x)));
        }
        if (atOrBelow(z, k + 1)) {
            const float x = crossing(k, k + 1, zs);
            dA2_[k] = toSingle(0.5 * ((z - y_[k]) * singleDifference(x, x_[k])));
        }
    }
    s = s + dA + dA2_[k];
}

// Wetted perimeter beside point k, by the same pieces as the area.
void Section::addPerimeter(double z, float zs, int k, double& s) {
    dChi2_[k] = 0;
    float dChi = 0;
    if (z > y_[k]) {
        if (atOrAbove(z, k - 1)) {
            const double dy = singleDifference(y_[k], y_[k - 1]);
            const double dx = singleDifference(x_[k], x_[k - 1]);
            dChi = toSingle(std::sqrt(std::pow(dy, 2) + std::pow(dx, 2)));
        } else {
            const float x = crossing(k - 1, k, zs);
            const double dx = singleDifference(x_[k], x);
            dChi = toSingle(std::pow(std::pow(z - y_[k], 2) + std::pow(dx, 2), 0.5));
        }
        if (atOrBelow(z, k + 1)) {
            const float x = crossing(k, k + 1, zs);
            const double dx = singleDifference(x, x_[k]);
            dChi2_[k] = toSingle(std::pow(std::pow(z - y_[k], 2) + std::pow(dx, 2), 0.5));
        }
    }
    s = s + dChi + dChi2_[k];
}

// The sums of a quantity beside each point over the three parts: left floodplain 1 … kt,
// main channel kt+1 … kc, right floodplain kc+1 … N. `partial` holds each point's part of
// the next segment: the part beyond the right bank point belongs to the right floodplain.
Section::Parts Section::byParts(double z, float zs, AddBeside add,
                                const std::vector<float>& partial) {
    const auto sum = [&](int first, int last) {
        double s = 0;
        for (int k = first; k <= last; ++k)
            (this->*add)(z, zs, k, s);
        return s;
    };
    const int kt = banks_.kt, kc = banks_.kc;
    Parts p;
    p.left = sum(1, kt);
    p.channel = sum(kt + 1, kc) - partial[kc];
    p.right = sum(kc + 1, n_) + partial[kc];
    return p;
}

// Areas by parts. The end places copy the end points, so the ends add no area.
void Section::areas(double z, float zs, Flow& f) {
    x_[0] = x_[1];
    y_[0] = y_[1];
    x_[n_ + 1] = x_[n_];
    y_[n_ + 1] = y_[n_];
    walls_ = false;
    const Parts p = byParts(z, zs, &Section::addArea, dA2_);
    f.a = p.left + p.channel + p.right;
    f.at = p.left + p.right;
    f.ac = p.channel;
}

// Perimeters by parts. The end places stand for the water level, so a level above an end
// point adds the wall from that point up to the water.
void Section::perimeters(double z, float zs, Flow& f) {
    x_[0] = x_[1];
    x_[n_ + 1] = x_[n_];
    y_[0] = zs;
    y_[n_ + 1] = zs;
    walls_ = true;
    const Parts p = byParts(z, zs, &Section::addPerimeter, dChi2_);
    const float floodplain = toSingle(p.left + p.right);
    f.chi = p.left + p.channel + p.right;
    f.chit = floodplain;
    f.chic = p.channel;
}

// Water-surface width from the first to the last waterline crossing, with the ends of the
// perimeter pass (a wet end point crosses at its own offset). Every crossing is computed;
// only the outermost two make the width.
float Section::surfaceWidth(double z, float zs) const {
    bool any = false;
    float first = 0, last = 0;
    const auto add = [&](float x) {
        if (!any) first = x;
        last = x;
        any = true;
    };
    for (int k = 1; k <= n_; ++k) {
        if (!(z > y_[k])) continue;
        if (atOrBelow(z, k - 1)) add(crossing(k - 1, k, zs));
        if (atOrBelow(z, k + 1)) add(crossing(k, k + 1, zs));
    }
    return any ? singleDifference(last, first) : 0.0f;
}

void Section::flowAt(double z, const Reach& reach, Flow& f) {
    // Marks the quantities of a step as holding a value, once the step has succeeded.
    const auto done = [&f](Stage s) {
        if (f.known < s) f.known = s;
    };
    f.z = z;
    const float zs = toSingle(z);
    areas(z, zs, f);
    done(Stage::Areas);
    perimeters(z, zs, f);
    done(Stage::Perimeters);
    f.w = surfaceWidth(z, zs);
    done(Stage::Width);
    f.bc = std::min(banks_.bc0, f.w);
    done(Stage::ChannelWidth);
    f.bt = singleDifference(f.w, f.bc);
    done(Stage::FloodplainWidth);

    // A part that the level does not wet carries no flow: its zero perimeter or width
    // gives a zero quotient instead of a failure. So does a part whose area the roundings
    // leave at or below zero: a waterline crossing computed in single precision can land a
    // hair beyond the one wet point of a part, and give that part a tiny negative area.
    f.r = f.chi == 0 || f.a <= 0 ? 0 : checked(f.a / f.chi);
    done(Stage::Radius);
    f.rc = f.chic == 0 || f.ac <= 0 ? 0 : checked(f.ac / f.chic);
    done(Stage::ChannelRadius);
    f.hc = f.bc == 0 || f.ac <= 0 ? 0 : toSingle(f.ac / f.bc);
    done(Stage::ChannelDepth);
    // The floodplain quantities need a wetted floodplain; when the water has passed a bank
    // point but its surface is not yet wider than the main channel, there is no floodplain
    // width and no floodplain depth.
    f.rt = f.chit == 0 || f.at <= 0 ? 0 : checked(f.at / f.chit);
    done(Stage::FloodplainRadius);
    f.ht = f.chit == 0 || f.bt == 0 || f.at <= 0 ? 0 : checked(f.at / f.bt);
    done(Stage::FloodplainDepth);
    const double wetted = f.chic + f.chit;
    f.ne = wetted == 0
               ? 0
               : checked(std::pow(
                     checked((f.chic * std::pow(reach.nc, 2) + std::pow(reach.nt, 2) * f.chit) /
                             wetted),
                     0.5));
    done(Stage::Roughness);
    f.c = wetted == 0 ? 0 : checked(std::pow(f.r, sixth) / f.ne);
    done(Stage::Chezy);
    f.cc = toSingle(std::pow(f.rc, sixth) / reach.nc);
    done(Stage::ChannelChezy);
    f.ct = checked(std::pow(f.rt, sixth) / reach.nt);
    done(Stage::FloodplainChezy);
    f.p = checked(checked(std::pow(reach.i * f.r, 0.5)) * (f.c * f.a));
    done(Stage::Discharge);
}

void givenDepth(Section& s, const Reach& reach, double h, Outcome& out) {
    out.h = h;
    out.depth.clear();
    const double z = checked(s.bed() + h);
    s.flowAt(z, reach, out.flow);
    out.split = splitDischarge(out.flow, out.flow.p);
    out.q = formatFixed(out.flow.p, 3);
    out.qt = formatFixed(out.split.qt, 3);
    out.qc = toSingle(throughFixedText(out.split.qc, 3));
    out.level = toSingle(z);
}

Outcome givenDepth(Section& s, const Reach& reach, double h) {
    Outcome out;
    givenDepth(s, reach, h, out);
    return out;
}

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

namespace {

// The discharge of every level in a run of the search, bounded by that of the flowRange of
// the run's levels with the equivalent roughness at its smallest for the split of the
// perimeter between main channel and floodplains that the range allows: ne² is the mean of
// nc² and nt² weighted by χc and χt. R = A / χ, Chézy's C = R^(1/6) / ne and
// P = (i·R)^½ · (C·A) are monotone after that (std::pow up to its last unit).
class DischargeBound {
  public:
    // Where the bounded scan may stand in for the scan of every step: bank points that bound
    // a main channel, offsets that never decrease and coordinates within ±1e7 m
    // (flow::SectionBounds::suits), i ≥ 0, 0.001 ≤ nc ≤ 1e100, nt > 0 and a finite q. Then
    // a step fails only where FlowRange::mayFail says it may, and the bound says so: the
    // areas are below 4e14 m², every non-zero perimeter or width at least 2^-149 m, so R, Rc,
    // Rt and Ht stay below 1e60 in magnitude and Cc below 1e13; the mean depth Hc is at most
    // the depth of the deepest point, for the main channel's area lies within its width Bc
    // and the section's within W; ne is at least min(nc, nt) > 0.
    static std::optional<DischargeBound> fitting(const Section& s, const Reach& r, double q) {
        const bool fits = s.banks().boundChannel() &&
                          flow::SectionBounds::suits(s.offsets(), s.elevations()) && r.i >= 0 &&
                          std::isfinite(r.i) && r.nc >= 1e-3 && r.nc <= 1e100 && r.nt > 0 &&
                          std::isfinite(r.nt) && std::isfinite(q);
        if (!fits) return {};
        return DischargeBound(s, r, q);
    }

    // The depths where a part of the section (the whole, the floodplains, the main channel
    // with the segment that changes part) first has a point under water, a little less: a
    // run of levels below one of them has that part dry at every level, with the widening of
    // the levels by 2·u·|Z|. Just above them a level may fail (FlowRange::mayFail).
    std::array<double, 3> breaks() const {
        const flow::SectionBounds::Parts& lowest = exact_.lowest();
        const auto below = [&](double y) {
            return y - bed_ - 4 * flow::singleUnit * std::abs(y) - 1e-9;
        };
        return {below(lowest.total), below(lowest.floodplain),
                below(std::min(lowest.channel, lowest.changing))};
    }

    // A step reaches q when P − q ≥ 0.
    flow::RunBound judge(double hLow, double hHigh) const {
        // the levels as the steps form them
        const FlowRange f = flowRange(exact_, bed_ + hLow, bed_ + hHigh);
        const double p = discharge(f);
        return {f.mayFail || !(p - q_ < 0), flow::shareOf(p, q_)};
    }

  private:
    DischargeBound(const Section& s, const Reach& r, double q)
        : exact_(s.offsets(), s.elevations(), s.banks().kt, s.banks().kc), bed_(s.bed()), reach_(r),
          q_(q) {}

    double discharge(const FlowRange& f) const {
        if (f.dry) return 0;
        if (!(f.wettedBelow > 0)) return std::numeric_limits<double>::infinity();
        const double radius = f.areaAbove / f.wettedBelow;
        const double c = flow::powAbove(radius, sixth) / leastRoughness(f);
        return flow::powAbove(reach_.i * radius, 0.5) * (c * f.areaAbove);
    }

    // ne at its smallest: the floodplain's share φ = χt / (χc + χt) at its smallest when
    // nt² ≥ nc², else at its largest.
    double leastRoughness(const FlowRange& f) const {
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

    flow::SectionBounds exact_;
    double bed_;
    Reach reach_;
    double q_;
};

} // namespace

void givenDischarge(Section& s, const Reach& reach, double q, Outcome& out, flow::Scan scan) {
    const flow::Stepping stepping{flow::depthStep, std::numeric_limits<double>::infinity(),
                                  1000000};
    const auto evaluate = [&](double h) {
        out.h = h;
        s.flowAt(checked(s.bed() + h), reach, out.flow);
        return out.flow.p;
    };
    const auto reached = [&](double p) { return p - q >= 0; };
    const auto search = [&] {
        if (scan == flow::Scan::Bounded) {
            if (const auto bound = DischargeBound::fitting(s, reach, q))
                return flow::searchDepthBounded(
                    stepping, evaluate, reached,
                    [&](double lower, double upper) { return bound->judge(lower, upper); },
                    bound->breaks());
        }
        return flow::searchDepth(stepping, evaluate, reached);
    };
    const auto searched = search();
    if (searched.end == flow::SearchEnd::Failed) throw CalcFailure("arithmetic failure");
    if (searched.end != flow::SearchEnd::Reached) {
        // 100 m of depth without reaching q: the counter stands one step beyond the last
        // level, and no level is the answer.
        out.h = out.h + flow::depthStep;
        throw CalcFailure("discharge not reached");
    }

    out.split = splitDischarge(out.flow, q);
    out.q = formatFixed(q, 3);
    out.qt = formatFixed(out.split.qt, 3);
    out.qc = toSingle(throughFixedText(out.split.qc, 3));
    out.level = toSingle(s.bed() + out.h);
    out.depth = formatFixed(out.h, 3);
}

Outcome givenDischarge(Section& s, const Reach& reach, double q, flow::Scan scan) {
    Outcome out;
    givenDischarge(s, reach, q, out, scan);
    return out;
}

} // namespace qelvan::floodplain
