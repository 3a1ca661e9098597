// Railway-code bridge scour: the shared pier formulas on raw doubles, and a session of the
// window's six computations on its one set of working values.
#include "scour/core/railway_scour.h"
#include "common/core/failure.h"
#include "support/bridge_scour_formulas.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    bridgeScourFormulas(in);
    const auto text = [](const char* name) { return InputSpec{name, Kind::Text}; };
    const auto single = [](const char* name) { return InputSpec{name, Kind::Single}; };
    const auto join = [](std::vector<InputSpec> a, std::vector<InputSpec> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<InputSpec> channel{text("Qc"), text("Hmc"), text("Hc"), text("Bc")};
    const std::vector<InputSpec> plain{text("Qt"), text("Hmt"), text("Ht"), text("Bt")};
    const std::vector<InputSpec> pier{text("Hp"), text("B1"), text("Kξ")};
    runSession(
        railway::workingValues(),
        {{railway::channel,
          join(channel, {text("Bd"), text("Hd"), text("d"), text("E"), {"A", Kind::Number}})},
         {railway::floodplain, join(plain, {single("At"), text("Vh1")})},
         {railway::pier651, join(pier, {text("d"), single("v")})},
         {railway::cohesiveChannel, join(channel, {single("Il"), text("A")})},
         {railway::cohesiveFloodplain, join(plain, {single("Il"), text("Vh1")})},
         {railway::cohesivePier, join(pier, {single("Il"), single("v")})}},
        in);
    return 0;
}
