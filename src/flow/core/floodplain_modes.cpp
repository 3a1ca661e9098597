#include "flow/core/floodplain_modes.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "flow/core/floodplain_bounds.h"

#include <limits>

namespace qelvan::floodplain {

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
