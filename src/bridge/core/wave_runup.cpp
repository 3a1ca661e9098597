/*
 * Computes the wind setup and the run-up of wind waves on a levee slope. runupGroup reads and
 * tests the inputs, loads the previously kept Kv, Kp and R0 into a Stored, and calls compute.
 * compute derives the mean height, period, iterated wave length, setup and Froude number, chooses
 * the coefficients and combines them by slope range into Rp. Since compute writes the coefficients
 * into Stored as it goes, runupGroup keeps them whether compute returns or throws. It then shows
 * the detail text and the three result fields.
 */
#include "bridge/core/wave_runup.h"

#include "bridge/core/wind_wave.h"
#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"

#include <cmath>

namespace qelvan::wave_runup {

namespace {
// g is shared with wind_wave, so the mean height and these formulas use the same value; the setup
// formula writes 9.81 itself.
constexpr double g = wind_wave::g;
constexpr double pi = 3.14159265358979;
constexpr double twoPi = 6.28318530717958;
} // namespace

double windCosine(double angle) {
    return checked(std::cos(checked(angle * pi / 180)));
}

// Only non-positive V, d or F, or a negative m, is bad input; a zero slope passes.
Check checkInputs(double v, double d, double f, double m) {
    if (v <= 0 || d <= 0 || f <= 0 || m < 0) return Check::BadInput;
    if (m > 5) return Check::SlopeTooGentle;
    return Check::Ok;
}

// Linear through (1,1), (1.5,1.02), (2,1.08), (2.5,1.16), (3,1.22), (3.5,1.25), (4,1.28) and
// (5,1.30), flat outside that range. For example, x = 1.75 gives 1.02 + 0.25·0.12 = 1.05.
double velocityCoefficient(double x) {
    if (x <= 1) return 1;
    if (x <= 1.5) return 1 + (x - 1) * 0.02 / 0.5;
    if (x <= 2) return 1.02 + (x - 1.5) * 0.06 / 0.5;
    if (x <= 2.5) return 1.08 + (x - 2) * 0.08 / 0.5;
    if (x <= 3) return 1.16 + (x - 2.5) * 0.06 / 0.5;
    if (x <= 3.5) return 1.22 + (x - 3) * 0.03 / 0.5;
    if (x <= 4) return 1.25 + (x - 3.5) * 0.03 / 0.5;
    if (x <= 5) return 1.28 + (x - 4) * 0.02 / 1;
    return 1.3;
}

// Linear through (0,1.24), (0.5,1.45), (1,2.2) and (1.25,2.5). For example, m = 0.75 gives 1.45 +
// 0.25·1.5 = 1.825. Beyond 1.25 the earlier R0 passed in survives.
float slopeCoefficient(double m, float previous) {
    if (m == 0) return 1.24f;
    if (m >= 0 && m <= 0.5) return toSingle(1.24 + m * (1.45 - 1.24) / 0.5);
    if (m >= 0.5 && m <= 1) return toSingle(1.45 + (m - 0.5) * (2.2 - 1.45) / 0.5);
    if (m >= 1 && m <= 1.25) return toSingle(2.2 + (m - 1) * (2.5 - 2.2) / 0.25);
    return previous;
}

// The ratio is compared in single precision against float literals, so exactly 0.1 and 0.3 fall in
// the middle class.
double runupCoefficient(float h, bool overtopping) {
    if (h < 0.1f) return overtopping ? 1.54 : 2.07;
    if (h <= 0.3f) return overtopping ? 1.48 : 1.94;
    return overtopping ? 1.40 : 1.76;
}

// Rounds half up to two decimals with floor(x·100 + 0.5)/100. For example, T = 3 s gives
// 88.2/6.2832 = 14.037, which rounds to 14.04.
double startLength(double t) {
    const double deepWater = std::floor(g * std::pow(t, 2) / twoPi * 100 + 0.5) / 100;
    // A wave so short that its deep-water length rounds to 0 starts from the smallest
    // step instead of dividing by zero.
    return deepWater > 0 ? deepWater : 0.01;
}

// Each iterate is rounded to three decimals and stored as float. On the break, settled holds the
// previous iterate and last the new one. After 100 passes without settling, both hold the final
// iterate.
WaveLength waveLength(double t, double d) {
    WaveLength w;
    w.start = startLength(t);
    double l = w.start;
    w.last = 0;
    w.steps = 0;
    for (int i = 1; i <= 100; ++i) {
        w.steps = i;
        w.last = toSingle(
            std::floor(g * std::pow(t, 2) * wind_wave::th(checked(twoPi * d / l)) / twoPi * 1000 +
                       0.5) /
            1000);
        const double change = double(w.last) - l;
        if (-0.001 < change && change < 0.001) break;
        l = w.last;
    }
    w.settled = l;
    return w;
}

Result compute(const Inputs& in, Stored& stored) {
    Result r;
    const double v = in.windSpeed, d = in.depth, m = in.slope, k = in.roughness;

    r.meanHeight = wind_wave::meanHeight(v, d, in.fetch).h;
    r.period = checked(13.9 * (v / g) * std::pow(g * r.meanHeight / std::pow(v, 2), 0.5));
    r.length = waveLength(r.period, d);
    r.lengthText = formatFixed(r.length.settled, 2);
    // Setup e = 3.6e-6 V² F cos β / (2·9.81 d) is kept unrounded; only setupText is rounded.
    r.setup = checked(3.6e-6 * std::pow(v, 2) * in.fetch * in.cosine / (2 * 9.81 * d));
    r.setupText = formatFixed(r.setup, 3);
    r.froude = checked(v / std::sqrt(g * d));
    const double h = r.meanHeight;

    // Kv, R0 and Kp are written to stored before the run-up is formed, so a later failure still
    // leaves them for runupGroup to keep.
    r.kvExact = velocityCoefficient(r.froude);
    stored.kv = r.kvExact;
    stored.r0 = slopeCoefficient(m, stored.r0);
    stored.kp = runupCoefficient(toSingle(h / d), in.overtopping);
    const double kv = r.kvExact, kp = *stored.kp;

    const double lnew = r.length.last;
    double rp = 0;
    // The range checks overlap at 1.25 and 1.5, and the later assignment wins. Between 1.25 and
    // 1.5, Rp is interpolated from the R0 form with R0 fixed at 2.5 to the square-root form; at
    // either end the interpolation equals the plain form. Run-up uses the last wave-length
    // iterate, while the displayed L is the settled one.
    if (m >= 1.5 && m <= 5)
        rp = checked(k * kv * kp * std::sqrt(h * lnew) / std::sqrt(1 + std::pow(m, 2)));
    if (m <= 1.25) rp = checked(k * kv * kp * double(stored.r0) * h);
    if (m >= 1.25 && m <= 1.5) {
        const double a = checked(k * kv * kp * std::sqrt(h * lnew) / std::sqrt(1 + std::pow(m, 2)));
        const double b = checked(k * kv * kp * 2.5 * h);
        rp = checked(b + (m - 1.25) * (a - b) / 0.25);
    }
    r.runup = rp;
    r.runupText = formatFixed(rp, 2);

    // Shown rounded; the run-up above used the unrounded values.
    const double hShown = checked(roundExpr(h, 2));
    // Kv is replaced by its two-decimal value only after the run-up used the exact Kv, so the kept
    // and shown Kv are rounded.
    stored.kv = checked(roundExpr(kv, 2));

    const std::string crlf = "\r\n";
    r.detail = "风壅水面高度e=" + r.setupText + "m" + crlf + "波浪爬高Rp=" + r.runupText + "m" +
               crlf + "Kv=" + formatDouble(*stored.kv) + crlf + "Kp=" + formatDouble(kp) + crlf +
               "波长L=" + r.lengthText + crlf + "R0=" + formatSingle(stored.r0) + crlf +
               "H平均=" + formatDouble(hShown) + "m" + crlf + "k=" + formatDouble(k);
    return r;
}

// R0 starts as a single-precision 0 because runupGroup reads it with std::get<float>.
WorkingValues workingValues() {
    return {{"Kv"}, {"Kp"}, {"R0", 0.0f}};
}

// β's cosine is taken before the tests, so an overflowing angle fails before either input message.
void runupGroup(Calculation& c) {
    Inputs in{};
    in.cosine = windCosine(c.number("β"));
    in.windSpeed = c.number("V");
    in.depth = c.number("d");
    in.fetch = c.number("F");
    in.slope = c.number("m");
    switch (checkInputs(in.windSpeed, in.depth, in.fetch, in.slope)) {
    case Check::BadInput:
        throw InputRejected{"错误！", "数据输入有误！", InputRejected::Icon::Information};
    case Check::SlopeTooGentle:
        throw InputRejected{"错误！", "边坡太缓，无法计算！", InputRejected::Icon::None};
    case Check::Ok:
        break;
    }
    // K△ and 越浪 are read only after the tests pass.
    in.roughness = c.number("K△");
    in.overtopping = c.number("越浪") != 0;

    // Loads the earlier values so slopeCoefficient can fall back on the previous R0 when m lies
    // beyond its table.
    Stored stored{numberOf(c.value("Kv")), numberOf(c.value("Kp")), std::get<float>(c.value("R0"))};
    // The coefficients are kept as soon as each is known, also when a later step fails.
    const auto keepStored = [&] {
        if (stored.kv) c.keep("Kv", *stored.kv);
        if (stored.kp) c.keep("Kp", *stored.kp);
        c.keep("R0", stored.r0);
    };
    Result r;
    try {
        r = compute(in, stored);
    } catch (const CalcFailure&) {
        keepStored();
        // Rethrows after keeping, so the failure still reaches the caller.
        throw;
    }
    keepStored();
    c.show("明细", r.detail);
    c.show("L", r.lengthText);
    c.show("e", r.setupText);
    c.show("Rp", r.runupText);
}

} // namespace qelvan::wave_runup
