/*
 * Draws case results as lines against an input. The span of all points is found, widened and
 * mapped into an inner area, where grid, axes, lines, dots and a legend are painted. The same
 * routine serves the on-screen widget at scale 1 and the saved figure at scale 2, drawn into an
 * SVG generator or an image.
 */
#include "cases/cases_plot.h"

#include "flow/plot_axes.h"
#include "flow/section_figure.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>

namespace qelvan {

namespace {

// Line colours, used in turn: the seventh line takes the first colour again.
const QColor colours[] = {QColor(0, 90, 200),   QColor(210, 60, 30), QColor(20, 150, 60),
                          QColor(150, 60, 170), QColor(200, 140, 0), QColor(0, 150, 160)};

} // namespace

// A plot with lines but no points still counts as empty.
bool PlotData::empty() const {
    for (const PlotLine& l : lines)
        if (!l.points.empty()) return false;
    return true;
}

void paintCasesPlot(QPainter& painter, const QRectF& whole, const PlotData& data, double scale) {
    painter.fillRect(whole, Qt::white);
    if (data.empty()) {
        painter.drawText(whole, Qt::AlignCenter, QStringLiteral("没有可画的数据：请先“计算全部”"));
        return;
    }
    // The first point seeds the span, so min and max start from real data rather than from zero.
    bool first = true;
    AxisSpan span;
    for (const PlotLine& l : data.lines)
        for (const QPointF& p : l.points) {
            if (first) span = {p.x(), p.x(), p.y(), p.y()};
            first = false;
            span.left = std::min(span.left, p.x());
            span.right = std::max(span.right, p.x());
            span.bottom = std::min(span.bottom, p.y());
            span.top = std::max(span.top, p.y());
        }
    // Widening keeps the mapping below from dividing by zero. Example: x from 2 to 12 gets a
    // margin of 0.5, giving 1.5 to 12.5. A single x of 4 gives 3.6 to 4.4, and a single 0 gives
    // −0.5 to 0.5.
    const auto widen = [](double& low, double& high) {
        if (high > low) {
            const double margin = (high - low) * 0.05;
            low -= margin, high += margin;
        } else {
            const double half = low == 0 ? 0.5 : std::abs(low) * 0.1;
            low -= half, high += half;
        }
    };
    widen(span.left, span.right);
    widen(span.bottom, span.top);
    // Room for the axis labels: 70 on the left, 30 at the top, 20 on the right and 50 at the
    // bottom, each times scale.
    const QRectF area = whole.adjusted(70 * scale, 30 * scale, -20 * scale, -50 * scale);
    paintGrid(painter, area, span, QColor(225, 225, 225), scale);
    paintAxes(painter, area, span, data.xTitle, data.yTitle, scale);
    // Maps data to pixels, with y flipped so that larger values sit higher.
    const auto toArea = [&](QPointF p) {
        return QPointF(area.left() + (p.x() - span.left) / (span.right - span.left) * area.width(),
                       area.bottom() -
                           (p.y() - span.bottom) / (span.top - span.bottom) * area.height());
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Lines and dots are clipped to the area widened by 4 unscaled pixels.
    painter.setClipRect(area.adjusted(-4, -4, 4, 4));
    for (std::size_t k = 0; k < data.lines.size(); ++k) {
        const PlotLine& l = data.lines[k];
        if (l.points.empty()) continue;
        const QColor c = colours[k % std::size(colours)];
        // Points are joined in the order given; plotData sorts them by x.
        QPainterPath path(toArea(l.points.front()));
        for (const QPointF& p : l.points)
            path.lineTo(toArea(p));
        painter.setPen(QPen(c, 1.8 * scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(c);
        for (const QPointF& p : l.points)
            painter.drawEllipse(toArea(p), 2.5 * scale, 2.5 * scale);
    }
    painter.restore();
    // The legend, top left inside the plotted area.
    const QFontMetricsF metrics(painter.font());
    double y = area.top() + 8 * scale;
    // Every line gets a legend entry, even one with no points, so the colours match the lines by
    // index.
    for (std::size_t k = 0; k < data.lines.size(); ++k) {
        const QColor c = colours[k % std::size(colours)];
        const double mid = y + metrics.height() / 2;
        painter.setPen(QPen(c, 2 * scale));
        painter.drawLine(QPointF(area.left() + 8 * scale, mid),
                         QPointF(area.left() + 30 * scale, mid));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(area.left() + 36 * scale, y + metrics.ascent()),
                         data.lines[k].name);
        y += metrics.height() + 2 * scale;
    }
}

std::optional<QByteArray> casesPlotBytes(const PlotData& data, const QString& path) {
    // An ending that names no figure format gives nothing, before any drawing.
    const std::optional<FigureFormat> format = figureFormat(path);
    if (!format) return std::nullopt;
    const QSize size = sectionFigureSize;
    const double scale = 2;
    QByteArray bytes;
    // The font size is in pixels times scale, so text keeps its size relative to the doubled
    // figure.
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(int(13 * scale));
    // The SVG writes into the byte buffer, with its size and view box set to the figure size.
    // Failing to begin or to end painting gives nothing.
    if (*format == FigureFormat::Svg) {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("多工况曲线"));
        QPainter painter;
        if (!painter.begin(&svg)) return std::nullopt;
        painter.setFont(font);
        paintCasesPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)), data, scale);
        if (!painter.end()) return std::nullopt;
        return bytes;
    }
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(7874); // 200 dpi
    image.setDotsPerMeterY(7874);
    QPainter painter(&image);
    painter.setFont(font);
    paintCasesPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)), data, scale);
    // Painting is ended before the image is saved, so the saved image holds the finished drawing.
    painter.end();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is saved at quality 92 and PNG at Qt's default quality (−1); a failed save gives
    // nothing.
    if (!image.save(&buffer, *format == FigureFormat::Jpeg ? "JPEG" : "PNG",
                    *format == FigureFormat::Jpeg ? 92 : -1))
        return std::nullopt;
    return bytes;
}

CasesPlot::CasesPlot(QWidget* parent) : QWidget(parent) {
    // The widget paints its whole rectangle, white first, so Qt need not clear it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(360, 240);
}

void CasesPlot::setData(PlotData data) {
    data_ = std::move(data);
    // update schedules a repaint with the new data.
    update();
}

void CasesPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCasesPlot(painter, QRectF(rect()), data_);
}

} // namespace qelvan
