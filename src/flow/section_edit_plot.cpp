#include "flow/section_edit_plot.h"

#include "flow/core/section_draft.h"
#include "flow/plot_axes.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qelvan {

namespace {

const QColor bankColour(160, 0, 160);
const QColor chosenColour(0, 0, 255);
const QColor bedColour(150, 110, 60);
const QColor gridColour(228, 228, 228);
// Pixels between two points numbered on the plot.
constexpr double numberSpacing = 24;
constexpr double clickReach = 8; // pixels

// The bed level as a label writes it: at most three decimals, no trailing zeros.
QString levelText(float y) {
    QString text = QString::number(double(y), 'f', 3);
    while (text.contains(QLatin1Char('.')) && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

} // namespace

SectionEditPlot::SectionEditPlot(QWidget* parent) : SectionPlot(parent) {
    setCursor(Qt::CrossCursor);
    setToolTip(QStringLiteral("点击断面上的点选中它，右键单击可设为主槽边界点"));
}

QRectF SectionEditPlot::plotArea() const {
    // Room left for the elevations and their title, below for the offsets and theirs.
    return QRectF(rect()).adjusted(56, 32, -14, -42);
}

QPointF SectionEditPlot::pixelOf(double x, double y) const {
    const auto view = picture().view();
    const QRectF area = plotArea();
    if (!view) return area.topLeft();
    return QPointF(area.left() + (x - view->left) / (view->right - view->left) * area.width(),
                   area.top() + (view->top - y) / (view->top - view->bottom) * area.height());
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

    // The bed: the lowest point, which the calculators take for it.
    const auto lowest = std::min_element(y_.begin(), y_.end());
    const double bed = *lowest;
    addLine(view->left + 2 * dx, bed, view->right - 2 * dx, bed, bedColour);
    addText(view->right - 11 * dx, bed - dy / 2, QStringLiteral("河底 ") + levelText(*lowest));

    // A point is numbered when it stands clear of the last one numbered, so that numbers
    // never cover one another; the bank points and the chosen one always are.
    std::optional<QPointF> lastNumbered;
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
        const QPointF at = pixelOf(x_[k], y_[k]);
        const bool clear = !lastNumbered || std::hypot(at.x() - lastNumbered->x(),
                                                       at.y() - lastNumbered->y()) >= numberSpacing;
        if (bank || row == current || clear) {
            addText(x_[k] + dx / 2, y_[k] - dy / 2, QString::number(row + 1));
            lastNumbered = at;
        }
    }
}

void SectionEditPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const auto view = picture().view();
    if (!view) {
        painter.setPen(QColor(120, 120, 120));
        painter.drawText(rect(), Qt::AlignCenter,
                         QStringLiteral("录入、粘贴或导入点后在此显示断面"));
        return;
    }
    const QRectF area = plotArea();
    const AxisSpan span{view->left, view->right, view->bottom, view->top};
    paintGrid(painter, area, span, gridColour, 1);
    painter.save();
    painter.setClipRect(area);
    picture().paint(painter, area);
    painter.restore();
    paintAxes(painter, area, span, QStringLiteral("起点距（m）"), QStringLiteral("高程（m）"));
}

int SectionEditPlot::rowAt(QPointF at) const {
    if (!picture().view() || width() <= 0 || height() <= 0) return -1;
    int best = -1;
    double bestDistance = clickReach;
    for (std::size_t k = 0; k < x_.size(); ++k) {
        const QPointF d = pixelOf(x_[k], y_[k]) - at;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = rows_[k];
        }
    }
    return best;
}

void SectionEditPlot::mousePressEvent(QMouseEvent* e) {
    // the right button too: the point is chosen before the menu offers it as a bank point
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
        const int row = rowAt(e->position());
        if (row >= 0) emit pointClicked(row);
    }
    SectionPlot::mousePressEvent(e);
}

} // namespace qelvan
