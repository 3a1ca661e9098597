#pragma once
// The path box of the natural-section windows (a read-only multi-line box naming the section
// file) as an input of 计算: its text, read afresh at every computation.
#include "common/calculator.h"

class QPlainTextEdit;

namespace qelvan {

Input sectionPathInput(const QPlainTextEdit* box);

} // namespace qelvan
