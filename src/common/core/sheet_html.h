#pragma once
// A sheet as one self-contained HTML file (well-formed XHTML): formulas as MathML, figures
// as inline SVG.
#include "common/core/sheet.h"

#include <string>

namespace qelvan::sheet {

std::string html(const Document& d);

} // namespace qelvan::sheet
