#pragma once
// The mark on an input field whose text the leading-number rule read only in part ("1,000"
// read as 1, "10abc" as 10): an amber frame and a tooltip saying what was read. The value
// read stays what the rule gives; the mark only tells the engineer. Editing the text clears
// it.
#include <QString>

class QLineEdit;

namespace qelvan {

void markPartialRead(QLineEdit* field, const QString& valueRead);
bool isMarkedPartialRead(const QLineEdit* field);

} // namespace qelvan
