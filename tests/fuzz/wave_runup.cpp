// Wave run-up and wind setup on raw doubles: each coefficient, the wave-length iteration,
// and a session of the window's computation.
#include "bridge/core/wave_runup.h"
#include "bridge/core/wind_wave.h"
#include "common/core/failure.h"
#include "support/calc_session.h"

using namespace qelvan;
using namespace qelvan::fuzz;

// Calls each coefficient and the wave-length iteration on raw fuzz numbers. The calls run in the
// written order, each drawing its bytes from in, so that order fixes which bytes feed which call.
// Results are discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    // Swallows only CalcFailure, the allowed refusal; any other exception leaves the target.
    const auto attempt = [](auto&& step) {
        try {
            step();
        } catch (const CalcFailure&) {
        }
    };
    attempt([&] { wave_runup::windCosine(in.number()); });
    attempt([&] { wave_runup::checkInputs(in.number(), in.number(), in.number(), in.number()); });
    attempt([&] { wave_runup::velocityCoefficient(in.number()); });
    attempt([&] { wave_runup::slopeCoefficient(in.number(), in.single()); });
    // below(2) gives 0 or 1 as the second argument.
    attempt([&] { wave_runup::runupCoefficient(in.single(), in.below(2)); });
    attempt([&] { wave_runup::startLength(in.number()); });
    attempt([&] { wave_runup::waveLength(in.number(), in.number()); });
    attempt([&] { wind_wave::meanHeight(in.number(), in.number(), in.number()); });
    // The session runs on whatever bytes the direct calls left unread.
    runSession(wave_runup::calculator, in);
    return 0;
}
