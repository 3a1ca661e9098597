#include "common/graphical_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>

namespace qelvan {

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
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, caption);
}

} // namespace qelvan
