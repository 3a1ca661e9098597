#pragma once
// The mark on the results of a 计算 that ran to its end with something the engineer must
// know (the water above an end point of the survey, a scour depth below zero): an amber
// frame, as on a field read only in part, and a tooltip with the cautions. The next 计算
// takes it away or sets it afresh; the report bytes never carry it.
#include <QStringList>

class QWidget;

namespace qelvan {

void markCautions(QWidget* field, const QStringList& cautions);
void clearCautions(QWidget* field);
bool isMarkedCautions(const QWidget* field);

} // namespace qelvan
