// The discharge split on raw doubles (its steps) and on texts as typed (the window's
// computation, its nine fields captured as text).
#include "flow/core/discharge_split.h"
#include "common/core/failure.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    if (in.below(2) == 0) {
        try {
            const double cc = split::channelChezy(in.number(), in.number(), in.number());
            const float ct = split::floodplainChezy(in.number(), in.number(), in.number());
            const double kc = split::channelConveyance(in.number(), cc, in.number());
            const double kt = split::floodplainConveyance(in.number(), ct, in.number());
            const double q = in.number();
            split::channelDischarge(kc, kt, q);
            split::floodplainDischarge(kc, kt, q);
            split::keptChannelChezy(cc);
            split::keptFloodplainChezy(ct);
        } catch (const CalcFailure&) {
        }
        return 0;
    }
    runSession(split::calculator, in);
    return 0;
}
