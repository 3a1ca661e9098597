// Levee-code scour on raw doubles (the formulas) and on texts as typed (a session of the
// window's three computations sharing α, m, d, Q and H).
#include "scour/core/levee_scour.h"
#include "common/core/failure.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    try {
        switch (in.below(3)) {
        case 0:
            levee::parallel(in.number(), in.number(), in.number(), in.number());
            break;
        case 1:
            levee::floodplainBed(in.number(), in.number(), in.number(), in.number(), in.number(),
                                 in.number());
            break;
        default:
            levee::bedWithoutFloodplain(in.number(), in.number(), in.number(), in.number(),
                                        in.number(), in.single());
        }
    } catch (const CalcFailure&) {
    }
    runSession(levee::calculator, in);
    return 0;
}
