#pragma once
// Wind waves against a levee slope: mean wave height, period and length, the wind setup
// at the levee and the run-up of the waves on the slope (1:m). Lengths in m, wind speed
// in m/s, angles in degrees. g = 9.8 m/s² (9.81 in the wind setup).
#include "common/core/method.h"
#include "common/core/working_values.h"

#include <optional>
#include <string>

namespace qelvan {
class Calculation;
}

namespace qelvan::wave_runup {

// cos β of the angle between the wind and the normal to the levee axis. Throws
// CalcFailure when β·π overflows.
double windCosine(double angleDegrees);

// The two input tests, made before anything is computed.
enum class Check {
    Ok,
    BadInput,       // V ≤ 0, d ≤ 0, F ≤ 0 or m < 0: "数据输入有误！"
    SlopeTooGentle, // m > 5: "边坡太缓，无法计算！"
};
Check checkInputs(double windSpeed, double depth, double fetch, double slope);

// Velocity coefficient Kv from x = V / √(g d), linear pieces; a breakpoint takes the
// lower piece.
double velocityCoefficient(double x);

// Slope coefficient R0 for m from 0 to 1.25; a steeper-than-1:1.25 slope is beyond the
// table, so `previous` (the value of the last computation) is returned unchanged.
float slopeCoefficient(double slope, float previous);

// Run-up coefficient Kp of the 1 % run-up from h = H/d in single precision: below 0.1,
// from 0.1 to 0.3 (both ends included), above 0.3; smaller when overtopping is allowed.
double runupCoefficient(float ratio, bool overtopping);

// The deep-water wave length g T² / (2π), rounded half up to two decimals, where the
// iteration for the wave length starts; 0.01 when that rounds to 0.
double startLength(double period);

struct WaveLength {
    double start;   // the start value
    double settled; // the iterate before the step that moved less than 0.001, m
    float last;     // the last iterate computed (what the run-up uses), m
    int steps;      // iterations made, at most 100
};
// L = g T² th(2π d / L) / (2π), three decimals, iterated from startLength(T).
WaveLength waveLength(double period, double depth);

struct Inputs {
    double windSpeed; // V, m/s
    double depth;     // d, m
    double fetch;     // F, m
    double cosine;    // cos β from windCosine
    double slope;     // m
    double roughness; // K△
    bool overtopping; // the levee may be overtopped
};

// The values kept between a computation and the report. Before the first computation Kv
// and Kp are empty and R0 is 0.
struct Stored {
    std::optional<double> kv; // rounded to two decimals
    std::optional<double> kp;
    float r0 = 0;
};

struct Result {
    double meanHeight;      // H, unrounded
    double period;          // T, s
    WaveLength length;      // the iteration
    double setup;           // wind setup e, unrounded
    double froude;          // x = V / √(g d)
    double kvExact;         // Kv before rounding
    double runup;           // Rp, unrounded
    std::string lengthText; // L shown "0.00"
    std::string setupText;  // e shown "0.000"
    std::string runupText;  // Rp shown "0.00"
    std::string detail;     // the detail box, lines joined by CR LF
};

// The computation after the input tests passed. Kv, R0 and Kp are stored in `stored` as
// soon as each is known, so a failure after that step leaves them replaced. Throws
// CalcFailure when the arithmetic fails.
Result compute(const Inputs& in, Stored& stored);

// The window's working values: Kv and Kp (empty at first) and R0 (single, 0 at first).
WorkingValues workingValues();

// The window's computation from the inputs β, V, d, F, m, K△ and 越浪 (1 when the levee may
// be overtopped): the two input tests (InputRejected with their messages), then compute,
// keeping Kv, R0 and Kp as soon as each is known; shows 明细 (the detail box), L, e and Rp.
void runupGroup(Calculation& c);

// The calculation of 浪高 and the calculator it makes.
extern const Method runup;
extern const Calculator calculator;

} // namespace qelvan::wave_runup
