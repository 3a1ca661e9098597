#pragma once
// Axes for the plots of the flow windows: a line along the bottom and the left of the
// plotted area, ticks outward with their labels, and a title for each axis; a light grid at
// the same ticks for figures.
#include "flow/core/axis_ticks.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace qelvan {

// What the plotted area spans in the data's units: left to right, bottom to top.
struct AxisSpan {
    double left = 0, right = 1, bottom = 0, top = 1;
};

// The ticks of both axes: round values as many as their labels (in `metrics`' font) leave
// room for, side by side along the bottom and stacked along the left, with a clear gap
// between neighbours.
struct AxisTicks {
    std::vector<plot::Tick> x, y;
};
AxisTicks axisTicks(const QFontMetricsF& metrics, const QRectF& area, const AxisSpan& span);

// Which point of a text stands at the place it is drawn at, on its baseline.
enum class Anchor { Start, Middle, End };

// Draws `text` with its anchor at `baseline`, in the painter's pen and font.
void drawAnchored(QPainter& painter, QPointF baseline, const QString& text, Anchor anchor);
using TextDrawer = std::function<void(QPainter&, QPointF, const QString&, Anchor)>;

// Paints the axes round `area` (pixels) for the data span `span`. Pen widths and tick
// lengths are multiplied by `scale`; labels use the painter's font and must find room
// left of and below the area. A label that would reach beyond the painter's window is left
// out (its tick stays). Texts go through `text`.
void paintAxes(QPainter& painter, const QRectF& area, const AxisSpan& span, const QString& xTitle,
               const QString& yTitle, double scale = 1, const TextDrawer& text = drawAnchored);

// Grid lines across `area` at the ticks paintAxes gives with the painter's font.
void paintGrid(QPainter& painter, const QRectF& area, const AxisSpan& span, const QColor& color,
               double width);

} // namespace qelvan
