// Railway-code bridge scour: the shared pier formulas on raw doubles, and a session of the
// window's six computations on its one set of working values.
#include "scour/core/railway_scour.h"
#include "support/bridge_scour_formulas.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    bridgeScourFormulas(in);
    // A of the main channel is read by the leading-number rule: a number.
    runSession(
        railway::workingValues(),
        {{railway::channel,
          channelInputs() + std::vector{text("Bd"), text("Hd"), text("d"), text("E"),
                                        FuzzedInput{"A", Kind::Number}}},
         {railway::floodplain, floodplainInputs() + std::vector{single("At"), text("Vh1")}},
         {railway::pier651, pierInputs() + std::vector{text("d"), single("v")}},
         {railway::cohesiveChannel, channelInputs() + std::vector{single("Il"), text("A")}},
         {railway::cohesiveFloodplain, floodplainInputs() + std::vector{single("Il"), text("Vh1")}},
         {railway::cohesivePier, pierInputs() + std::vector{single("Il"), single("v")}}},
        in);
    return 0;
}
