#pragma once
// Reading input fields by the two rules of the calculator windows.
#include <QString>
#include <string>

class QLineEdit;

namespace qelvan {

// Leading-number rule: junk or empty reads 0.
double readLeading(const QLineEdit* field);
// Whole-text rule: empty or junk is a CalcFailure.
double readWhole(const QLineEdit* field);
// The same rules on a text.
double readLeading(const QString& text);
double readWhole(const QString& text);

// A field's text as it stands (UTF-8), as reports print fields.
std::string fieldText(const QLineEdit* field);

// A number text for a window or a report, from the core's formatting (UTF-8 → QString).
QString qs(const std::string& utf8);

} // namespace qelvan
