/*
 * Implements the two backwater methods on a Calculation. Each reads its inputs by name, keeps
 * intermediates as working values one step at a time and shows the formatted result text in 結果.
 * checked wraps the arithmetic that may fail. The transport-code method picks VM by soil and η by
 * the blocked share, then derives Z and L; the velocity-head method iterates Δh toward a fixed
 * point.
 */
#include "bridge/core/backwater.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"

#include <cmath>

namespace qelvan::backwater {

namespace {

constexpr double pi = 3.14159265358979;
const char* const crlf = "\r\n";

} // namespace

// Q, i and L appear once, so both methods write into the same slots. L and η start as
// single-precision 0, so their kept values stay float.
WorkingValues workingValues() {
    return {{"Q"},  {"i"},  {"L", 0.0f}, {"A0"},      {"Aq"}, {"θ"},  {"V0"},
            {"P"},  {"VM"}, {"土质"},    {"η", 0.0f}, {"Z"},  {"hs"}, {"B"},
            {"Σb"}, {"ε"},  {"Vs′"},     {"V1"},      {"Δhn"}};
}

// Classes are tested in order, so a boundary such as r = 0.3 takes 0.07 from the second test. A
// NaN passes no test and gets 0.15.
float etaForBlockedShare(double r) {
    if (r <= 0.1) return toSingle(0.05);
    if (0.1 <= r && r <= 0.3) return toSingle(0.07);
    if (0.3 <= r && r <= 0.5) return toSingle(0.10);
    return toSingle(0.15); // r > 0.5
}

void codeMethod(Calculation& c) {
    const double q = c.number("Q"), a0 = c.number("A0"), aq = c.number("Aq");
    const double v0 = c.keep("V0", q / a0);
    const double vq = checked(q / aq); // through the opening before scour
    // P = (A0/Aq)/cos θ, with θ turned from degrees to radians. For example, A0 105, Aq 96 and θ
    // 14° give 1.09375/0.9703 ≈ 1.127.
    const double p = c.keep("P", (a0 / aq) / std::cos(c.number("θ") * pi / 180));

    double vm = 0;
    const char* soil = nullptr;
    // The choice is truncated to int. Values 1 to 3 pick the soil; anything else fails before VM,
    // η, Z or L are kept.
    switch (int(c.number("土质选项"))) {
    case 1:
        vm = vq;
        soil = "松软土";
        break;
    case 2:
        vm = checked(2 * p * vq / (1 + p));
        soil = "中等土";
        break;
    case 3:
        vm = checked(p * vq);
        soil = "密实土";
        break;
    default: // no soil chosen: no velocity under the bridge to compute with
        throw CalcFailure("未选择河床土质");
    }
    c.keep("VM", vm);
    c.keep("土质", std::string(soil));

    // Blocked share R = (Q − V0·Aq)/Q. With Q 525, A0 105 and Aq 96: V0 = 5, R = (525 − 480)/525 ≈
    // 0.086, so η = 0.05.
    const float eta = c.keep("η", etaForBlockedShare(checked((q - v0 * aq) / q)));
    // Z is rounded to millimetres at once; the rounded value is the one used from here on.
    const std::string& z =
        c.keep("Z", formatFixed(checked(eta * (std::pow(vm, 2) - std::pow(v0, 2))), 3));
    // L is computed from the rounded Z text read back, so it agrees with the displayed height. For
    // example, Z 0.650 and i 0.0006 give 2166.7, shown as 2167.
    const float length = c.keep("L", toSingle(2 * readWhole(z) / c.number("i")));

    c.show("结果", "计算系数η=" + formatFixed(eta, 2) + crlf + "壅水高度Z=" + z + crlf +
                       "壅水长度L=" + formatFixed(length, 0));
}

void headMethod(Calculation& c) {
    const double q = c.number("Q"), hs = c.number("hs"), b = c.number("B");
    const double vs = c.keep("Vs′", q / c.number("ε") / hs / c.number("Σb"));

    // Δh starts at 0.0001. Each pass recomputes V1 from the current estimate, then a new Δh with
    // 0.056 as the factor α/(2g) of the formula text.
    double estimate = 0.0001;
    double height = 0;
    for (int n = 1; n <= 1000; ++n) {
        const float v1 = c.keep("V1", toSingle(checked((q / b) / (estimate + hs))));
        const float v1Squared = v1 * v1;
        height = c.keep("Δhn", 0.056 * (std::pow(vs, 2) - v1Squared));
        const float d = toSingle(estimate - height);
        // Only a positive drop smaller than 0.00001 stops the loop. A rising or equal estimate
        // keeps iterating up to 1000 passes, and the last height computed is used either way.
        if (d > 0 && d < 0.00001f) break;
        estimate = height;
    }

    // L comes from the unrounded height, while the kept L goes through the whole-metre text.
    const float length = toSingle(2 * height / c.number("i"));
    c.keep("L", float(throughFixedText(length, 0)));
    // V1 is kept again because the loop's last V1 came from the previous estimate, not from the
    // final height.
    c.keep("V1", toSingle(checked((q / b) / (height + hs))));

    c.show("结果",
           "壅水高度=" + formatFixed(height, 3) + crlf + "壅水长度=" + formatFixed(length, 0));
}

} // namespace qelvan::backwater
