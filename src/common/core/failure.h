#pragma once
// Failure of a compute action: an input that cannot be read as a number, or arithmetic
// that leaves the real numbers (division by zero, overflow, the root or fractional power
// of a negative number, a conversion to single precision that overflows). The window that
// runs the action answers it with the common error box.
//
// Every value a formula produces is checked where it is produced, before it is kept or
// shown: a failing step stores and shows nothing, and what earlier steps stored or showed
// stays.
#include <stdexcept>

namespace qelvan {

struct CalcFailure : std::runtime_error {
    explicit CalcFailure(const char* what = "calculation failure") : std::runtime_error(what) {}
};

// A double-precision value produced by a formula step: throws CalcFailure unless x is
// finite.
double checked(double x);

// Conversion to single precision (round to nearest); a value beyond the single range, or
// a non-finite one, is a CalcFailure.
float toSingle(double x);

} // namespace qelvan
