#pragma once
// A window's calculation groups driven by fuzz bytes: a session of computations on one set
// of working values, as a person pressing one 计算 after another, every input taken from
// the bytes. A computation may end in a result, a CalcFailure (the common error box) or
// the formula's own InputRejected message; anything else escapes and is a finding, and so
// is a result shown or kept that is not a number (non-finite, or a text holding "NaN" or
// "Inf").
#include "common/core/calculation.h"
#include "common/core/working_values.h"
#include "support/fuzz_bytes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvan::fuzz {

// How a field's reading hands the input to the formula.
enum class Kind {
    Number,  // Leading / Whole: a double
    Single,  // LeadingSingle / WholeSingle: a float
    Text,    // Captured: the text as typed
    Check,   // a check box: 0 or 1
    Options, // three option buttons: 0 (none) to 3
    Given,   // the value given with the input (a file path)
};

struct FuzzedInput {
    std::string_view name;
    Kind kind;
    bool kept = true; // inputKept, or inputLocal
    Value given = {};
};

// A captured text and a single-precision field, as most scour fields are read.
inline FuzzedInput text(std::string_view name) {
    return {name, Kind::Text};
}
inline FuzzedInput single(std::string_view name) {
    return {name, Kind::Single};
}
inline std::vector<FuzzedInput> operator+(std::vector<FuzzedInput> a,
                                          const std::vector<FuzzedInput>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct FuzzedGroup {
    std::function<void(Calculation&)> formula;
    std::vector<FuzzedInput> inputs;
};

// Runs up to four computations, each of a group chosen by the bytes.
void runSession(WorkingValues values, const std::vector<FuzzedGroup>& groups, FuzzBytes& in);

// A text as a field might hold it: a number's text or junk from a fixed list (never "NaN"
// or "Inf", which a formula must not produce).
std::string fieldText(FuzzBytes& in);

// Reports a finding and stops the fuzzer.
[[noreturn]] void finding(const std::string& what);

// Checks that a shown or kept result is a number: finite, or a text without "NaN"/"Inf".
void expectShownNumber(std::string_view name, const Value& v);

} // namespace qelvan::fuzz
