#include "common/core/number_format.h"

#include "common/core/number_read.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace qelvan {

namespace {

// A finite value rounded to a fixed count of significant digits, ±d1.d2d3... × 10^exponent.
// The digit string keeps its trailing zeros.
struct Significant {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The digits come from the standard library's scientific conversion with a fixed
// precision, which rounds the exact binary value correctly and ignores the user's locale.
template <class T> Significant significant(T x, int digitCount) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                         std::chars_format::scientific, digitCount - 1);
    Significant s;
    if (ec != std::errc()) return s; // cannot happen for a finite value and this buffer
    const char* p = buffer;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    while (p < end && *p != 'e') {
        if (*p != '.') s.digits += *p;
        ++p;
    }
    if (p < end) {
        ++p; // the 'e'
        bool negativeExponent = false;
        if (*p == '+' || *p == '-') negativeExponent = *p++ == '-';
        int e = 0;
        while (p < end)
            e = e * 10 + (*p++ - '0');
        s.exponent = negativeExponent ? -e : e;
    }
    return s;
}

std::string nonFinite(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Inf" : "Inf";
}

// The ordinary conversion shared by both precisions: trailing zeros dropped, plain
// decimal for exponents from -4 up to one below the digit count, exponent form otherwise.
std::string ordinary(Significant s, int digitCount) {
    std::size_t last = s.digits.find_last_not_of('0');
    if (last == std::string::npos) return "0";
    s.digits.erase(last + 1);

    std::string out;
    if (s.negative) out += '-';
    const int e = s.exponent;
    if (e < -4 || e >= digitCount) {
        out += s.digits[0];
        if (s.digits.size() > 1) {
            out += '.';
            out.append(s.digits, 1, std::string::npos);
        }
        out += 'E';
        out += e < 0 ? '-' : '+';
        const std::string magnitude = std::to_string(e < 0 ? -e : e);
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (e < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += s.digits;
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(e) + 1;
        if (s.digits.size() <= integerDigits) {
            out += s.digits;
            out.append(integerDigits - s.digits.size(), '0');
        } else {
            out.append(s.digits, 0, integerDigits);
            out += '.';
            out.append(s.digits, integerDigits, std::string::npos);
        }
    }
    return out;
}

constexpr int doubleDigits = 15;
constexpr int singleDigits = 7;

} // namespace

std::string formatDouble(double x) {
    if (!std::isfinite(x)) return nonFinite(x);
    return ordinary(significant(x, doubleDigits), doubleDigits);
}

std::string formatSingle(float x) {
    if (!std::isfinite(x)) return nonFinite(x);
    return ordinary(significant(x, singleDigits), singleDigits);
}

std::string formatFixed(double x, int decimals) {
    if (!std::isfinite(x)) return nonFinite(x);
    if (decimals < 0) decimals = 0;
    const Significant s = significant(x, doubleDigits);

    // The result is an integer count R of units 10^-decimals. Its digits are the leading
    // `keep` digits of the 15-digit form, rounded on the next digit, halves away from zero.
    const long long keep = static_cast<long long>(s.exponent) + 1 + decimals;
    std::string units;
    if (keep >= static_cast<long long>(s.digits.size())) {
        units = s.digits;
        units.append(static_cast<std::size_t>(keep) - s.digits.size(), '0');
    } else if (keep >= 0) {
        units = s.digits.substr(0, static_cast<std::size_t>(keep));
        if (s.digits[static_cast<std::size_t>(keep)] >= '5') {
            std::size_t i = units.size();
            while (i > 0 && units[i - 1] == '9')
                units[--i] = '0';
            if (i == 0) {
                units.insert(units.begin(), '1');
            } else {
                ++units[i - 1];
            }
        }
    }
    const std::size_t first = units.find_first_not_of('0');
    const bool zero = first == std::string::npos;
    units = zero ? std::string() : units.substr(first);

    // At least one digit before the point.
    const std::size_t width = static_cast<std::size_t>(decimals) + 1;
    if (units.size() < width) units.insert(0, width - units.size(), '0');

    std::string out;
    if (s.negative && !zero) out += '-';
    const std::size_t integerDigits = units.size() - static_cast<std::size_t>(decimals);
    out.append(units, 0, integerDigits);
    if (decimals > 0) {
        out += '.';
        out.append(units, integerDigits, std::string::npos);
    }
    return out;
}

double throughFixedText(double x, int decimals) {
    return readWhole(formatFixed(x, decimals));
}

double roundExpr(double x, int k) {
    // Powers of ten up to 10^22 are exact doubles; these literals are those exact values.
    static constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double p = (k >= 0 && k <= 22) ? exactPowers[k] : std::pow(10.0, k);
    return std::floor(x * p + 0.5) / p;
}

} // namespace qelvan
