// Wave height under a bridge and the shared wind-wave steps on raw doubles.
#include "bridge/core/wave_under_bridge.h"
#include "bridge/core/wind_wave.h"
#include "common/core/failure.h"
#include "support/calc_session.h"

#include <cmath>

using namespace qelvan;
using namespace qelvan::fuzz;

// Checks the shared th step, then the under-bridge heights, then a session on the remaining bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    try {
        const double t = wind_wave::th(in.number());
        // A non-finite th is tolerated; a finite one must lie within −1 to 1.
        if (std::isfinite(t) && (t < -1 || t > 1)) finding("th beyond -1…1");
    } catch (const CalcFailure&) {
    }
    try {
        const auto h = wave_under_bridge::compute(in.number(), in.number(), in.number());
        // Each of the three height texts must be a number in its shown form.
        for (const std::string* text : {&h.meanText, &h.onePercent, &h.underBridge})
            expectShownNumber("height", *text);
    } catch (const CalcFailure&) {
    }
    runSession(wave_under_bridge::calculator, in);
    return 0;
}
