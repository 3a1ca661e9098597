// Highway-code bridge scour: the shared pier formulas on raw doubles, and a session of the
// window's seven computations on its one set of working values (captured texts and
// single-precision fields, as the frames read them).
#include "scour/core/highway_scour.h"
#include "common/core/failure.h"
#include "scour/core/bridge_scour.h"
#include "support/bridge_scour_formulas.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    bridgeScourFormulas(in);
    const auto text = [](const char* name) { return InputSpec{name, Kind::Text}; };
    const auto single = [](const char* name) { return InputSpec{name, Kind::Single}; };
    const std::vector<InputSpec> channel{text("Qc"), text("Hmc"), text("Hc"), text("Bc")};
    const std::vector<InputSpec> plain{text("Qt"), text("Hmt"), text("Ht"), text("Bt")};
    const std::vector<InputSpec> pier{text("Hp"), text("B1"), text("Kξ")};
    const auto join = [](std::vector<InputSpec> a, std::vector<InputSpec> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    runSession(highway::workingValues(),
               {{highway::channel641,
                 join(channel, {text("Bd"), text("Hd"), text("d"), text("E"), single("μ")})},
                {highway::floodplain, join(plain, {single("μ"), text("Vh1")})},
                {highway::pier651, join(pier, {text("d"), single("v")})},
                {highway::pier652, join(pier, {text("d"), single("v")})},
                {highway::cohesiveChannel, join(channel, {single("Il"), text("A"), single("μ")})},
                {highway::cohesiveFloodplain, join(plain, {single("Il"), single("μ")})},
                {highway::cohesivePier, join(pier, {single("Il"), single("v")})}},
               in);
    return 0;
}
