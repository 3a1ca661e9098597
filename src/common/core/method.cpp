/*
 * Finds a method's inputs and results, and a calculator's methods, by a linear scan that returns
 * the first match or null. It builds a report from whichever form the method holds: a layout
 * through report::compose, or its own composer. A method with neither throws std::logic_error.
 */
#include "common/core/method.h"

#include <stdexcept>

namespace qelvan {

const Input* Method::input(std::string_view n) const {
    // The first input of that name wins, so a later duplicate is never found.
    for (const Input& in : inputs)
        if (in.name() == n) return &in;
    return nullptr;
}

const Result* Method::result(std::string_view n) const {
    for (const Result& r : results)
        if (r.name() == n) return &r;
    return nullptr;
}

report::Report Method::compose(const report::Sources& sources,
                               std::vector<std::string> separatorBlock) const {
    if (const auto* layout = std::get_if<report::Layout>(&report))
        return report::compose(*layout, sources, std::move(separatorBlock));
    if (const auto* composer = std::get_if<Composer>(&report))
        return (*composer)(sources, std::move(separatorBlock));
    throw std::logic_error("method " + std::string(name) + " has no report");
}

const Method* Calculator::method(std::string_view n) const {
    // Each pointer in methods is dereferenced unchecked, so none may be null.
    for (const Method* m : methods)
        if (m->name == n) return m;
    return nullptr;
}

} // namespace qelvan
