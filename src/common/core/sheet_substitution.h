#pragma once
// The formula again with the values written in: each symbol of a quantity whose value the
// run took or gave replaced by that value's text, and where an equation gives a result or
// an intermediate value, that value after it ("h = 5.23 − 3 = 2.23 m").
#include "common/core/formula_markup.h"
#include "common/core/run_record.h"

#include <string>
#include <vector>

namespace qelvan::sheet {

// A quantity's symbol and the text of its value in this run.
struct Known {
    math::Node symbol;
    std::string value;
    std::string unit;   // as shown (m³/s); empty: none
    bool given = false; // an input: never written after an equation
};

// The quantities of the method with their values in the record: inputs as read, then
// results as shown, then intermediate values.
std::vector<Known> knownValues(const Method& method, const RunRecord& record);

// One equation of the formula with the values written in.
math::Row substituted(const math::Row& equation, const std::vector<Known>& known);

} // namespace qelvan::sheet
