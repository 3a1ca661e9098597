#pragma once
// A formula as Office Math (OMML), the equations Word, WPS and LibreOffice edit.
#include "common/core/formula_markup.h"

#include <string>

namespace qelvan::math {

// <m:oMath>…</m:oMath> of the row; the m and w namespaces are the document's.
std::string omml(const Row& row);

} // namespace qelvan::math
