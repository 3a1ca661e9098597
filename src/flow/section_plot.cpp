#include "flow/section_plot.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace qelvan {

namespace {

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);

// The breadth or height of the section, m, in single precision. A section with none (one
// point, a flat section with the water on it) gets a unit span, so that the view keeps a
// size and nothing is divided by zero.
double span(double low, double high) {
    const double d = high - low;
    if (!(d > 0)) return 1;
    const float single = static_cast<float>(d);
    return std::isfinite(single) ? single : d;
}

bool isFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Cuts the segment a → b (pixels) to the box; false when nothing of it lies inside. Keeps
// the painter away from coordinates far outside the widget, such as a water level far
// below the section.
bool clipToBox(QPointF& a, QPointF& b, const QRectF& box) {
    if (!isFinite(a) || !isFinite(b)) return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                         box.bottom() - a.y()};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false; // parallel to this edge and outside it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const QPointF start = a;
    a = start + QPointF(dx * t0, dy * t0);
    b = start + QPointF(dx * t1, dy * t1);
    return true;
}

} // namespace

SectionPlot::SectionPlot(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionPlot::draw(const std::vector<float>& x, const std::vector<float>& y, double level) {
    marks_.clear();
    hasView_ = false;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) {
        update();
        return;
    }

    const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
    const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
    const double xmin = *xLow, xmax = *xHigh, ymin = *yLow;
    const bool water = std::isfinite(level);
    const double ymax = water && level > *yHigh ? level : *yHigh;
    const double dx = span(xmin, xmax);
    const double dy = span(ymin, ymax);
    view_ = {xmin - dx / 10, ymax + dy / 10, xmax + dx / 10, ymin - dy / 10};
    hasView_ = true;

    for (std::size_t k = 0; k < n; ++k) {
        marks_.push_back({Mark::Kind::Dot, QPointF(x[k], y[k]), QPointF(), red, 5, {}});
        if (k + 1 < n) {
            marks_.push_back(
                {Mark::Kind::Line, QPointF(x[k], y[k]), QPointF(x[k + 1], y[k + 1]), green, 2, {}});
        }
    }
    if (water) {
        marks_.push_back(
            {Mark::Kind::Line, QPointF(xmin, level), QPointF(xmax, level), red, 1, {}});
    }
    marks_.push_back({Mark::Kind::Frame,
                      QPointF(xmin - dx / 11, ymax + dy / 11),
                      QPointF(xmax + dx / 11, ymin - dy / 11),
                      blue,
                      1,
                      {}});
    update();
}

void SectionPlot::addText(double x, double y, const QString& text) {
    marks_.push_back({Mark::Kind::Text, QPointF(x, y), QPointF(), Qt::black, 1, text});
    update();
}

void SectionPlot::addLine(double x1, double y1, double x2, double y2, QColor color) {
    marks_.push_back({Mark::Kind::Line, QPointF(x1, y1), QPointF(x2, y2), color, 1, {}});
    update();
}

QPointF SectionPlot::toPixels(QPointF p) const {
    if (!hasView_) return p;
    return QPointF((p.x() - view_.left) / (view_.right - view_.left) * width(),
                   (view_.top - p.y()) / (view_.top - view_.bottom) * height());
}

void SectionPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Marks are drawn within a little more than the widget, wide enough for pen widths.
    const QRectF box = QRectF(rect()).adjusted(-16, -16, 16, 16);
    const double ascent = QFontMetricsF(font()).ascent();

    const auto line = [&](QPointF a, QPointF b) {
        if (clipToBox(a, b, box)) painter.drawLine(a, b);
    };
    for (const Mark& m : marks_) {
        const QPointF a = toPixels(m.a);
        const QPointF b = toPixels(m.b);
        switch (m.kind) {
        case Mark::Kind::Dot:
            if (!box.contains(a)) break;
            painter.setPen(QPen(m.color, m.width, Qt::SolidLine, Qt::RoundCap));
            painter.drawPoint(a);
            break;
        case Mark::Kind::Line:
            painter.setPen(QPen(m.color, m.width, Qt::SolidLine, Qt::RoundCap));
            line(a, b);
            break;
        case Mark::Kind::Frame:
            painter.setPen(QPen(m.color, m.width, Qt::SolidLine, Qt::SquareCap));
            line(a, QPointF(b.x(), a.y()));
            line(QPointF(b.x(), a.y()), b);
            line(b, QPointF(a.x(), b.y()));
            line(QPointF(a.x(), b.y()), a);
            break;
        case Mark::Kind::Text:
            // a label may start left of the widget and still reach into it
            if (!isFinite(a) || std::abs(a.x()) > 1e6 || std::abs(a.y()) > 1e6) break;
            painter.setPen(m.color);
            painter.drawText(a + QPointF(0, ascent), m.text);
            break;
        }
    }
}

} // namespace qelvan
