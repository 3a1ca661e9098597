#include "bridge/core/backwater.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"

#include <cmath>

namespace qelvan::backwater {

namespace {

constexpr double pi = 3.14159265358979;

} // namespace

float etaForBlockedShare(double r) {
    if (r <= 0.1) return toSingle(0.05);
    if (0.1 <= r && r <= 0.3) return toSingle(0.07);
    if (0.3 <= r && r <= 0.5) return toSingle(0.10);
    return toSingle(0.15); // r > 0.5
}

void codeMethod(const CodeInputs& in, Shared& shared, CodeValues& v) {
    // Each step fails where it leaves the real numbers, before anything is recorded.
    v.v0 = checked(in.q / in.a0);
    const double vq = checked(in.q / in.aq); // through the opening before scour
    v.p = checked((in.a0 / in.aq) / std::cos(in.theta * pi / 180));
    const double p = *v.p;
    switch (in.soil) {
    case Soil::Loose:
        v.vm = vq;
        v.soilName = "松软土";
        break;
    case Soil::Medium:
        v.vm = checked(2 * p * vq / (1 + p));
        v.soilName = "中等土";
        break;
    case Soil::Dense:
        v.vm = checked(p * vq);
        v.soilName = "密实土";
        break;
    case Soil::None: // VM and the soil name stay as the previous computation left them
        if (!v.vm) v.vm = 0.0;
        break;
    }
    const double vm = v.vm.value_or(0);
    const double v0 = *v.v0;

    const double blocked = checked((in.q - v0 * in.aq) / in.q);
    v.eta = etaForBlockedShare(blocked);

    // Z is rounded to millimetres at once; the rounded value is the one used from here on.
    v.height = formatFixed(checked(v.eta * (std::pow(vm, 2) - std::pow(v0, 2))), 3);
    shared.length = toSingle(2 * readWhole(*v.height) / in.i);
}

void headMethod(const HeadInputs& in, Shared& shared, HeadValues& v) {
    v.vs = checked(in.q / in.epsilon / in.hs / in.sumB);
    const double vs = *v.vs;

    double estimate = 0.0001;
    for (int n = 1; n <= 1000; ++n) {
        const float v1 = toSingle(checked((in.q / in.b) / (estimate + in.hs)));
        v.v1 = v1;
        const float v1Squared = v1 * v1;
        v.height = checked(0.056 * (std::pow(vs, 2) - v1Squared));
        const float d = toSingle(estimate - *v.height);
        if (d > 0 && d < 0.00001f) break;
        estimate = *v.height;
    }
    const double height = *v.height;

    const float length = toSingle(2 * height / in.i);
    shared.length = float(throughFixedText(length, 0));
    v.v1 = toSingle(checked((in.q / in.b) / (height + in.hs)));
}

} // namespace qelvan::backwater
