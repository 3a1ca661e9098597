#include "flow/section_plot.h"

#include <QPaintEvent>
#include <QPainter>

namespace qelvan {

SectionPlot::SectionPlot(QWidget* parent) : QWidget(parent) {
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

void SectionPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    picture_.paint(painter, QRectF(rect()));
}

} // namespace qelvan
