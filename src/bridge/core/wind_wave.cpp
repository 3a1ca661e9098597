#include "bridge/core/wind_wave.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>

namespace qelvan::wind_wave {

double th(double x) {
    const double ePlus = roundExpr(std::exp(x), 4);
    const double eMinus = roundExpr(std::exp(-x), 4);
    return (ePlus - eMinus) / (ePlus + eMinus);
}

MeanWave meanHeight(double v, double d, double f) {
    return guarded([&] {
        MeanWave w;
        w.x1 = 0.7 * std::pow(g * d / std::pow(v, 2), 0.7);
        w.t1 = th(w.x1);
        w.x2 = 0.0018 * std::pow(g * f / std::pow(v, 2), 0.45) / (0.13 * w.t1);
        w.t2 = th(w.x2);
        w.h = 0.13 * w.t1 * w.t2 * std::pow(v, 2) / g;
        return w;
    });
}

} // namespace qelvan::wind_wave
