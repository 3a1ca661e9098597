// Bridge backwater by both methods on raw doubles: the η classes and a session of the two
// computations sharing Q, i and L.
#include "bridge/core/backwater.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    backwater::etaForBlockedShare(in.number());
    runSession(backwater::calculator, in);
    return 0;
}
