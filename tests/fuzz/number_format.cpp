// The number display forms on any double and any decimal count a window uses: no crash, and
// every text reads back as the number it stands for.
#include "common/core/number_format.h"
#include "common/core/failure.h"
#include "common/core/number_read.h"
#include "support/calc_session.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace qelvan;

namespace {

// x with `digits` significant digits, as the C library rounds it.
double significant(double x, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
    return std::strtod(buffer, nullptr);
}

void expectOrdinary(const std::string& text, double wanted, const char* form) {
    double read = 0;
    try {
        read = readWhole(text);
    } catch (const CalcFailure&) {
        fuzz::finding(std::string(form) + " gave \"" + text + "\", which does not read back");
    }
    if (read != wanted) fuzz::finding(std::string(form) + " gave \"" + text + "\"");
}

void checkFixed(double x, int decimals) {
    const double x15 = significant(x, 15);
    if (!std::isfinite(x15)) return; // the 15-digit form lies beyond the double range
    const std::string text = formatFixed(x, decimals);
    const std::size_t point = text.find('.');
    if ((decimals > 0) != (point != std::string::npos) ||
        (decimals > 0 && text.size() - point - 1 != static_cast<std::size_t>(decimals)))
        fuzz::finding("formatFixed(" + formatDouble(x) + ", " + std::to_string(decimals) +
                      ") gave \"" + text + "\"");
    const double read = readWhole(text);
    if (read == 0 && text.front() == '-') fuzz::finding("a negative zero shown: " + text);
    // Within half a unit of the last place of the 15-digit form.
    const double slack =
        0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(x15) * 4 * DBL_EPSILON;
    if (std::fabs(read - x15) > slack)
        fuzz::finding("formatFixed(" + formatDouble(x) + ", " + std::to_string(decimals) +
                      ") = \"" + text + "\" is off");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzBytes in(data, size);
    const double x = in.rawDouble();
    const float f = in.rawFloat();
    const int decimals = static_cast<int>(in.below(19)) - 2; // -2 … 16
    const int k = static_cast<int>(in.below(61)) - 30;       // -30 … 30

    const std::string d = formatDouble(x);
    const std::string s = formatSingle(f);
    if (std::isfinite(x)) {
        if (std::isfinite(significant(x, 15)))
            expectOrdinary(d, significant(x, 15), "formatDouble");
        if (decimals >= 0) checkFixed(x, decimals);
    } else if (d != "NaN" && d != "Inf" && d != "-Inf") {
        fuzz::finding("formatDouble of a non-finite value gave " + d);
    }
    if (std::isfinite(f)) expectOrdinary(s, significant(f, 7), "formatSingle");

    formatFixed(x, decimals);
    try {
        const double through = throughFixedText(x, decimals);
        if (!std::isfinite(through)) fuzz::finding("throughFixedText gave a non-finite value");
    } catch (const CalcFailure&) {
        // A non-finite value, or one whose 15-digit form lies beyond the double range.
    }
    roundExpr(x, k);
    return 0;
}
