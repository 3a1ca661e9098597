/*
 * One byte picks one of four pier-scour formula groups, and every argument is drawn from the
 * following bytes. A CalcFailure from any formula ends the case quietly, while any other exception
 * escapes to the fuzzer as a finding.
 */
#include "support/bridge_scour_formulas.h"

#include "common/core/failure.h"
#include "scour/core/bridge_scour.h"

namespace qelvan::fuzz {

void bridgeScourFormulas(FuzzBytes& in) {
    try {
        switch (in.below(4)) {
        case 0: {
            // The pier formula takes v0, v0Start and n from this result, so it also meets values
            // derived by the local formula, not only raw bytes.
            const scour::LocalScour s = scour::localScour651(in.number(), in.number(), in.number(),
                                                             in.number(), in.single());
            scour::pierScour651(in.number(), s.v0, s.v0Start, in.number(), s.n);
            break;
        }
        case 1: {
            const scour::LocalScour s = scour::localScour652(in.number(), in.number(), in.number(),
                                                             in.number(), in.single());
            scour::pierScour652(in.number(), s.v0, s.v0Start, in.number(), s.n);
            break;
        }
        case 2:
            scour::cohesivePierScour(in.number(), in.number(), in.number(), in.single(),
                                     in.single());
            break;
        default:
            scour::channelShapeRatio(in.number(), in.number());
        }
    } catch (const CalcFailure&) {
    }
}

} // namespace qelvan::fuzz
