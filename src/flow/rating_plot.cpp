/*
 * Draws water level against discharge on a white ground. The axis span is taken from the points,
 * paintAxes draws the axes, and each point is mapped into the plotted area to form a blue line.
 * When the curve is stale, a translucent veil and staleNote cover the whole widget, and the same
 * note serves as its tool tip. setCurve and setStale each ask for a repaint, and paintEvent reads
 * only points_ and stale_.
 */
#include "flow/rating_plot.h"

#include "flow/plot_axes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace qelvan {

namespace {

const QString staleNote = QStringLiteral("上次计算出错，此图来自再前一次计算");

} // namespace

// paintEvent fills its whole rectangle white before drawing, so Qt need not erase the background
// first.
RatingPlot::RatingPlot(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RatingPlot::setCurve(std::vector<QPointF> points) {
    points_ = std::move(points);
    update();
}

void RatingPlot::setStale(bool stale) {
    // An unchanged flag returns early, which avoids a needless repaint.
    if (stale == stale_) return;
    stale_ = stale;
    setToolTip(stale ? staleNote : QString());
    update();
}

void RatingPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (points_.empty()) return;

    // Discharge from zero (or below, should a level carry a negative one) to the largest;
    // levels from the bed to the top. A single level gets a span of its own.
    AxisSpan span{0, 0, points_.front().y(), points_.front().y()};
    // The span starts at discharge 0, so the axis always includes zero. For example, points (5,
    // 10) and (20, 12) give a discharge span of 0 to 20 and a level span of 10 to 12.
    for (const QPointF& p : points_) {
        span.left = std::min(span.left, p.x());
        span.right = std::max(span.right, p.x());
        span.bottom = std::min(span.bottom, p.y());
        span.top = std::max(span.top, p.y());
    }
    // The negated test also catches NaN. It keeps the divisions in toArea away from zero when
    // every discharge is equal, for example all 0, which gives 0 to 1.
    if (!(span.right > span.left)) span.right = span.left + 1;
    // A single level such as 10 gets the span 9.5 to 10.5.
    if (!(span.top > span.bottom)) {
        span.bottom -= 0.5;
        span.top += 0.5;
    }

    // These margins hold the tick labels and axis titles that paintAxes draws outside the area.
    const QRectF area = QRectF(rect()).adjusted(60, 40, -14, -44);
    paintAxes(painter, area, span, QStringLiteral("流量（m3/s）"), QStringLiteral("水位（m）"));

    const auto toArea = [&](QPointF p) {
        return QPointF(area.left() + (p.x() - span.left) / (span.right - span.left) * area.width(),
                       area.bottom() -
                           (p.y() - span.bottom) / (span.top - span.bottom) * area.height());
    };
    QPainterPath curve(toArea(points_.front()));
    for (const QPointF& p : points_)
        curve.lineTo(toArea(p));
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip reaches 2 px beyond the area, so the 1.5 px pen on an edge point is not cut in
    // half.
    painter.setClipRect(area.adjusted(-2, -2, 2, 2));
    painter.setPen(QPen(QColor(0, 0, 255), 1.5));
    painter.drawPath(curve);
    if (!stale_) return;
    painter.setClipping(false);
    // An alpha of 150 lightens both the axes and the curve, and the note is then written over
    // them.
    painter.fillRect(rect(), QColor(255, 255, 255, 150));
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(rect().adjusted(6, 4, -6, -4),
                     Qt::AlignTop | Qt::AlignRight | Qt::TextWordWrap, staleNote);
}

} // namespace qelvan
