#pragma once
// The mark on a result that does not belong to the inputs on screen: after a 计算 that
// failed, the results it did not reach still show the computation before. Muted text and a
// tooltip say so; the next 计算 that runs to its end takes the mark away.
#include <QString>

class QWidget;

namespace qelvan {

inline const QString staleNote = QStringLiteral("上次计算出错，此值来自再前一次计算");

void markStale(QWidget* field, bool stale);
bool isMarkedStale(const QWidget* field);

} // namespace qelvan
