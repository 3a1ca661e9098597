#include "common/core/failure.h"

#include <cmath>

namespace qelvan {

double checked(double x) {
    if (!std::isfinite(x)) throw CalcFailure("non-finite value");
    return x;
}

float toSingle(double x) {
    if (!std::isfinite(x)) throw CalcFailure("non-finite value");
    const float f = static_cast<float>(x);
    if (std::isinf(f)) throw CalcFailure("single precision overflow");
    return f;
}

} // namespace qelvan
