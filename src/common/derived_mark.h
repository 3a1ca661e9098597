#pragma once
// The mark on an input field that holds a value 计算 derived and wrote back (a coefficient
// derived when none was typed): italic text and a tooltip saying what it was derived from.
// Typing in the field makes the value the engineer's own and takes the mark away; a change
// of what it was derived from clears the field, so that the next 计算 derives it afresh.
#include <QString>

class QLineEdit;

namespace qelvan {

void markDerived(QLineEdit* field, const QString& note);
void clearDerivedMark(QLineEdit* field);
bool isMarkedDerived(const QLineEdit* field);

} // namespace qelvan
