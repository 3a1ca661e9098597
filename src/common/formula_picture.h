#pragma once
// Formula pictures drawn from rich text, so that they stay crisp at any screen scale: the
// formula in a large italic serif face, then the meaning of its symbols.
#include <QString>

namespace qelvan {

// `formula` and `legend` are rich text (sub, sup, <br>); `formulaPoints` is the formula's
// size in points.
QString formulaPicture(const QString& formula, const QString& legend, int formulaPoints = 14);

// `text` with a bar over it (a mean value, the radicand under a root sign).
QString overlined(const QString& text);

} // namespace qelvan
