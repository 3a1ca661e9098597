#pragma once
// What both bridge-scour codes share: the pier formulas on raw doubles.
#include "support/fuzz_bytes.h"

namespace qelvan::fuzz {

void bridgeScourFormulas(FuzzBytes& in);

} // namespace qelvan::fuzz
