/*
 * Keeps scour results as the fixed-decimal texts the windows show. Later steps then compute with
 * the rounded values the engineer sees, not with the unrounded ones.
 */
#include "scour/core/scour_steps.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "scour/core/bridge_scour.h"

namespace qelvan::scour {

double keepTwoDecimals(Calculation& c, std::string_view name, double x) {
    return readWhole(c.keep(name, formatFixed(x, 2)));
}

// These are only kept as texts, and nothing is returned, so callers go on computing with the
// unrounded values still in s.
void keepLocalScourCoefficients(Calculation& c, const LocalScour& s) {
    c.keep("V0", formatFixed(s.v0, 2));
    c.keep("V0'", formatFixed(s.v0Start, 2));
    c.keep("Kη", formatFixed(s.kEta, 3));
    c.keep("n", formatFixed(s.n, 3));
}

float inverse(float il) {
    return toSingle(quotient(1, il));
}

} // namespace qelvan::scour
