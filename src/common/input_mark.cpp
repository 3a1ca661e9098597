/*
 * Marks a line edit with an amber frame and a tooltip. The field's own style sheet and tooltip are
 * saved in dynamic properties so the first later text change can restore them. A flag property
 * records whether the mark is on.
 */
#include "common/input_mark.h"

#include <QLineEdit>

namespace qelvan {

namespace {

const char* const marked = "qelvanPartialRead";
const char* const plainSheet = "qelvanPlainStyleSheet";
const char* const plainTip = "qelvanPlainToolTip";

void clearMark(QLineEdit* field) {
    field->setStyleSheet(field->property(plainSheet).toString());
    field->setToolTip(field->property(plainTip).toString());
    field->setProperty(marked, false);
}

} // namespace

void markPartialRead(QLineEdit* field, const QString& valueRead) {
    // Only the first mark saves the plain look and connects. Marking again just rewrites the frame
    // and tooltip, so the saved look is never a marked one.
    if (!isMarkedPartialRead(field)) {
        field->setProperty(plainSheet, field->styleSheet());
        field->setProperty(plainTip, field->toolTip());
        field->setProperty(marked, true);
        // The single-shot connection is dropped after the first edit, so a later mark connects
        // anew.
        QObject::connect(
            field, &QLineEdit::textChanged, field, [field] { clearMark(field); },
            Qt::SingleShotConnection);
    }
    // The frame rule is appended to the saved sheet, not the current one, so repeated marks do not
    // pile up rules.
    field->setStyleSheet(field->property(plainSheet).toString() +
                         QStringLiteral("QLineEdit { border: 2px solid rgb(255, 176, 0); }"));
    field->setToolTip(QStringLiteral("只读取了 ") + valueRead);
}

bool isMarkedPartialRead(const QLineEdit* field) {
    return field->property(marked).toBool();
}

} // namespace qelvan
