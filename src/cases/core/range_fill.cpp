/*
 * Turns three texts into a run of evenly spaced values, each written as text. rangeTexts reads
 * start, end and step with readWhole. It rejects a text that is not a number (naming which one), a
 * step of 0, a step whose sign points away from the end, or more than mostRangeValues values. It
 * then writes each value with the largest decimal count of the three texts, found by decimalsOf,
 * and trims the result with withoutTrailingZeros.
 */
#include "cases/core/range_fill.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"

#include <algorithm>
#include <cmath>

namespace qelvan::cases {

namespace {

// Decimals written in a number's text ("0.25" has 2, "1e-3" has 3); at most 10.
int decimalsOf(std::string_view text) {
    // The exponent may be marked by e, E, d or D, and decimals are counted in the mantissa before
    // it only.
    const std::size_t e = text.find_first_of("eEdD");
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t dot = mantissa.find('.');
    int d = 0;
    if (dot != std::string_view::npos) {
        const std::string_view frac = mantissa.substr(dot + 1);
        // Blanks and tabs after the digits are not counted: for "0.50 " the fraction "50 " gives
        // 2. A fraction of only blanks gives npos + 1, which is 0.
        d = int(frac.find_last_not_of(" \t") + 1);
    }
    if (e != std::string_view::npos) {
        int exponent = 0;
        try {
            // An exponent that does not read stays 0, so only the mantissa's decimals count.
            exponent = int(readWhole(text.substr(e + 1)));
        } catch (const CalcFailure&) {
        }
        // For "1e-3", d = 0 - (-3) = 3. For "2.5e2", d = 1 - 2 = -1, which the clamp raises to 0.
        d -= exponent;
    }
    return std::clamp(d, 0, 10);
}

std::string withoutTrailingZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    // Rounding a small negative value can give "-0.000", which trims to "-0" and is written as
    // "0".
    if (s == "-0") s = "0";
    return s;
}

} // namespace

Range rangeTexts(std::string_view from, std::string_view to, std::string_view step) {
    Range out;
    double values[3];
    const std::string_view texts[3] = {from, to, step};
    const char* const names[3] = {"起始值", "终止值", "步长"};
    for (int k = 0; k < 3; ++k) {
        try {
            values[k] = readWhole(texts[k]);
        } catch (const CalcFailure&) {
            out.error = std::string(names[k]) + " = “" + std::string(texts[k]) + "”：不是数";
            return out;
        }
    }
    const double a = values[0], b = values[1], s = values[2];
    if (s == 0) {
        out.error = "步长不能为 0";
        return out;
    }
    // The millionth of a step absorbs rounding. From 0 to 1 by 0.1, (1 - 0) / 0.1 is
    // 9.999999999999998; adding 1e-6 and flooring gives 10, so count is 11 and 1 itself is
    // included.
    const double count = std::floor((b - a) / s + 1e-6) + 1;
    // Written as a negation so that a NaN count also lands here, since every comparison with NaN
    // is false.
    if (!(count >= 1)) {
        out.error = "按此步长从起始值到不了终止值（步长的正负号不对）";
        return out;
    }
    if (count > double(mostRangeValues)) {
        out.error = "数值太多：一次最多 " + std::to_string(mostRangeValues) + " 个";
        return out;
    }
    const int decimals = std::max({decimalsOf(from), decimalsOf(to), decimalsOf(step)});
    for (std::size_t k = 0; k < std::size_t(count); ++k)
        out.texts.push_back(withoutTrailingZeros(formatFixed(a + double(k) * s, decimals)));
    return out;
}

} // namespace qelvan::cases
