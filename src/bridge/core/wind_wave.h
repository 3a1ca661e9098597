#pragma once
// Wind waves on open water: the rounded hyperbolic tangent and the mean wave height from
// wind speed, mean depth and fetch. Used by the wave height under a bridge and by the wave
// run-up on a levee slope. g = 9.8 m/s².
namespace qelvan::wind_wave {

constexpr double g = 9.8;

// Hyperbolic tangent from e^x and e^-x, each rounded half up to four decimals:
// th(x) = (E+ − E−) / (E+ + E−). x beyond about 709.78 overflows the exponential.
double th(double x);

// The steps of the mean wave height, for checking them one by one.
struct MeanWave {
    double x1; // 0.7 (g d / V²)^0.7
    double t1; // th(x1)
    double x2; // 0.0018 (g F / V²)^0.45 / (0.13 t1)
    double t2; // th(x2)
    double h;  // mean wave height H = 0.13 t1 t2 V² / g, m
};

// Mean wave height from the wind speed V (m/s), the mean depth d (m) and the fetch F (m).
// Throws CalcFailure when the arithmetic fails (V = 0, d = 0, a negative base under a
// fractional power).
MeanWave meanHeight(double windSpeed, double depth, double fetch);

} // namespace qelvan::wind_wave
