#include "common/core/number_read.h"

#include "common/core/failure.h"

#include <charconv>
#include <string>
#include <system_error>

namespace qelvan {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isOctDigit(char c) {
    return c >= '0' && c <= '7';
}

bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// A number already cut out of the field and written in plain ASCII: an optional "-", the
// mantissa digits (with at most one "."), and an optional exponent "e", sign and digits.
// Nothing in it depends on the user's regional settings.
struct Decimal {
    bool negative = false;
    std::string mantissa; // at least one digit, possibly a "."
    std::string exponent; // empty, or "e" followed by an optional sign and digits
};

// The decimal exponent of the first non-zero mantissa digit, roughly: enough to tell a
// value too large for double from one too small. `exponentValue` saturates.
long long orderOf(const Decimal& d, long long exponentValue) {
    bool seenPoint = false;
    bool seenNonZero = false;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    for (char c : d.mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            if (seenNonZero || c != '0') {
                seenNonZero = true;
                ++integerDigits;
            }
        } else if (!seenNonZero) {
            if (c == '0') {
                ++leadingFractionZeros;
            } else {
                seenNonZero = true;
            }
        }
    }
    const long long order = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);
    return order + exponentValue;
}

long long exponentValueOf(const std::string& exponent) {
    if (exponent.empty()) return 0;
    std::size_t i = 1; // skip the letter
    bool negative = false;
    if (exponent[i] == '+' || exponent[i] == '-') {
        negative = exponent[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < exponent.size(); ++i) {
        if (value < 1000000000LL) value = value * 10 + (exponent[i] - '0');
    }
    return negative ? -value : value;
}

// Converts the decimal to the nearest double. Overflow is a failure; a value below the
// smallest subnormal reads as zero. Zero is always +0.
double toDouble(const Decimal& d) {
    std::string text;
    text.reserve(d.mantissa.size() + d.exponent.size() + 1);
    if (d.negative) text += '-';
    text += d.mantissa;
    text += d.exponent;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (orderOf(d, exponentValueOf(d.exponent)) >= 0) throw CalcFailure("数值太大");
        return 0.0;
    }
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw CalcFailure("不是数");
    }
    return value == 0.0 ? 0.0 : value;
}

// Reads hexadecimal digits as a non-negative integer, rounded to the nearest double.
double hexToDouble(const std::string& digits) {
    if (digits.empty()) return 0.0;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::hex);
    if (ec == std::errc::result_out_of_range) throw CalcFailure("数值太大");
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        throw CalcFailure("不是数");
    }
    return value;
}

// Octal digits are regrouped into hexadecimal digits (three bits each into four bits each)
// so that the same correctly rounded conversion serves both.
double octToDouble(const std::string& digits) {
    std::string bits;
    bits.reserve(digits.size() * 3 + 3);
    for (char c : digits) {
        const int v = c - '0';
        bits += (v & 4) ? '1' : '0';
        bits += (v & 2) ? '1' : '0';
        bits += (v & 1) ? '1' : '0';
    }
    while (bits.size() % 4 != 0)
        bits.insert(bits.begin(), '0');
    std::string hex;
    hex.reserve(bits.size() / 4);
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int v = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                      (bits[i + 3] - '0');
        hex += "0123456789abcdef"[v];
    }
    return hexToDouble(hex);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

LeadingRead readLeadingPart(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        std::string digits;
        if (kind == 'H' || kind == 'h') {
            for (std::size_t i = 2; i < s.size() && isHexDigit(s[i]); ++i)
                digits += s[i];
            return {hexToDouble(digits), 2 + digits.size() == s.size() && !digits.empty()};
        }
        if (kind == 'O' || kind == 'o') {
            for (std::size_t i = 2; i < s.size() && isOctDigit(s[i]); ++i)
                digits += s[i];
            return {octToDouble(digits), 2 + digits.size() == s.size() && !digits.empty()};
        }
        return {0.0, false};
    }

    std::size_t i = 0;
    Decimal d;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            anyDigit = true;
            d.mantissa += s[i];
        } else if (s[i] == '.' && !seenPoint) {
            seenPoint = true;
            d.mantissa += '.';
        } else {
            break;
        }
    }
    if (!anyDigit) return {0.0, s.empty()};

    // An exponent counts only when at least one digit follows the letter and its sign.
    if (i < s.size() && isExponentLetter(s[i])) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const std::size_t firstDigit = j;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        if (j > firstDigit) {
            d.exponent = std::move(exponent);
            i = j;
        }
    }
    return {toDouble(d), i == s.size()};
}

double readLeading(std::string_view text) {
    return readLeadingPart(text).value;
}

double readWhole(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const std::string_view s = text.substr(begin, end - begin);

    std::size_t i = 0;
    Decimal d;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }
    std::size_t integerDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        d.mantissa += s[i++];
        ++integerDigits;
    }
    std::size_t fractionDigits = 0;
    if (i < s.size() && s[i] == '.') {
        d.mantissa += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            d.mantissa += s[i++];
            ++fractionDigits;
        }
    }
    if (integerDigits == 0 && fractionDigits == 0) throw CalcFailure("不是数");

    if (i < s.size() && isExponentLetter(s[i])) {
        d.exponent += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.exponent += s[i++];
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            d.exponent += s[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) throw CalcFailure("不是数");
    }
    if (i != s.size()) throw CalcFailure("不是数");
    return toDouble(d);
}

} // namespace qelvan
