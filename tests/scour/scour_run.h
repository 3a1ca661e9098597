#pragma once
// A bridge-scour window's methods in a test: each 计算 types the given inputs into its
// fields (a number as its text) and runs it through the real reading rules.
#include "common/core/number_format.h"
#include "common/core/session.h"

#include <string>
#include <utility>
#include <vector>

namespace qelvan::scour {

using Inputs = std::vector<std::pair<std::string, Value>>;

struct ScourRun {
    explicit ScourRun(const Calculator& calculator) : session(calculator) {}

    Session session;
    const WorkingValues& values = session.values();
    std::vector<std::string> shown;    // the results the last 计算 showed, in order
    std::vector<std::string> cautions; // and what it said beside them

    // Types `inputs` and presses the method's 计算; returns whether it ran to its end.
    bool run(const Method& method, const Inputs& inputs) {
        for (const auto& [name, v] : inputs)
            session.type(method, name, typed(v));
        RunOutcome out = session.compute(method);
        shown = session.shownLast(method);
        cautions = std::move(out.warnings);
        return out.done();
    }
    std::string text(const char* name) const { return std::get<std::string>(values[name]); }
    float single(const char* name) const { return std::get<float>(values[name]); }

  private:
    static std::string typed(const Value& v) {
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        if (const auto* d = std::get_if<double>(&v)) return formatDouble(*d);
        if (const auto* f = std::get_if<float>(&v)) return formatSingle(*f);
        return {};
    }
};

} // namespace qelvan::scour
