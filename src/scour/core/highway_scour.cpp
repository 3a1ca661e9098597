/*
 * Implements the highway-code scour steps against a Calculation: each step reads its inputs by
 * name, computes through checked power and quotient, and keeps its results under their names. The
 * general-scour steps keep Hp as a two-decimal text and compute H from that shown value. They pass
 * v through its two-decimal text in single precision, so a later pier step reads what the window
 * shows.
 */
#include "scour/core/highway_scour.h"

#include "common/core/calculation.h"
#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "scour/core/bridge_scour.h"
#include "scour/core/scour_steps.h"

#include <cmath>
#include <string>

namespace qelvan::highway {

using scour::concentrationLimit;
using scour::inverse;
using scour::keepTwoDecimals;
using scour::power;
using scour::quotient;

namespace {

// The approach velocity after general scour, kept as the window shows it: through its
// two-decimal text, read back in single precision.
void keepVelocity(Calculation& c, float v) {
    // For example, v = 1.23456 becomes the text "1.23" and is kept as the float nearest to 1.23.
    c.keep("v", toSingle(throughFixedText(v, 2)));
}

// The general scour depth H = Hp − (depth before scour), from the two-decimal Hp.
void keepScourDepth(Calculation& c, double hp, std::string_view depthBefore) {
    // depthBefore names Hmc or Hmt. With Hp shown as 5.67 and a depth of 3, H is 2.67, whatever
    // digits Hp had beyond the second decimal.
    keepTwoDecimals(c, "H", checked(hp - c.number(depthBefore)));
}

// The coefficients are kept first with their own decimals, then H as a two-decimal text.
void keepLocalScour(Calculation& c, const scour::LocalScour& s) {
    scour::keepLocalScourCoefficients(c, s);
    c.keep("H", formatFixed(s.h, 2));
}

} // namespace

WorkingValues workingValues() {
    return {{"Qc"}, {"Hmc"}, {"Hc"}, {"Bc"}, {"Bd"},      {"Hd"},       {"E"},      {"d"},  {"A"},
            {"Qt"}, {"Hmt"}, {"Ht"}, {"Bt"}, {"Vh1"},     {"Hp"},       {"H"},      {"B1"}, {"Kξ"},
            {"V0"}, {"V0'"}, {"Kη"}, {"n"},  {"μ", 0.0f}, {"Il", 0.0f}, {"v", 0.0f}};
}

void channel641(Calculation& c) {
    const float r = scour::channelShapeRatio(c.number("Bd"), c.number("Hd"));
    // The limit is tested on the rounded text: 1.804 gives "1.80" and is kept as text, while 1.806
    // gives "1.81" and is replaced by the number 1.8.
    const std::string a = formatFixed(power(r, 0.15), 2);
    if (readWhole(a) > concentrationLimit)
        c.keepValue("A", concentrationLimit);
    else
        c.keepValue("A", a);

    const double sediment = checked(c.number("E") * power(c.number("d"), 1.0 / 6));
    // A is read back after it was kept, so the flow term uses the rounded or limited A, not the
    // raw power.
    const double flow = quotient(c.number("A") * c.number("Qc"), c.single("μ") * c.number("Bc"));
    const double depthRatio = power(quotient(c.number("Hmc"), c.number("Hc")), 5.0 / 3);
    const double hp = power(quotient(flow * depthRatio, sediment), 3.0 / 5);
    // v is computed from the unrounded hp; only H uses the two-decimal Hp.
    const float v = toSingle(sediment * power(hp, 2.0 / 3));

    const double shownHp = keepTwoDecimals(c, "Hp", hp);
    keepVelocity(c, v);
    keepScourDepth(c, shownHp, "Hmc");
}

void floodplain(Calculation& c) {
    const double depthRatio = power(quotient(c.number("Hmt"), c.number("Ht")), 5.0 / 3);
    const double flow = quotient(depthRatio * c.number("Qt"), c.single("μ") * c.number("Bt"));
    const double vh1 = c.number("Vh1");
    const double hp = power(quotient(flow, vh1), 5.0 / 6);
    const float v = toSingle(vh1 * power(hp, 0.2));

    // Here v is kept before Hp, so if rounding Hp fails, v stays kept.
    keepVelocity(c, v);
    keepScourDepth(c, keepTwoDecimals(c, "Hp", hp), "Hmt");
}

void pier651(Calculation& c) {
    keepLocalScour(c, scour::localScour651(c.number("Hp"), c.number("B1"), c.number("Kξ"),
                                           c.number("d"), c.single("v")));
}

void pier652(Calculation& c) {
    keepLocalScour(c, scour::localScour652(c.number("Hp"), c.number("B1"), c.number("Kξ"),
                                           c.number("d"), c.single("v")));
}

void cohesiveChannel(Calculation& c) {
    const float il = c.single("Il");
    const double flow = quotient(c.number("A") * c.number("Qc"), c.single("μ") * c.number("Bc"));
    const double depthRatio = power(quotient(c.number("Hmc"), c.number("Hc")), 5.0 / 3);
    // Dividing by 0.33 and then by 1/Il, with 1/Il in single precision, gives the denominator
    // 0.33·(1/Il) of the formula.
    const double hp = power(quotient(quotient(flow * depthRatio, 0.33), inverse(il)), 5.0 / 8);
    const float v = toSingle(quotient(0.33, il) * power(hp, 0.6));

    keepVelocity(c, v);
    keepScourDepth(c, keepTwoDecimals(c, "Hp", hp), "Hmc");
}

void cohesiveFloodplain(Calculation& c) {
    const float il = c.single("Il");
    const double flow = quotient(c.number("Qt"), c.single("μ") * c.number("Bt"));
    const double depthRatio = power(quotient(c.number("Hmt"), c.number("Ht")), 5.0 / 3);
    const double hp = power(quotient(quotient(flow * depthRatio, 0.33), inverse(il)), 6.0 / 7);
    const float v = toSingle(quotient(0.33, il) * power(hp, 1.0 / 6));

    keepVelocity(c, v);
    keepScourDepth(c, keepTwoDecimals(c, "Hp", hp), "Hmt");
}

// Hp and v are read from the working values, so they are whatever the last general-scour run or
// the user left there.
void cohesivePier(Calculation& c) {
    keepTwoDecimals(c, "H",
                    scour::cohesivePierScour(c.number("Hp"), c.number("B1"), c.number("Kξ"),
                                             c.single("Il"), c.single("v")));
}

} // namespace qelvan::highway
