/*
 * Shows a SectionPicture as a widget: each change to the picture is followed by update(), and a
 * draw also emits drawn. Painting fills the widget white and paints the marks across it. A stale
 * plot that has a view is then washed with translucent white and carries its note top right.
 */
#include "flow/section_plot.h"

#include <QPaintEvent>
#include <QPainter>

namespace qelvan {

SectionPlot::SectionPlot(QWidget* parent) : QWidget(parent) {
    // Opaque painting is allowed because paintEvent fills the whole rect white before anything
    // else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionPlot::draw(const std::vector<float>& x, const std::vector<float>& y, double level) {
    picture_.draw(x, y, level);
    update();
    emit drawn();
}

void SectionPlot::addText(double x, double y, const QString& text) {
    picture_.addText(x, y, text);
    update();
}

void SectionPlot::addLine(double x1, double y1, double x2, double y2, QColor color) {
    picture_.addLine(x1, y1, x2, y2, color);
    update();
}

void SectionPlot::setStale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    setToolTip(stale ? QStringLiteral("上次计算出错，此图来自再前一次计算") : QString());
    update();
}

void SectionPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    picture_.paint(painter, QRectF(rect()));
    if (!stale_ || !picture_.view()) return;
    painter.fillRect(rect(), QColor(255, 255, 255, 150));
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignTop | Qt::AlignRight,
                     QStringLiteral("上次计算出错，此图来自再前一次计算"));
}

} // namespace qelvan
