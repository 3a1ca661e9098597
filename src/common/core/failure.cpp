/*
 * Finiteness checks for every formula step; a NaN and an infinity get different messages.
 */
#include "common/core/failure.h"

#include <cmath>

namespace qelvan {

std::string notFinite(double x) {
    return std::isnan(x) ? "出现无意义的运算（零除以零、负数开方或开分数次方）"
                         : "出现除以零或数值溢出";
}

double checked(double x) {
    if (!std::isfinite(x)) throw CalcFailure(notFinite(x));
    return x;
}

// A finite double beyond the single range becomes an infinity in the cast, and the second check
// turns that into a failure of its own.
float toSingle(double x) {
    if (!std::isfinite(x)) throw CalcFailure(notFinite(x));
    const float f = static_cast<float>(x);
    if (std::isinf(f)) throw CalcFailure("数值超出单精度范围");
    return f;
}

} // namespace qelvan
