#pragma once
// Backwater upstream of a bridge crossing by two methods: the transport-code formula
// ΔZ = η (VM² − V0²) and the velocity-head difference between the contracted section
// between the piers and the raised section upstream. Flows in m³/s, areas in m², lengths
// and depths in m, velocities in m/s, the bed slope a decimal fraction.
#include "common/core/method.h"
#include "common/core/unit_text.h"
#include "common/core/working_values.h"

namespace qelvan {
class Calculation;
}

namespace qelvan::backwater {

// The window's working values. Q, i and L (the backwater length, single precision) are
// shared by both methods: the last method computed leaves its values there.
//   transport code: A0, Aq, θ (inputs), V0, P, VM, 土质 (the soil's name), η (single), Z
//     (the backwater height as its "0.000" text);
//   velocity-head difference: hs, B, Σb, ε (inputs), Vs′, V1 (single), Δhn.
WorkingValues workingValues();

// The coefficient η for the blocked share R of the flow, first matching class wins:
// R ≤ 0.1 → 0.05, R ≤ 0.3 → 0.07, R ≤ 0.5 → 0.10, otherwise 0.15.
float etaForBlockedShare(double r);

// The transport-code method, from the inputs Q, A0, Aq, θ, i and 土质选项 (the checked soil
// option: 1 loose, 2 medium, 3 dense, 0 none). Keeps V0, P, VM and 土质, η, Z rounded to
// three decimals and L = 2 Z / i in single precision, step by step, and shows the result
// lines in 结果. Without a soil choice it fails after V0 and P.
void codeMethod(Calculation& c);

// The velocity-head-difference method, from Q, hs, B, Σb, ε and i:
// Δh = 0.056 (Vs′² − V1²), V1 = Q / (B (hs + Δh)), iterated from Δh = 0.0001 at most 1000
// times; the iteration stops early only when an estimate falls below the previous one by
// less than 0.00001. Keeps Vs′, V1, Δhn, the length L = 2 Δhn / i rounded to whole metres,
// and V1 again from the final height; shows the result lines in 结果.
void headMethod(Calculation& c);

// The two calculations of Form2 and the calculator they make.
extern const Method transportCode;
extern const Method velocityHead;
extern const Calculator calculator;

// The lines of a method's result box 结果 with their declared units, each labelled as the
// line names it: η, Z and L for the transport code, the height and the length in words for
// the velocity-head difference. Another method is a programming error (std::logic_error).
std::vector<LineUnit> resultLineUnits(const Method& method);

} // namespace qelvan::backwater
