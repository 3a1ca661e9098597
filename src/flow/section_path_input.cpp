/*
 * Builds the 计算 input for the section file, whose value is the path box's text read at each call.
 */
#include "flow/section_path_input.h"

#include "flow/core/natural_section.h"

#include <QPlainTextEdit>

namespace qelvan {

Input sectionPathInput(const QPlainTextEdit* box) {
    return Input{natural::sectionFile,
                 [box] { return report::Value(box->toPlainText().toStdString()); }, false};
}

} // namespace qelvan
