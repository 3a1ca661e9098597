#include "flow/core/floodplain_geometry.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"

#include <algorithm>
#include <cmath>

namespace qelvan::floodplain {

namespace {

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
    if (x.empty() || x.size() != y.size()) throw CalcFailure("断面没有点");
    n_ = static_cast<int>(x.size());
    if (banks.kt < 0 || banks.kt > n_ || banks.kc < 0 || banks.kc > n_)
        throw CalcFailure("滩槽分界点超出断面范围");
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

} // namespace qelvan::floodplain
