// Weir, sluice and culvert discharge by the five formulas on raw doubles, and a session of
// the window's five formulas on texts as typed.
#include "structures/core/weir.h"
#include "common/core/failure.h"
#include "support/calc_session.h"

#include <cmath>

using namespace qelvan;
using namespace qelvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    const auto formula = static_cast<weir::Formula>(in.below(weir::formulaCount));
    weir::Inputs inputs{};
    for (double& v : inputs)
        v = in.number();
    try {
        const weir::Discharge d = weir::compute(formula, inputs);
        if (!std::isfinite(d.q) || !std::isfinite(d.mu)) finding("a non-finite discharge");
    } catch (const CalcFailure&) {
    }
    runSession(weir::calculator, in);
    return 0;
}
