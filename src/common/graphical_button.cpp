#include "common/graphical_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qelvan {

namespace {

// Whether a caption may break before position i: next to a Chinese character or after
// Chinese punctuation, never inside a run of Latin or Greek letters and digits ("Kξ",
// "B1", "Vh1").
bool breakableAt(const QString& caption, qsizetype i) {
    const auto wide = [](QChar c) { return c.unicode() >= 0x2E80; };
    return wide(caption[i - 1]) || wide(caption[i]);
}

// The caption in `count` lines: at its blanks when it has them, otherwise at the breaks
// that make the widest line narrowest.
QStringList captionLines(const QString& caption, int count, const QFontMetrics& m) {
    if (caption.contains(QLatin1Char(' ')))
        return caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (count == 1 || caption.size() < count) return {caption};
    QStringList best;
    int bestWidth = 0;
    const auto consider = [&](const QStringList& lines) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, m.horizontalAdvance(line));
        if (best.isEmpty() || widest < bestWidth) {
            best = lines;
            bestWidth = widest;
        }
    };
    const qsizetype n = caption.size();
    for (qsizetype i = 1; i < n; ++i) {
        if (!breakableAt(caption, i)) continue;
        if (count == 2) {
            consider({caption.left(i), caption.mid(i)});
            continue;
        }
        for (qsizetype j = i + 1; j < n; ++j)
            if (breakableAt(caption, j))
                consider({caption.left(i), caption.mid(i, j - i), caption.mid(j)});
    }
    return best.isEmpty() ? QStringList{caption} : best;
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
        const QStringList lines = captionLines(caption, count, QFontMetrics(font()));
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
