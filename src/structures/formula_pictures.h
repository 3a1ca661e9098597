#pragma once
#include <QString>

namespace qelvan {
// The formula pictures of the weir, sluice and tunnel window: each formula with its
// legend, as rich text so that it is drawn crisp at any screen scale. `formula` is 0..4.
QString weirFormulaPicture(int formula);
} // namespace qelvan
