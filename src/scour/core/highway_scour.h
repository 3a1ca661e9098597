#pragma once
// Scour at a bridge crossing by the highway design code: general scour of the main
// channel and of the floodplain and local scour at a pier, over non-cohesive and cohesive
// beds. Seven calculations share one set of working values. Discharges in m³/s, depths
// and widths in m, velocities in m/s, mean grain size d in mm as typed.
#include "common/core/method.h"
#include "common/core/working_values.h"

namespace qelvan {
class Calculation;
}

namespace qelvan::highway {

// The window's working values. Captured texts (empty at first): Qc, Hmc, Hc, Bc, Bd, Hd,
// E, d, Qt, Hmt, Ht, Bt, Vh1, B1, Kξ, and Hp where a pier calculation reads it. Formatted
// results (texts, empty at first): Hp, H, V0, V0', Kη, n, and A (or the number 1.8 when
// limited; a captured text in the cohesive channel). Single-precision numbers (0 at
// first): μ, Il, and v (a result of the general-scour calculations, an input of the pier
// calculations).
WorkingValues workingValues();

// Each calculation runs its steps in order; the first failing step throws CalcFailure and
// what the earlier steps kept stays kept (and shown).

// Main channel, non-cohesive bed, formula 64-1 (modified). Inputs Qc, Hmc, Hc, Bc, Bd, Hd,
// d, E, μ. Keeps A = (√Bd / Hd)^0.15 as its two-decimal text, limited to the number 1.8;
// Hp = [A Qc / (μ Bc) (Hmc/Hc)^(5/3) / (E d^(1/6))]^(3/5) as its two-decimal text;
// v = E d^(1/6) Hp^(2/3) through its two-decimal text; H = Hp − Hmc from the shown Hp.
void channel641(Calculation& c);

// Floodplain, non-cohesive bed. Inputs Qt, Hmt, Ht, Bt, μ, Vh1. Keeps v = Vh1 Hp^0.2
// through its two-decimal text, Hp = [(Hmt/Ht)^(5/3) Qt / (μ Bt) / Vh1]^(5/6) and
// H = Hp − Hmt as two-decimal texts.
void floodplain(Calculation& c);

// Local scour at a pier, non-cohesive bed, by formula 65-1 (modified) and by formula
// 65-2. Inputs Hp, B1, Kξ, d, v. Keeps V0, V0' and H with two decimals, Kη and n with
// three, all as texts.
void pier651(Calculation& c);
void pier652(Calculation& c);

// Main channel, cohesive bed. Inputs Qc, Hmc, Hc, Bc, Il, A, μ. Keeps v = (0.33/Il) Hp^0.6
// through its two-decimal text, Hp = [A Qc / (μ Bc) (Hmc/Hc)^(5/3) / 0.33 / (1/Il)]^(5/8)
// and H = Hp − Hmc as two-decimal texts; 1/Il in single precision.
void cohesiveChannel(Calculation& c);

// Floodplain, cohesive bed. Inputs Qt, Hmt, Ht, Bt, Il, μ. As the channel with
// Hp = [Qt / (μ Bt) (Hmt/Ht)^(5/3) / 0.33 / (1/Il)]^(6/7) and v = (0.33/Il) Hp^(1/6).
void cohesiveFloodplain(Calculation& c);

// Local scour at a pier, cohesive bed. Inputs Hp, B1, Kξ, Il, v. Keeps H with two
// decimals as text.
void cohesivePier(Calculation& c);

// The seven calculations of Form12, left to right, and the calculator they make.
extern const Method channel641Method;
extern const Method floodplainMethod;
extern const Method pier651Method;
extern const Method pier652Method;
extern const Method cohesiveChannelMethod;
extern const Method cohesiveFloodplainMethod;
extern const Method cohesivePierMethod;
extern const Calculator calculator;

} // namespace qelvan::highway
