#include "flow/section_edit_plot.h"

#include "flow/core/section_draft.h"

#include <QMouseEvent>
#include <cmath>
#include <limits>

namespace qelvan {

namespace {

const QColor bankColour(160, 0, 160);
const QColor chosenColour(0, 0, 255);
// Numbers beyond this many would cover one another: every k-th point is numbered then.
constexpr std::size_t mostNumbers = 40;
constexpr double clickReach = 8; // pixels

} // namespace

SectionEditPlot::SectionEditPlot(QWidget* parent) : SectionPlot(parent) {
    setCursor(Qt::CrossCursor);
    setToolTip(QStringLiteral("点击断面上的点选中它"));
}

void SectionEditPlot::show(const section::SectionDraft& draft, const section::BankRows& banks,
                           int current) {
    const section::ReadablePoints points = section::readablePoints(draft);
    x_ = points.x;
    y_ = points.y;
    rows_ = points.rows;
    draw(x_, y_, std::numeric_limits<double>::quiet_NaN());
    const auto view = picture().view();
    if (!view) return;
    const double dx = (view->right - view->left) / 60, dy = (view->top - view->bottom) / 60;
    const std::size_t every = (x_.size() + mostNumbers - 1) / mostNumbers;
    for (std::size_t k = 0; k < x_.size(); ++k) {
        const int row = rows_[k];
        const bool bank = row == banks.left || row == banks.right;
        if (bank) {
            addLine(x_[k], view->bottom, x_[k], view->top, bankColour);
            addText(x_[k] + dx / 2, view->top - dy,
                    row == banks.left ? QStringLiteral("Xt") : QStringLiteral("Xc"));
        }
        if (row == current) {
            addLine(x_[k] - 2 * dx, y_[k], x_[k] + 2 * dx, y_[k], chosenColour);
            addLine(x_[k], y_[k] - 2 * dy, x_[k], y_[k] + 2 * dy, chosenColour);
        }
        if (bank || row == current || k % every == 0)
            addText(x_[k] + dx / 2, y_[k] - dy / 2, QString::number(row + 1));
    }
}

int SectionEditPlot::rowAt(QPointF at) const {
    const auto view = picture().view();
    if (!view || width() <= 0 || height() <= 0) return -1;
    // The picture's own mapping onto the whole widget.
    const auto px = [&](std::size_t k) {
        return QPointF((x_[k] - view->left) / (view->right - view->left) * width(),
                       (view->top - y_[k]) / (view->top - view->bottom) * height());
    };
    int best = -1;
    double bestDistance = clickReach;
    for (std::size_t k = 0; k < x_.size(); ++k) {
        const QPointF d = px(k) - at;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = rows_[k];
        }
    }
    return best;
}

void SectionEditPlot::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const int row = rowAt(e->position());
        if (row >= 0) emit pointClicked(row);
    }
    SectionPlot::mousePressEvent(e);
}

} // namespace qelvan
