#pragma once
// The text forms in which numbers are shown in windows and reports.
#include <string>

namespace qelvan {

// Ordinary conversion of a double: 15 significant digits, no trailing zeros, "0" before
// the point below 1, exponent form "1.5E-05" / "1E+15" (sign and at least two digits)
// when the decimal exponent is below -4 or reaches 15. Negative zero shows as "0".
std::string formatDouble(double x);

// Ordinary conversion of a single-precision value: the same with 7 significant digits.
std::string formatSingle(float x);

// Fixed-decimal pattern ("0", "0.0", "0.00", "0.000" for decimals = 0..3, any count
// works): the 15-significant-digit decimal form of x rounded to `decimals` places,
// halves away from zero; a result that rounds to zero carries no minus sign.
std::string formatFixed(double x, int decimals);

// The value a number takes when it is shown with `decimals` fixed places and that text is
// read back, as a window does when it keeps a shown result for later use.
double throughFixedText(double x, int decimals);

// Rounding by expression: floor(x * 10^k + 0.5) / 10^k in double arithmetic.
double roundExpr(double x, int k);

} // namespace qelvan
