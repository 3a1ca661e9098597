#include "flow/plot_axes.h"

#include "common/field.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace qelvan {

namespace {

// The most ticks an axis gets, however long: more would be read as a ruler, not a scale.
constexpr int mostTicks = 10;

// The densest ticks whose neighbours stand at least `room(a, b)` pixels apart.
template <class Room>
std::vector<plot::Tick> readableTicks(double low, double high, double pixels, Room room) {
    std::vector<plot::Tick> ticks;
    const double perUnit = pixels / (high - low);
    for (int most = mostTicks; most >= 2; --most) {
        ticks = plot::ticks(low, high, most);
        bool clear = true;
        for (std::size_t k = 1; k < ticks.size() && clear; ++k)
            clear = (ticks[k].value - ticks[k - 1].value) * perUnit >= room(ticks[k - 1], ticks[k]);
        if (clear) break;
    }
    return ticks;
}

} // namespace

AxisTicks axisTicks(const QFontMetricsF& metrics, const QRectF& area, const AxisSpan& span) {
    // Side by side, half of each label reaches towards the other, and two digits' width stay
    // free between them; stacked, a free line's height between labels.
    const double digit = metrics.horizontalAdvance(QLatin1Char('0'));
    const auto across = [&](const plot::Tick& a, const plot::Tick& b) {
        return (metrics.horizontalAdvance(qs(a.label)) + metrics.horizontalAdvance(qs(b.label))) /
                   2 +
               2 * digit;
    };
    const auto stacked = [&](const plot::Tick&, const plot::Tick&) { return 2 * metrics.height(); };
    return {readableTicks(span.left, span.right, area.width(), across),
            readableTicks(span.bottom, span.top, area.height(), stacked)};
}

void drawAnchored(QPainter& painter, QPointF baseline, const QString& text, Anchor anchor) {
    const double w = QFontMetricsF(painter.font()).horizontalAdvance(text);
    const double shift = anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? w / 2 : w;
    painter.drawText(baseline - QPointF(shift, 0), text);
}

void paintAxes(QPainter& painter, const QRectF& area, const AxisSpan& span, const QString& xTitle,
               const QString& yTitle, double scale, const TextDrawer& text) {
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const QRectF window = painter.window();
    const double tick = 6 * scale;
    const double gap = 3 * scale;
    painter.setPen(QPen(Qt::black, scale));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    const AxisTicks ticks = axisTicks(metrics, area, span);

    // Horizontal axis: ticks below, labels centred under them, the title beneath.
    const double xPixels = area.width() / (span.right - span.left);
    for (const plot::Tick& t : ticks.x) {
        const double x = area.left() + (t.value - span.left) * xPixels;
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick));
        const QString label = qs(t.label);
        const double w = metrics.horizontalAdvance(label);
        if (x - w / 2 < window.left() || x + w / 2 > window.right()) continue;
        text(painter, QPointF(x, area.bottom() + tick + gap + metrics.ascent()), label,
             Anchor::Middle);
    }
    text(painter,
         QPointF(area.center().x(),
                 area.bottom() + tick + 2 * gap + metrics.height() + metrics.ascent()),
         xTitle, Anchor::Middle);

    // Vertical axis: ticks left, labels right-aligned against them, the title above.
    double widest = 0;
    const double yPixels = area.height() / (span.top - span.bottom);
    for (const plot::Tick& t : ticks.y) {
        const double y = area.bottom() - (t.value - span.bottom) * yPixels;
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        const QString label = qs(t.label);
        const double w = metrics.horizontalAdvance(label);
        widest = std::max(widest, w);
        text(painter,
             QPointF(area.left() - tick - gap, y - metrics.height() / 2 + metrics.ascent()), label,
             Anchor::End);
    }
    // Above the top tick's label, which stands half a line above the area.
    text(painter,
         QPointF(std::max(0.0, area.left() - tick - gap - widest),
                 area.top() - metrics.height() / 2 - 2 * gap - metrics.descent()),
         yTitle, Anchor::Start);
    painter.restore();
}

void paintGrid(QPainter& painter, const QRectF& area, const AxisSpan& span, const QColor& color,
               double width) {
    painter.save();
    const AxisTicks ticks = axisTicks(QFontMetricsF(painter.font()), area, span);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    const double xPixels = area.width() / (span.right - span.left);
    for (const plot::Tick& t : ticks.x) {
        const double x = area.left() + (t.value - span.left) * xPixels;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    const double yPixels = area.height() / (span.top - span.bottom);
    for (const plot::Tick& t : ticks.y) {
        const double y = area.bottom() - (t.value - span.bottom) * yPixels;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.restore();
}

} // namespace qelvan
