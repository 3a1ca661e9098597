#include "common/field.h"

#include "common/core/number_read.h"

#include <QLineEdit>

namespace qelvan {

double readLeading(const QString& text) {
    return readLeading(text.toStdString());
}
double readWhole(const QString& text) {
    return readWhole(text.toStdString());
}
double readLeading(const QLineEdit* field) {
    return readLeading(field->text());
}
double readWhole(const QLineEdit* field) {
    return readWhole(field->text());
}

std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace qelvan
