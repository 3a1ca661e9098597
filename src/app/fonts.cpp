/*
 * Makes 隶书 and 宋体 resolve to substitutes, tried in order, when those families are missing, and
 * then sets 宋体 at 9 points as the application's font.
 */
#include "app/fonts.h"

#include <QApplication>
#include <QFont>

namespace qelvan {

void installFontFallbacks() {
    QFont::insertSubstitutions(QStringLiteral("隶书"),
                               {QStringLiteral("LiSu"), QStringLiteral("AR PL UKai CN"),
                                QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Zen Hei"),
                                QStringLiteral("AR PL UKai CN")});
    // The substitutions come first so that this default font resolves through them.
    QFont base(QStringLiteral("宋体"));
    base.setPointSizeF(9);
    QApplication::setFont(base);
}

} // namespace qelvan
