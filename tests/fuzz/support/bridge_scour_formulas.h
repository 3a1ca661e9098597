#pragma once
// What both bridge-scour codes share: the pier formulas on raw doubles, and the fields the
// frames of both windows start with.
#include "support/calc_session.h"
#include "support/fuzz_bytes.h"

#include <vector>

namespace qelvan::fuzz {

void bridgeScourFormulas(FuzzBytes& in);

// Qc, Hmc, Hc, Bc of a main-channel frame; Qt, Hmt, Ht, Bt of a floodplain frame; Hp, B1,
// Kξ of a pier frame: captured texts.
std::vector<FuzzedInput> channelInputs();
std::vector<FuzzedInput> floodplainInputs();
std::vector<FuzzedInput> pierInputs();

} // namespace qelvan::fuzz
