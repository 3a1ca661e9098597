/*
 * Greys out a field's text and replaces its tooltip with a note, and later undoes both. Marking
 * saves the field's palette, tooltip and style sheet as dynamic properties, and unmarking restores
 * them from those properties. A fourth property records whether the mark is on.
 */
#include "common/stale_mark.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace qelvan {

namespace {
const char* const marked = "qelvanStale";
const char* const plainPalette = "qelvanPlainPalette";
const char* const plainTip = "qelvanStalePlainToolTip";
const char* const plainSheet = "qelvanStalePlainStyleSheet";
const QColor muted(150, 150, 150); // as in the style sheet rule below
} // namespace

void markStale(QWidget* field, bool stale) {
    // Calls that repeat the current state return at once. Otherwise a second marking would save
    // the muted look as the plain one.
    if (stale == isMarkedStale(field)) return;
    if (stale) {
        field->setProperty(plainPalette, QVariant::fromValue(field->palette()));
        field->setProperty(plainTip, field->toolTip());
        QPalette p = field->palette();
        p.setColor(QPalette::Text, muted);
        field->setPalette(p);
        // A colour a style sheet gives wins over the palette's.
        const QString sheet = field->styleSheet();
        field->setProperty(plainSheet, sheet);
        // A sheet made of rules gets a universal rule, while bare declarations get one more
        // declaration. An empty sheet is left empty and relies on the palette alone.
        if (!sheet.isEmpty())
            field->setStyleSheet(sheet + (sheet.contains(QLatin1Char('{'))
                                              ? QStringLiteral(" * { color: rgb(150, 150, 150); }")
                                              : QStringLiteral(" color: rgb(150, 150, 150);")));
        field->setToolTip(staleNote);
    } else {
        field->setPalette(field->property(plainPalette).value<QPalette>());
        // The sheet is only set when one of the two is non-empty, so a field that never had a
        // sheet is not given one.
        if (!field->property(plainSheet).toString().isEmpty() || !field->styleSheet().isEmpty())
            field->setStyleSheet(field->property(plainSheet).toString());
        field->setToolTip(field->property(plainTip).toString());
    }
    field->setProperty(marked, stale);
}

bool isMarkedStale(const QWidget* field) {
    return field->property(marked).toBool();
}

} // namespace qelvan
