#pragma once
// Discharge of weirs, sluice gates and pressurised culverts at a given upstream head, by
// five standard formulas. Heads and lengths in m, discharge in m³/s; 2g = 19.6133 m/s².
#include "common/core/method.h"
#include "common/core/unit_text.h"

#include <array>
#include <vector>

namespace qelvan::weir {

enum class Formula {
    General = 0,          // 一般堰流公式: Q = m n b √(2g) H0^1.5
    BroadCrested,         // 宽顶堰公式: Q = δs ε1 m n b' √(2g) H0^1.5
    SilllessBroadCrested, // 无坎宽顶堰公式: Q = δs m' n b' √(2g) H0^1.5
    PressureCulvert,      // 有压涵洞流量公式: Q = φ0 ω √(2g (H0 + I L − h0))
    SluiceGate, // 宽顶堰型平板闸门公式: Q = μ b e √(2g H0), μ = 0.60 − 0.176 e/H
};
constexpr int formulaCount = 5;

// The six input rows in the order of the window's fields. Unused rows are ignored.
//   General:          m, n, b, H0
//   BroadCrested:     m, n, b, H0, δs, ε1
//   SilllessBroadCrested: m', n, b, H0, δs
//   PressureCulvert:  φ0, ω, H0, I, L, h0
//   SluiceGate:       b, e, H0, H
// The caller has already rounded ε1, h0 and H to single precision.
using Inputs = std::array<double, 6>;

struct Discharge {
    float q = 0;  // Q in single precision, rounded through its one-decimal text
    float mu = 0; // sluice gate only: μ rounded through its three-decimal text
};

// Throws CalcFailure when the arithmetic fails (zero H, a negative quantity under a root).
Discharge compute(Formula f, const Inputs& in);

// The five formulas of ylzhF as methods, in the order of its list (named as the list names
// them), with their inputs in the order of the window's field rows; each shows its result
// box 结果 and keeps nothing. And the calculator they make.
const std::vector<Method>& methods();
extern const Calculator calculator;

// The discharge as the last line of the result box names it ("Q="), in m³/s.
extern const Quantity shownDischarge;

// The lines of a formula's result box with their units: its rows as they are labelled there,
// μ ("u") for the sluice gate, then the discharge. A line without a unit (a coefficient, a
// count) has an empty one. A method not of methods() is a programming error
// (std::logic_error).
std::vector<LineUnit> resultLineUnits(const Method& formula);

} // namespace qelvan::weir
