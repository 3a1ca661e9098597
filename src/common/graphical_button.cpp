#include "common/graphical_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qelvan {

namespace {

// The caption in `count` lines: at its blanks when it has them, otherwise cut into lines
// of nearly equal length (Chinese captions break between any two characters).
QStringList captionLines(const QString& caption, int count) {
    if (caption.contains(QLatin1Char(' ')))
        return caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    const qsizetype length = caption.size();
    qsizetype start = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype end = (length * (i + 1) + count - 1) / count;
        lines << caption.mid(start, end - start);
        start = end;
    }
    return lines;
}

// The largest font, not above `base`, in which every line fits the area.
QFont fitting(QFont f, const QStringList& lines, const QSize& area) {
    while (f.pointSizeF() > 6) {
        const QFontMetrics m(f);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, m.horizontalAdvance(line));
        if (widest <= area.width() && m.height() * lines.size() <= area.height()) break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

} // namespace

void GraphicalButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = rect().adjusted(2, 2, -2, -2);
    if (isDown()) area.translate(1, 1);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));

    // The caption keeps the button's font when it fits on one line; otherwise it takes the
    // layout (at its blanks, or in two or three even lines) whose font can stay largest.
    QStringList best;
    QFont bestFont;
    for (int count = 1; count <= 3; ++count) {
        const QStringList lines = captionLines(caption, count);
        const QFont f = fitting(font(), lines, area.size());
        if (best.isEmpty() || f.pointSizeF() > bestFont.pointSizeF()) {
            best = lines;
            bestFont = f;
        }
        if (caption.contains(QLatin1Char(' '))) break;
    }
    painter.setFont(bestFont);
    painter.drawText(area, Qt::AlignCenter, best.join(QLatin1Char('\n')));
}

} // namespace qelvan
