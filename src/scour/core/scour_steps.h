#pragma once
// Calculation steps that the bridge-scour windows of both design codes share: results kept
// as the windows show them.
#include <string_view>

namespace qelvan {
class Calculation;
}

namespace qelvan::scour {

struct LocalScour;

// Keeps a result as its two-decimal text and returns the number that text stands for,
// which is what later steps compute with.
double keepTwoDecimals(Calculation& c, std::string_view name, double x);

// Keeps the coefficients of local scour at a pier as texts: V0 and V0' with two decimals,
// Kη and n with three.
void keepLocalScourCoefficients(Calculation& c, const LocalScour& s);

// The inverse of the liquidity index, 1 / Il, in single precision.
float inverse(float il);

} // namespace qelvan::scour
