#pragma once
// How the text of an input field becomes the value a formula reads: the reading rule an
// input is declared with.
#include "common/core/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace qelvan {

enum class Reading {
    Leading,       // leading-number rule, double precision
    LeadingSingle, // leading-number rule, single precision
    Whole,         // whole-text rule (empty or junk is a failure), double precision
    WholeSingle,   // whole-text rule, single precision
    Captured,      // the text as typed; converted by the whole-text rule where it is used
    Choice,        // option buttons or a check box: the chosen option's number from 1, 0 for none
};

struct FieldReading {
    Value value;
    // When the leading-number rule read only part of the text ("1,000" as 1): the number
    // read, as the window tells the engineer.
    std::optional<std::string> partly = {};
};

// Reads a field's text (UTF-8) by `rule`; a choice's text is the chosen option's number.
// Throws CalcFailure where the rule fails (the whole-text rule on junk, a number beyond the
// range of its precision).
FieldReading readField(Reading rule, std::string_view text);

// Whether a reading gives a number (in either precision) rather than a text or a choice.
bool readsNumber(Reading rule);
bool readsSingle(Reading rule);

} // namespace qelvan
