/*
 * Turns a field's text into a Value by its Reading rule, calling the number_read functions and
 * converting to single precision where the rule asks. Only the leading rules also fill `partly`,
 * the text of the number that was read.
 */
#include "common/core/reading.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"

namespace qelvan {

namespace {

// When only part of the text was read, `partly` is the value formatted in the precision it was
// read in: "10abc" gives 10 and "10".
FieldReading leading(std::string_view text, bool single) {
    const LeadingRead r = readLeadingPart(text);
    FieldReading out;
    if (single)
        out.value = toSingle(r.value);
    else
        out.value = r.value;
    if (!r.whole)
        out.partly = single ? formatSingle(std::get<float>(out.value)) : formatDouble(r.value);
    return out;
}

} // namespace

FieldReading readField(Reading rule, std::string_view text) {
    switch (rule) {
    case Reading::Leading:
        return leading(text, false);
    case Reading::LeadingSingle:
        return leading(text, true);
    case Reading::Whole:
        return {readWhole(text)};
    case Reading::WholeSingle:
        return {toSingle(readWhole(text))};
    case Reading::Captured:
        return {std::string(text)};
    // A choice is read by the leading rule without `partly`.
    case Reading::Choice:
        return {readLeading(text)};
    }
    // Reached only for a value outside the enumerators, and it gives an empty FieldReading.
    return {};
}

bool readsNumber(Reading rule) {
    return rule != Reading::Captured && rule != Reading::Choice;
}

bool readsSingle(Reading rule) {
    return rule == Reading::LeadingSingle || rule == Reading::WholeSingle;
}

} // namespace qelvan
