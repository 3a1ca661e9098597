#pragma once
// The pier formulas both bridge-scour codes share, on raw doubles.
#include "support/fuzz_bytes.h"

namespace qelvan::fuzz {

void bridgeScourFormulas(FuzzBytes& in);

} // namespace qelvan::fuzz
