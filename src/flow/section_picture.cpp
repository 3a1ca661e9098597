#include "flow/section_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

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
    if (d > std::numeric_limits<float>::max()) return d; // beyond single range: as it is
    return static_cast<float>(d);
}

bool isFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Cuts the segment a → b (pixels) to the box; false when nothing of it lies inside. Keeps
// the painter away from coordinates far outside the area, such as a water level far below
// the section.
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

void SectionPicture::draw(const std::vector<float>& x, const std::vector<float>& y, double level) {
    marks_.clear();
    view_.reset();
    level_.reset();
    division_.reset();
    const std::size_t n = std::min(x.size(), y.size());
    x_.assign(x.begin(), x.begin() + n);
    y_.assign(y.begin(), y.begin() + n);
    if (n == 0) return;

    const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
    const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
    const double xmin = *xLow, xmax = *xHigh, ymin = *yLow;
    const bool water = std::isfinite(level);
    const double ymax = water && level > *yHigh ? level : *yHigh;
    const double dx = span(xmin, xmax);
    const double dy = span(ymin, ymax);
    view_ = View{xmin - dx / 10, ymax + dy / 10, xmax + dx / 10, ymin - dy / 10};
    if (water) level_ = level;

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
}

void SectionPicture::addText(double x, double y, const QString& text) {
    marks_.push_back({Mark::Kind::Text, QPointF(x, y), QPointF(), Qt::black, 1, text});
}

void SectionPicture::addLine(double x1, double y1, double x2, double y2, QColor color) {
    marks_.push_back({Mark::Kind::Line, QPointF(x1, y1), QPointF(x2, y2), color, 1, {}});
}

void SectionPicture::divide(const Division& division) {
    division_ = division;
}

std::optional<SectionPicture::View> SectionPicture::view() const {
    return view_;
}

std::optional<double> SectionPicture::level() const {
    return level_;
}

QPointF SectionPicture::toArea(QPointF p, const QRectF& area) const {
    if (!view_) return area.topLeft() + p;
    const View& v = *view_;
    return QPointF(area.left() + (p.x() - v.left) / (v.right - v.left) * area.width(),
                   area.top() + (v.top - p.y()) / (v.top - v.bottom) * area.height());
}

void SectionPicture::paint(QPainter& painter, const QRectF& area, double scale) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Marks are drawn within a little more than the area, wide enough for pen widths.
    const double gap = 16 * scale;
    const QRectF box = area.adjusted(-gap, -gap, gap, gap);
    const double ascent = QFontMetricsF(painter.font()).ascent();

    const auto line = [&](QPointF a, QPointF b) {
        if (clipToBox(a, b, box)) painter.drawLine(a, b);
    };
    const auto pen = [&](const Mark& m, Qt::PenCapStyle cap) {
        painter.setPen(QPen(m.color, m.width * scale, Qt::SolidLine, cap));
    };
    for (const Mark& m : marks_) {
        const QPointF a = toArea(m.a, area);
        const QPointF b = toArea(m.b, area);
        switch (m.kind) {
        case Mark::Kind::Dot:
            if (!box.contains(a)) break;
            pen(m, Qt::RoundCap);
            painter.drawPoint(a);
            break;
        case Mark::Kind::Line:
            pen(m, Qt::RoundCap);
            line(a, b);
            break;
        case Mark::Kind::Frame:
            pen(m, Qt::SquareCap);
            line(a, QPointF(b.x(), a.y()));
            line(QPointF(b.x(), a.y()), b);
            line(b, QPointF(a.x(), b.y()));
            line(QPointF(a.x(), b.y()), a);
            break;
        case Mark::Kind::Text:
            // a label may start left of the area and still reach into it
            if (!isFinite(a) || std::abs(a.x() - area.left()) > 1e6 ||
                std::abs(a.y() - area.top()) > 1e6)
                break;
            painter.setPen(m.color);
            painter.drawText(a + QPointF(0, ascent), m.text);
            break;
        }
    }
    painter.restore();
}

} // namespace qelvan
