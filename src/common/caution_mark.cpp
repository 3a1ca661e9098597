#include "common/caution_mark.h"

#include <QVariant>
#include <QWidget>

namespace qelvan {

namespace {
const char* const marked = "qelvanCautions";
const char* const plainSheet = "qelvanCautionPlainStyleSheet";
const char* const plainTip = "qelvanCautionPlainToolTip";
} // namespace

void markCautions(QWidget* field, const QStringList& cautions) {
    if (!isMarkedCautions(field)) {
        field->setProperty(plainSheet, field->styleSheet());
        field->setProperty(plainTip, field->toolTip());
        field->setProperty(marked, true);
    }
    // A sheet of plain declarations takes one more; one of rules, a rule for the marked
    // widget, so that the frame stays on the field and not on the parts inside it.
    const QString plain = field->property(plainSheet).toString();
    const QString frame = QStringLiteral("border: 2px solid rgb(255, 176, 0);");
    field->setStyleSheet(
        plain.isEmpty() || plain.contains(QLatin1Char('{'))
            ? plain + QStringLiteral(" *[qelvanCautions=\"true\"] { %1 }").arg(frame)
            : plain + QLatin1Char(' ') + frame);
    field->setToolTip(QStringLiteral("注意：") + cautions.join(QStringLiteral("\n注意：")));
}

void clearCautions(QWidget* field) {
    if (!isMarkedCautions(field)) return;
    field->setStyleSheet(field->property(plainSheet).toString());
    field->setToolTip(field->property(plainTip).toString());
    field->setProperty(marked, false);
}

bool isMarkedCautions(const QWidget* field) {
    return field->property(marked).toBool();
}

} // namespace qelvan
