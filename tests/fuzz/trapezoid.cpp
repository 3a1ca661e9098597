// The trapezoidal channel on raw doubles: the geometry at any depth, and the window's
// normal-depth computation, its search kept short (support/searches.h).
#include "flow/core/trapezoid.h"
#include "common/core/failure.h"
#include "support/calc_session.h"
#include "support/searches.h"

#include <cmath>

using namespace qelvan;
using namespace qelvan::fuzz;

namespace {

// The search's own step, for the bound only: Qm − Q ≥ 0 at the depth h.
bool reachesAt(const trapezoid::Channel& c, double h) {
    const trapezoid::Wetted w = trapezoid::geometry(c, h);
    const double r = checked(w.area / w.wetted);
    const double qm = checked(w.area / c.n * std::pow(r, 2.0 / 3.0) * checked(std::pow(c.i, 0.5)));
    return checked(qm - c.q) >= 0;
}

void boundedNormalDepth(const Method& m, Calculation& c) {
    const trapezoid::Channel channel{c.number("Q"), c.number("n"), c.number("i"),
                                     c.number("b"), c.number("m"), c.single("B")};
    if (!endsWithinBudget(0, [&](double h) { return reachesAt(channel, h); })) return;
    m.formula(c);
}

// The bounded search against the scan of every step, where the search ends soon.
void sameAsTheScan(const trapezoid::Channel& c) {
    try {
        if (!endsWithinBudget(0, [&](double h) { return reachesAt(c, h); })) return;
    } catch (const CalcFailure&) {
        return;
    }
    const auto same = [](const trapezoid::Step& a, const trapezoid::Step& b) {
        return sameBits(a.h, b.h) && sameBits(a.qm, b.qm) && sameBits(a.d, b.d) &&
               sameBits(a.geometry.area, b.geometry.area) &&
               sameBits(a.geometry.wetted, b.geometry.wetted) &&
               sameBits(a.geometry.width, b.geometry.width);
    };
    if (!sameSearch(trapezoid::search(c), trapezoid::search(c, flow::Scan::EveryStep), same))
        finding("the bounded search parts from the scan of every step");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    const unsigned mode = in.below(3);
    if (mode == 2) {
        sameAsTheScan(
            {in.number(), in.number(), in.number(), in.number(), in.number(), in.single()});
        return 0;
    }
    if (mode == 0) {
        const trapezoid::Channel c{in.number(), in.number(), in.number(),
                                   in.number(), in.number(), in.single()};
        try {
            const trapezoid::Wetted w = trapezoid::geometry(c, in.number());
            if (!std::isfinite(w.area) || !std::isfinite(w.wetted) || !std::isfinite(w.width))
                finding("a non-finite geometry");
        } catch (const CalcFailure&) {
        }
        return 0;
    }
    runSession(trapezoid::calculator, in, {.formula = boundedNormalDepth});
    return 0;
}
