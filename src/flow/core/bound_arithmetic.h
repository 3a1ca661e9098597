#pragma once
// Rounding allowances shared by the discharge bounds of the bounded depth searches.
#include <cmath>

namespace qelvan::flow {

// The largest relative error of one rounding to single precision (outside the subnormal
// range), and of one rounding to double precision.
inline constexpr double singleUnit = 0x1p-24;
inline constexpr double doubleUnit = 0x1p-53;

// std::pow comes within one unit in the last place of the exact power, not always to the
// nearest double, so a larger base may give a result one unit smaller. Raised by 2^-50 of
// itself, the power of a base is at least std::pow of any smaller base.
inline double powAbove(double base, double exponent) {
    return std::pow(base, exponent) * (1 + 0x1p-50);
}

} // namespace qelvan::flow
