#pragma once
// Wave height to allow for under a bridge: the mean wind-wave height, the height of 1 %
// cumulative frequency in the wave train, and two thirds of the latter under the bridge.
#include "common/core/method.h"

#include <string>

namespace qelvan {
class Calculation;
}

namespace qelvan::wave_under_bridge {

struct Heights {
    double mean;             // mean wave height H, m, unrounded
    std::string meanText;    // H shown "0.000"
    std::string onePercent;  // H1 = 2.3 H (H/d ≥ 0.1) or 2.42 H (H/d < 0.1), shown "0.000"
    std::string underBridge; // Hb = (2/3) H1, H1 read back from its text, shown "0.0000"
};

// From the wind speed V (m/s), the mean depth d (m) and the fetch F (m). Throws
// CalcFailure when the arithmetic fails (V = 0 or d = 0 divide by zero).
Heights compute(double windSpeed, double depth, double fetch);

// The window's computation from the inputs V, d and F: shows H1% (the 1 % height), H (the
// mean height) and Hb (under the bridge). It keeps nothing: the report prints the fields.
void heightsGroup(Calculation& c);

// The calculation of Form3 and the calculator it makes (no working values).
extern const Method heights;
extern const Calculator calculator;

} // namespace qelvan::wave_under_bridge
