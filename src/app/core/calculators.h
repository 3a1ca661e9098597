#pragma once
// Every calculator of the program: the declared methods of each calculator window, for
// everything that walks them all (the tests, and features that compute without a window).
#include "common/core/method.h"

#include <vector>

namespace qelvan {

std::vector<const Calculator*> calculators();

} // namespace qelvan
