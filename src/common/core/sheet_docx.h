#pragma once
// A sheet as a Word document (.docx): Word's own tables, headings that its table of contents
// takes, formulas as Office Math that Word, WPS and LibreOffice edit, figures as pictures.
#include "common/core/sheet.h"

#include <string>

namespace qelvan::sheet {

// The file's bytes (a zip package). Throws std::runtime_error when the package cannot be
// made.
std::string docx(const Document& d);

} // namespace qelvan::sheet
