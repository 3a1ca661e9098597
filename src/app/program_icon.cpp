// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace qelvan {

namespace {
// The sizes programIcon draws, smallest first; iconSizes hands out a view of this same array.
constexpr int sizes[] = {16, 24, 32, 48, 64, 128, 256};
}

std::span<const int> iconSizes() {
    return sizes;
}

QImage renderIcon(const QString& svgPath, int size) {
    QSvgRenderer svg(svgPath);
    if (!svg.isValid()) return {};
    // Premultiplied ARGB with a transparent fill, so the corners the drawing leaves bare stay
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The SVG is scaled to fill the whole square.
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : sizes) {
        const QImage image = renderIcon(QStringLiteral(":/assets/qelvan.svg"), size);
        // An unreadable SVG adds nothing, so the icon comes out empty rather than failing.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace qelvan
