#pragma once
#include <QString>

namespace qelvan {
// The explanatory pictures of the backwater window, as rich text so that they are drawn
// crisp at any screen scale: the transport-code formula ΔZ = η (V̄m² − V̄0²) and the
// velocity-head-difference formulas, each with the meaning of its symbols.
QString codeFormulaPicture();
QString headFormulaPicture();
} // namespace qelvan
