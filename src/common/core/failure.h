#pragma once
// Failure of a compute action: an input that cannot be read as a number, or arithmetic
// that leaves the real numbers (division by zero, overflow, the root or fractional power
// of a negative number, a conversion to single precision that overflows). The window
// that runs the action answers it with the common error box.
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace qelvan {

struct CalcFailure : std::runtime_error {
    explicit CalcFailure(const char* what = "calculation failure") : std::runtime_error(what) {}
};

// Runs `body` and throws CalcFailure when any floating-point operation inside it produced
// a non-finite result (division by zero, invalid operation, overflow). This is the single
// arithmetic check of the program: the numeric core is written as plain formulas and the
// check watches the processor's exception flags instead of testing every step.
void runGuarded(const std::function<void()>& body);

// Same, for a body that returns a value.
template <class F> auto guarded(F&& f) -> decltype(f()) {
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        runGuarded(f);
    } else {
        std::optional<R> value;
        runGuarded([&] { value.emplace(f()); });
        return std::move(*value);
    }
}

// Inside a guarded body: throws CalcFailure at once when the arithmetic so far has failed.
// Searches and iterations call it at each step, so that they stop at the failing step
// (with their working values as that step left them) instead of running on with NaN.
void checkArithmetic();

// Conversion to single precision (round to nearest); a finite value beyond the single
// range, or a non-finite one, is a CalcFailure.
float toSingle(double x);

// A value produced by a formula step, checked where it is produced: throws CalcFailure
// unless x is finite (a division by zero, an overflow, the root or fractional power of a
// negative number all leave the real numbers).
double checked(double x);

} // namespace qelvan
