/*
 * Builds rich-text markup for formula pictures: the formula and its legend as two styled div
 * blocks, one after the other, and a span that draws a bar over its text.
 */
#include "common/formula_picture.h"

namespace qelvan {

QString formulaPicture(const QString& formula, const QString& legend, int formulaPoints) {
    // arg fills %1 before the formula is appended, so a % inside the formula text is never read as
    // a placeholder.
    return QStringLiteral("<div style=\"font-family: 'Times New Roman', serif; font-size: %1pt;"
                          " font-style: italic; margin: 5px;\">")
               .arg(formulaPoints) +
           formula +
           QStringLiteral("</div><div style=\"font-family: '宋体'; font-size: 9pt; margin: 5px;"
                          " line-height: 125%;\">") +
           legend + QStringLiteral("</div>");
}

QString overlined(const QString& text) {
    return QStringLiteral("<span style=\"text-decoration: overline\">") + text +
           QStringLiteral("</span>");
}

} // namespace qelvan
