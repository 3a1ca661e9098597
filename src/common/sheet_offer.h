#pragma once
// 计算书… and Ctrl+P of the calculator windows: the sheet of a group's last 计算, saved as
// Word, PDF or HTML by the name's ending, or shown in a print preview; refused with the
// reason when the group has no computation that stands (it failed, or its fields changed).
#include "common/core/sheet.h"
#include "common/core/sheet_build.h"

#include <QString>
#include <optional>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace qelvan {

class Bindings;
class Window;
class Windows;

// The save dialog's filter of the sheets.
inline const char* const sheetFilter =
    "Word 文档(*.docx)|*.docx|PDF 文档(*.pdf)|*.pdf|网页(*.html)|*.html";

enum class SheetFormat { Word, Pdf, Html };

// The format the name's ending asks for, in any case: .docx, .pdf, .html or .htm.
std::optional<SheetFormat> sheetFormat(const QString& path);

// The header every sheet starts with: the project's data as it stands, and the program.
sheet::Header sheetHeader(Windows& windows);

// Asks for a file name (offering `last`) and writes the sheet in the format of its ending;
// says so when the ending names none or the file cannot be written. Returns the name
// chosen, if any.
std::optional<QString> saveSheet(Window& owner, const sheet::Document& d, const QString& last);

// The print preview of the sheet; script mode prints a line instead of showing it.
void previewSheet(Window& owner, const sheet::Document& d);

// Adds 计算书… beside `anchor` (its report button, or its 计算 where it has none), named
// after it with "Sheet", that writes the sheet of its group's last 计算. It stands in the
// first free place of the anchor's size (below it lower where the room ends): under
// `under` when given, else below the anchor, right of it, left, above.
QPushButton* offerSheet(Window& window, Bindings& bindings, QAbstractButton* anchor,
                        QWidget* under = nullptr);

// Ctrl+P: the print preview of the window's group computed last.
void offerPrintPreview(Window& window, Bindings& bindings);

} // namespace qelvan
