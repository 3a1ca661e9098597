#pragma once
// Backwater upstream of a bridge crossing by two methods: the transport-code formula
// ΔZ = η (VM² − V0²) and the velocity-head difference between the contracted section
// between the piers and the raised section upstream. Flows in m³/s, areas in m², lengths
// and depths in m, velocities in m/s, the bed slope a decimal fraction.
//
// Both methods record their working values as they go: when a step fails (division by
// zero, overflow) CalcFailure is thrown at that step, and the values recorded before it
// stay recorded, those of the failing step and after it keep their previous contents.
#include <optional>
#include <string>

namespace qelvan::backwater {

// Values both methods use: the flow, the bed slope and the backwater length. The last
// method computed leaves its values here.
struct Shared {
    std::optional<double> q; // flow Q, m³/s
    std::optional<double> i; // bed slope
    float length = 0;        // backwater length L, m
};

// The river-bed soil of the transport-code method.
enum class Soil { None, Loose, Medium, Dense };

// Working values of the transport-code method.
struct CodeValues {
    std::optional<double> a0;          // natural flow area at the bridge site, m²
    std::optional<double> aq;          // flow area under the bridge, m²
    std::optional<double> theta;       // angle between the river and the bridge normal, °
    std::optional<double> v0;          // natural mean velocity Q/A0, m/s
    std::optional<double> p;           // scour coefficient
    std::optional<double> vm;          // mean velocity under the bridge, m/s
    std::string soilName;              // 松软土 / 中等土 / 密实土, empty before any choice
    float eta = 0;                     // backwater coefficient η
    std::optional<std::string> height; // backwater height Z as its "0.000" text
};

// The inputs of the transport-code method; the window records them into Shared and
// CodeValues before calling codeMethod.
struct CodeInputs {
    double q, a0, aq, theta, i;
    Soil soil;
};

// The coefficient η for the blocked share R of the flow, first matching class wins:
// R ≤ 0.1 → 0.05, R ≤ 0.3 → 0.07, R ≤ 0.5 → 0.10, otherwise 0.15.
float etaForBlockedShare(double r);

// The transport-code method. Records V0, P, VM and the soil name (kept from before when
// no soil is chosen; VM is then 0 in a first computation), η, Z rounded to three decimals,
// and L = 2 Z / i in single precision.
void codeMethod(const CodeInputs& in, Shared& shared, CodeValues& v);

// Working values of the velocity-head-difference method.
struct HeadValues {
    std::optional<double> hs;      // normal depth downstream of the piers, m
    std::optional<double> b;       // natural water-surface width without piers, m
    std::optional<double> sumB;    // clear width of the bridge openings Σb, m
    std::optional<double> epsilon; // contraction coefficient ε
    std::optional<double> vs;      // mean velocity of the contracted section Vs′, m/s
    std::optional<float> v1;       // mean velocity where the backwater is greatest, m/s
    std::optional<double> height;  // backwater height Δhn, m
};

struct HeadInputs {
    double q, hs, b, sumB, epsilon, i;
};

// The velocity-head-difference method: Δh = 0.056 (Vs′² − V1²), V1 = Q / (B (hs + Δh)),
// iterated from Δh = 0.0001 at most 1000 times; the iteration stops early only when an
// estimate falls below the previous one by less than 0.00001. Records Vs′, V1, Δhn, the
// length L = 2 Δhn / i rounded to whole metres, and V1 again from the final height.
void headMethod(const HeadInputs& in, Shared& shared, HeadValues& v);

} // namespace qelvan::backwater
