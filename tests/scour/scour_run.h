#pragma once
// A bridge-scour window's working values in a test: runs its calculations on them and
// records what each run showed, in order.
#include "common/core/calculation.h"
#include "common/core/failure.h"

#include <string>
#include <utility>
#include <vector>

namespace qelvan::scour {

using Inputs = std::vector<std::pair<std::string, Value>>;

struct ScourRun {
    WorkingValues values;
    std::vector<std::string> shown;

    // Runs `formula` on `inputs` (kept, as the scour windows keep every input); returns
    // whether it ran to its end.
    bool run(void (*formula)(Calculation&), const Inputs& inputs) {
        Calculation c(values, [this](std::string_view name, const Value&) {
            shown.emplace_back(name);
        });
        for (const auto& [name, v] : inputs)
            c.input(name, v, true);
        try {
            formula(c);
            return true;
        } catch (const CalcFailure&) {
            return false;
        }
    }
    std::string text(const char* name) const { return std::get<std::string>(values[name]); }
    float single(const char* name) const { return std::get<float>(values[name]); }
};

} // namespace qelvan::scour
