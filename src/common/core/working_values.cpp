#include "common/core/working_values.h"

#include "common/core/number_format.h"

#include <stdexcept>

namespace qelvan {

WorkingValues::WorkingValues(std::initializer_list<Declared> names) {
    for (const Declared& d : names)
        if (!values_.emplace(std::string(d.name), d.initial).second)
            throw std::logic_error("working value declared twice: " + std::string(d.name));
}

const report::Value& WorkingValues::operator[](std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end())
        throw std::logic_error("undeclared working value: " + std::string(name));
    return it->second;
}

void WorkingValues::set(std::string_view name, report::Value v) {
    const auto it = values_.find(name);
    if (it == values_.end())
        throw std::logic_error("undeclared working value: " + std::string(name));
    it->second = std::move(v);
}

bool WorkingValues::declares(std::string_view name) const {
    return values_.find(name) != values_.end();
}

report::Source kept(const WorkingValues& values, std::string_view name) {
    (void)values[name]; // a misspelt name fails where the report is declared
    return [&values, key = std::string(name)] { return values[key]; };
}

report::Source keptFixed(const WorkingValues& values, std::string_view name, int decimals) {
    (void)values[name];
    return [&values, key = std::string(name), decimals] {
        const std::optional<double> x = numberOf(values[key]);
        return x ? report::Value(formatFixed(*x, decimals)) : report::Value();
    };
}

std::optional<double> numberOf(const report::Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* f = std::get_if<float>(&v)) return double(*f);
    return std::nullopt;
}

} // namespace qelvan
