#pragma once
// A formula as MathML, for the HTML sheet.
#include "common/core/formula_markup.h"

#include <string>

namespace qelvan::math {

// <math …>…</math> of the row, a display formula when `display`.
std::string mathml(const Row& row, bool display);

} // namespace qelvan::math
