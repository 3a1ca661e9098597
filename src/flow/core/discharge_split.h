#pragma once
// Division of a flood discharge between the main channel and the floodplain of a compound
// section in proportion to their conveyances K = W · C · H^½, with Chézy's coefficient
// from Manning's roughness, C = (1/n) · (W/χ)^(1/6). One function per step, each checked
// where its value is produced (CalcFailure), so that a window can run the steps one by one
// and keep the previous value of a step that fails.
// Areas W in m², wetted perimeters χ and mean depths H in m, discharges in m³/s.
#include "common/core/method.h"
#include "common/core/working_values.h"

namespace qelvan {
class Calculation;
}

namespace qelvan::split {

// Cc = (1/nc) · (Wc/Xc)^(1/6), main channel.
double channelChezy(double wc, double xc, double nc);

// Ct = (1/nt) · (Wt/Xt)^(1/6), floodplain, held in single precision.
float floodplainChezy(double wt, double xt, double nt);

// Kc = Wc · Cc · Hc^½ (the mean depth, not the hydraulic radius, under the root).
double channelConveyance(double wc, double cc, double hc);

// Kt = Wt · Ct · Ht^½.
double floodplainConveyance(double wt, float ct, double ht);

// Qc = Kc / (Kc + Kt) · Q.
double channelDischarge(double kc, double kt, double q);

// Qt = Kt / (Kc + Kt) · Q: both shares from the same denominator, so Qc + Qt = Q.
double floodplainDischarge(double kc, double kt, double q);

// The coefficients as kept after a computation: rounded to two decimals through their
// "0.00" text, Ct back in single precision.
double keptChannelChezy(double cc);
float keptFloodplainChezy(float ct);

// The window's working values: the texts of the nine fields Q, Wc, Wt, Xc, Xt, Hc, Ht, nc,
// nt as they stood at the last computation, Cc, Ct (single precision, 0 at first), and Qc,
// Qt as their "0.00" texts.
WorkingValues workingValues();

// The window's computation on its working values, the nine texts kept before it runs: each
// text is read by the whole-text rule where a step uses it, and an empty or non-numeric
// text, like an arithmetic failure, is a CalcFailure at that step. Keeps Cc and Ct, then
// their two-decimal values, and shows Qc and Qt as "0.00" texts.
void splitGroup(Calculation& c);

// The calculation of Form20 and the calculator it makes.
extern const Method discharges;
extern const Calculator calculator;

} // namespace qelvan::split
