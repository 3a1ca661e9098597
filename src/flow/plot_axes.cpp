#include "flow/plot_axes.h"

#include "common/field.h"
#include "flow/core/axis_ticks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace qelvan {

void paintAxes(QPainter& painter, const QRectF& area, const AxisSpan& span, const QString& xTitle,
               const QString& yTitle, double scale) {
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const double tick = 6 * scale;
    const double gap = 3 * scale;
    painter.setPen(QPen(Qt::black, scale));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());

    // Horizontal axis: ticks below, labels centred under them, the title beneath.
    const double xPixels = area.width() / (span.right - span.left);
    const int xMost = std::max(2, int(area.width() / (metrics.horizontalAdvance("00000.0") * 1.5)));
    for (const plot::Tick& t : plot::ticks(span.left, span.right, xMost)) {
        const double x = area.left() + (t.value - span.left) * xPixels;
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick));
        const QString label = qs(t.label);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                 area.bottom() + tick + gap + metrics.ascent()),
                         label);
    }
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             area.bottom() + tick + 2 * gap + metrics.height() + metrics.ascent()),
                     xTitle);

    // Vertical axis: ticks left, labels right-aligned against them, the title above.
    double widest = 0;
    const double yPixels = area.height() / (span.top - span.bottom);
    const int yMost = std::max(2, int(area.height() / (metrics.height() * 2.5)));
    for (const plot::Tick& t : plot::ticks(span.bottom, span.top, yMost)) {
        const double y = area.bottom() - (t.value - span.bottom) * yPixels;
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        const QString label = qs(t.label);
        const double w = metrics.horizontalAdvance(label);
        widest = std::max(widest, w);
        painter.drawText(
            QPointF(area.left() - tick - gap - w, y - metrics.height() / 2 + metrics.ascent()),
            label);
    }
    // Above the top tick's label, which stands half a line above the area.
    painter.drawText(QPointF(std::max(0.0, area.left() - tick - gap - widest),
                             area.top() - metrics.height() / 2 - 2 * gap - metrics.descent()),
                     yTitle);
    painter.restore();
}

} // namespace qelvan
