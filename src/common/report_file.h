#pragma once
// A window's 输出结果 action: asks for a file in the save dialog, then appends the report
// composed from the window's working values. Cancelling writes nothing; a file that
// cannot be written, or a name that cannot stand for its file's bytes, is reported and the
// file left as it was.
#include "common/core/report.h"

#include <QString>
#include <functional>

class QWidget;

namespace qelvan {

class Interaction;

class ReportFile {
  public:
    // `filter` as the dialog shows it, e.g. "文本文档(*.txt)|*.txt|所有文件(*.*)|*.*".
    ReportFile(Interaction& ui, QWidget* owner, QString filter, report::Discipline discipline);

    // Runs the action. `compose` is called only after a file was chosen.
    void write(const std::function<report::Report()>& compose);

  private:
    Interaction& ui_;
    QWidget* owner_;
    QString filter_;
    report::Discipline discipline_;
    QString lastPath_; // offered again by the next dialog of this window
};

} // namespace qelvan
