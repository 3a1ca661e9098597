#pragma once
// Axes for the plots of the flow windows: a line along the bottom and the left of the
// plotted area, ticks outward with their labels, and a title for each axis.
#include <QRectF>
#include <QString>

class QPainter;

namespace qelvan {

// What the plotted area spans in the data's units: left to right, bottom to top.
struct AxisSpan {
    double left = 0, right = 1, bottom = 0, top = 1;
};

// Paints the axes round `area` (pixels) for the data span `span`. Pen widths and tick
// lengths are multiplied by `scale`; labels use the painter's font and must find room
// left of and below the area.
void paintAxes(QPainter& painter, const QRectF& area, const AxisSpan& span, const QString& xTitle,
               const QString& yTitle, double scale = 1);

} // namespace qelvan
