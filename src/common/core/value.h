#pragma once
// A value a calculator holds: empty (nothing computed yet), a text, or a number held in
// double or single precision. Working values, field readings and report items are values.
#include <optional>
#include <string>
#include <variant>

namespace qelvan {

using Value = std::variant<std::monostate, std::string, double, float>;

// A stored number as a value: empty while nothing has been computed.
template <class T> Value valueOf(const std::optional<T>& x) {
    if (!x) return {};
    return *x;
}

// A number held in either precision, or nothing when the value is empty or a text.
inline std::optional<double> numberOf(const Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* f = std::get_if<float>(&v)) return double(*f);
    return std::nullopt;
}

} // namespace qelvan
