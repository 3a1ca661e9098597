#pragma once
// Texts between the windows and the Qt-free core: a field's text as the core reads it, and a
// core text as a window shows it.
#include <QString>
#include <string>

class QLineEdit;

namespace qelvan {

// A field's text as it stands (UTF-8), as the reading rules and reports take it.
std::string fieldText(const QLineEdit* field);

// A text of the core (UTF-8) as a QString.
QString qs(const std::string& utf8);

} // namespace qelvan
