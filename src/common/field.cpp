/*
 * Converts between QString and UTF-8 std::string where windows meet the core.
 */
#include "common/field.h"

#include <QLineEdit>

namespace qelvan {

std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace qelvan
