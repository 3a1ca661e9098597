/*
 * Keeps a window's named values in an ordered map whose names are fixed when it is built. A read
 * or write of an undeclared name throws std::logic_error instead of adding the name, so set never
 * grows the table.
 */
#include "common/core/working_values.h"

#include <stdexcept>

namespace qelvan {

WorkingValues::WorkingValues(std::initializer_list<Declared> names) {
    for (const Declared& d : names)
        if (!values_.emplace(std::string(d.name), d.initial).second)
            throw std::logic_error("working value declared twice: " + std::string(d.name));
}

const Value& WorkingValues::operator[](std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end())
        throw std::logic_error("undeclared working value: " + std::string(name));
    return it->second;
}

void WorkingValues::set(std::string_view name, Value v) {
    const auto it = values_.find(name);
    if (it == values_.end())
        throw std::logic_error("undeclared working value: " + std::string(name));
    it->second = std::move(v);
}

void WorkingValues::assign(const WorkingValues& other) {
    // With equal sizes, both ordered maps are walked in step and their names compared pair by
    // pair. If every name matches, only the values are copied and this map's nodes are kept; any
    // mismatch falls through to a full copy, which also replaces the values already copied.
    if (values_.size() == other.values_.size()) {
        auto to = values_.begin();
        auto from = other.values_.begin();
        for (; to != values_.end() && to->first == from->first; ++to, ++from)
            to->second = from->second;
        if (to == values_.end()) return;
    }
    values_ = other.values_;
}

bool WorkingValues::declares(std::string_view name) const {
    return values_.find(name) != values_.end();
}

} // namespace qelvan
