// Railway-code bridge scour: the shared pier formulas on raw doubles, and a session of the
// window's six computations on its one set of working values.
#include "scour/core/railway_scour.h"
#include "support/bridge_scour_formulas.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    bridgeScourFormulas(in);
    runSession(railway::calculator, in);
    return 0;
}
