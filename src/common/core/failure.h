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
#include <string>

namespace qelvan {

// `why` says what failed in the engineer's words (Chinese): the error box shows it as its
// detail. A failure of one value's text names that value and the text.
struct CalcFailure : std::runtime_error {
    explicit CalcFailure(const std::string& why = "计算出错") : std::runtime_error(why) {}
    CalcFailure(const std::string& why, std::string value, std::string text)
        : std::runtime_error(why), value(std::move(value)), text(std::move(text)) {}

    std::string value; // the input or working value whose text failed, if one did
    std::string text;  // that text
};

// What a value that leaves the real numbers says.
std::string notFinite(double x);

// A double-precision value produced by a formula step: throws CalcFailure unless x is
// finite.
double checked(double x);

// Conversion to single precision (round to nearest); a value beyond the single range, or
// a non-finite one, is a CalcFailure.
float toSingle(double x);

} // namespace qelvan
