// Highway-code bridge scour: the shared pier formulas on raw doubles, and a session of the
// window's seven computations on its one set of working values (captured texts and
// single-precision fields, as the frames read them).
#include "scour/core/highway_scour.h"
#include "support/bridge_scour_formulas.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    bridgeScourFormulas(in);
    runSession(
        highway::workingValues(),
        {{highway::channel641,
          channelInputs() + std::vector{text("Bd"), text("Hd"), text("d"), text("E"), single("μ")}},
         {highway::floodplain, floodplainInputs() + std::vector{single("μ"), text("Vh1")}},
         {highway::pier651, pierInputs() + std::vector{text("d"), single("v")}},
         {highway::pier652, pierInputs() + std::vector{text("d"), single("v")}},
         {highway::cohesiveChannel,
          channelInputs() + std::vector{single("Il"), text("A"), single("μ")}},
         {highway::cohesiveFloodplain, floodplainInputs() + std::vector{single("Il"), single("μ")}},
         {highway::cohesivePier, pierInputs() + std::vector{single("Il"), single("v")}}},
        in);
    return 0;
}
