#include "flow/core/floodplain_modes.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "flow/core/floodplain_bounds.h"

#include <limits>

namespace qelvan::floodplain {

void givenDepth(Section& s, const Reach& reach, double h, Outcome& out, Progress* progress) {
    // one level: a stop asked for before it is heeded
    tell(progress, 0);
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

void givenDischarge(Section& s, const Reach& reach, double q, Outcome& out, flow::Scan scan,
                    Progress* progress) {
    const flow::Stepping stepping{flow::depthStep, std::numeric_limits<double>::infinity(), 1000000,
                                  progress};
    const auto evaluate = [&](double h) {
        out.h = h;
        s.flowAt(checked(s.bed() + h), reach, out.flow);
        return out.flow.p;
    };
    const auto reached = [&](double p) { return p - q >= 0; };
    // A step is a function of its level Zb + h, formed as `evaluate` forms it, but for h.
    const double bed = s.bed();
    const auto level = [bed](double h) { return bed + h; };
    const auto search = [&] {
        if (scan == flow::Scan::EveryStep) return flow::searchDepth(stepping, evaluate, reached);
        if (const auto bound = DischargeBound::fitting(s, reach, q))
            return flow::searchDepthBounded(
                stepping, evaluate, reached,
                [&](double lower, double upper) { return bound->judge(lower, upper); },
                bound->breaks(), level);
        // Without a bound every level is walked, once: beyond 2^42 m a level holds several steps.
        if (flow::levelsHoldSteps(bed))
            return flow::searchDepthBounded(stepping, evaluate, reached, flow::noBound, {}, level);
        return flow::searchDepth(stepping, evaluate, reached);
    };
    const auto searched = search();
    if (searched.end == flow::SearchEnd::Failed) throw CalcFailure(flow::unanswered(searched));
    if (searched.end != flow::SearchEnd::Reached) {
        // 100 m of depth without reaching q: the counter stands one step beyond the last
        // level, and no level is the answer.
        out.h = out.h + flow::depthStep;
        throw CalcFailure(flow::unanswered(searched));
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
    givenDischarge(s, reach, q, out, scan, nullptr);
    return out;
}

} // namespace qelvan::floodplain
