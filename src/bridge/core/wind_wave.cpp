/*
 * Mean wind-wave height in five checked steps, each kept in MeanWave. The depth term x1 gives t1,
 * t1 also divides the fetch term x2, and H = 0.13 t1 t2 V²/g.
 */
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
    MeanWave w;
    const double v2 = checked(std::pow(v, 2));
    w.x1 = checked(0.7 * std::pow(checked(g * d / v2), 0.7));
    w.t1 = checked(th(w.x1));
    w.x2 = checked(0.0018 * std::pow(checked(g * f / v2), 0.45) / (0.13 * w.t1));
    w.t2 = checked(th(w.x2));
    w.h = checked(0.13 * w.t1 * w.t2 * v2 / g);
    return w;
}

} // namespace qelvan::wind_wave
