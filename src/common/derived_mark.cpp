/*
 * Marks a field through a dynamic Qt property, the same one isMarkedDerived reads. Marking also
 * sets an italic font and the note as tooltip; clearing undoes both.
 */
#include "common/derived_mark.h"

#include <QLineEdit>

namespace qelvan {

namespace {
const char* const marked = "qelvanDerived";
}

void markDerived(QLineEdit* field, const QString& note) {
    field->setProperty(marked, true);
    QFont font = field->font();
    font.setItalic(true);
    field->setFont(font);
    field->setToolTip(note);
}

void clearDerivedMark(QLineEdit* field) {
    // An unmarked field returns early, so its own font and tooltip are left as they are.
    if (!isMarkedDerived(field)) return;
    field->setProperty(marked, false);
    QFont font = field->font();
    font.setItalic(false);
    field->setFont(font);
    field->setToolTip(QString());
}

bool isMarkedDerived(const QLineEdit* field) {
    return field->property(marked).toBool();
}

} // namespace qelvan
