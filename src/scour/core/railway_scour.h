#pragma once
// Scour at a bridge crossing by the railway design code: general scour of the main channel
// and of the floodplain and local scour at a pier, over non-cohesive and cohesive beds.
// Six calculations share one set of working values. Every scour depth H is kept in single
// precision, holding the value rounded to two decimals. Discharges in m³/s, depths and
// widths in m, velocities in m/s, mean grain size d in mm as typed.
#include "common/core/method.h"
#include "common/core/working_values.h"

namespace qelvan {
class Calculation;
}

namespace qelvan::railway {

// The window's working values. Captured texts (empty at first): Qc, Hmc, Hc, Bc, Bd, Hd,
// E, d, Qt, Hmt, Ht, Bt, Vh1, B1, Kξ, and Hp where a pier calculation reads it. Formatted
// results (texts, empty at first): Hp, V0, V0', Kη, n. A: the number typed into the
// channel's field, or the derived two-decimal text, or the number 1.8; the captured text
// in the cohesive channel. Single-precision numbers (0 at first): At, Il, v and H.
WorkingValues workingValues();

// Main channel, non-cohesive bed. Inputs Qc, Hmc, Hc, Bc, Bd, Hd, d, E and A (0 when the
// field is empty). A = 0 asks for A to be derived: (√Bd / Hd)^0.15 as its two-decimal text
// while √Bd / Hd (single precision) is at most 50, the number 1.8 above. Keeps
// Hp = [A Qc / Bc (Hmc/Hc)^(5/3) / (E d^(1/6))]^(3/5) as its two-decimal text and
// H = Hp − Hmc.
void channel(Calculation& c);

// Floodplain, non-cohesive bed. Inputs Qt, Hmt, Ht, Bt, At, Vh1. Keeps
// Hp = [(Hmt/Ht)^(5/3) At Qt / Bt / Vh1]^(5/6) and H = Hp − Hmt.
void floodplain(Calculation& c);

// Local scour at a pier, non-cohesive bed, formula 65-1 (modified). Inputs Hp, B1, Kξ, d,
// v. Keeps V0 and V0' with two decimals and Kη and n with three as texts, and H.
void pier651(Calculation& c);

// Main channel, cohesive bed. Inputs Qc, Hmc, Hc, Bc, Il, A. Keeps
// Hp = [A Qc / Bc (Hmc/Hc)^(5/3) / 0.33 / (1/Il)]^(5/8) and H = Hp − Hmc; 1/Il in single
// precision.
void cohesiveChannel(Calculation& c);

// Floodplain, cohesive bed. Inputs Qt, Hmt, Ht, Bt, Il and (unused) Vh1. Keeps
// Hp = [Qt / Bt (Hmt/Ht)^(5/3) / 0.33 / (1/Il)]^(6/7) and H = Hp − Hmt.
void cohesiveFloodplain(Calculation& c);

// Local scour at a pier, cohesive bed. Inputs Hp, B1, Kξ, Il, v. Keeps H.
void cohesivePier(Calculation& c);

// The six calculations of Form6, left to right, and the calculator they make.
extern const Method channelMethod;
extern const Method floodplainMethod;
extern const Method pier651Method;
extern const Method cohesiveChannelMethod;
extern const Method cohesiveFloodplainMethod;
extern const Method cohesivePierMethod;
extern const Calculator calculator;

} // namespace qelvan::railway
