#pragma once
// A calculator's declared methods driven by fuzz bytes: a session of computations on one
// set of working values, as a person pressing one 计算 after another, every input taken
// from the bytes in the kind its reading rule gives the formula (a double, a single, a
// text as typed, a chosen option). A computation may end in a result, a CalcFailure (the
// common error box) or the formula's own InputRejected message; anything else escapes and
// is a finding, and so is a result shown or kept that is not a number (non-finite, or a
// text holding "NaN" or "Inf").
#include "common/core/calculation.h"
#include "common/core/method.h"
#include "support/fuzz_bytes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qelvan::fuzz {

struct SessionOptions {
    // Values given for named inputs instead of fuzzed ones (the path of a survey file).
    std::map<std::string, Value, std::less<>> given = {};
    // Runs a method's formula in place of the plain call: a guard that skips an input whose
    // search would run for long, and checks of what the formula hands over.
    std::function<void(const Method&, Calculation&)> formula = {};
};

// Runs up to four computations, each of a method chosen by the bytes.
void runSession(const Calculator& calculator, FuzzBytes& in, const SessionOptions& options = {});

// A text as a field might hold it: a number's text or junk from a fixed list (never "NaN"
// or "Inf", which a formula must not produce).
std::string fieldText(FuzzBytes& in);

// Reports a finding and stops the fuzzer.
[[noreturn]] void finding(const std::string& what);

// Checks that a shown or kept result is a number: finite, or a text without "NaN"/"Inf".
void expectShownNumber(std::string_view name, const Value& v);

} // namespace qelvan::fuzz
