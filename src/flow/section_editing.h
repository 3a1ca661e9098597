#pragma once
// What the natural-section windows share about their section file besides 打开数据: 编辑断面,
// which opens the section editor beside the window with the file its path box names, and a
// section file dropped onto the window, which is chosen as 打开数据 chooses one.
#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QString;

namespace qelvan {

class Window;
class Windows;

// The button opens the section editor (dmbj) beside `window`, editing the file `pathBox`
// names, or a new section when it names none; each file the editor saves is put into
// `pathBox`, so that the next 计算 reads it.
void offerSectionEditing(Window& window, Windows& windows, QAbstractButton* button,
                         QPlainTextEdit* pathBox);

// One file dragged from a file manager onto the window, anywhere on it, is taken into
// `pathBox`; a name that cannot stand for its file's bytes is refused as 打开数据 refuses it.
// Several files, a folder or anything that is no local file are not taken.
void acceptSectionDrops(Window& window, QPlainTextEdit* pathBox);

// The same for any window: one local file dropped anywhere on it is handed to `take`.
void acceptFileDrops(Window& window, std::function<void(const QString& path)> take);

} // namespace qelvan
