// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qelvan's icon (src/assets/qelvan.svg, a bridge over a river in flood) at the pixel sizes of
// the desktop's icon theme: the windows' icon, and the PNG files the package installs beside
// the SVG (drawn at build time by packaging/render_icons.cpp from the same code).
#include <QIcon>
#include <QImage>
#include <QString>
#include <span>

namespace qelvan {

// The sizes of the PNG icons, pixels square.
std::span<const int> iconSizes();

// The SVG drawn at `size` × `size` pixels on a transparent ground; a null image when the file
// cannot be read as SVG.
QImage renderIcon(const QString& svgPath, int size);

// The program's icon at every size of iconSizes(), for its windows.
QIcon programIcon();

} // namespace qelvan
