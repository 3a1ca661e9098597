#pragma once
// A note that a window shows for a few seconds at its bottom edge, such as "已写入 PATH"
// after a report was written: told without a box to answer.
#include <QString>

class QWidget;

namespace qelvan {

inline constexpr int passingNoteMilliseconds = 4000;

// Shows `text` over the bottom of `window`, replacing a note still shown there.
void showPassingNote(QWidget* window, const QString& text);

} // namespace qelvan
