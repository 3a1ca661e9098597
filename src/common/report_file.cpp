/*
 * Runs the report action in order: save dialog, name check, composing the report, appending it,
 * then a passing note or an error box. The last chosen path is kept and offered to the next
 * dialog.
 */
#include "common/report_file.h"

#include "common/file_name.h"
#include "common/interaction.h"
#include "common/passing_note.h"

#include <QWidget>

namespace qelvan {

ReportFile::ReportFile(Interaction& ui, QWidget* owner, QString filter,
                       report::Discipline discipline)
    : ui_(ui), owner_(owner), filter_(std::move(filter)), discipline_(discipline) {}

void ReportFile::write(const std::function<report::Report()>& compose) {
    const std::optional<QString> path = ui_.saveFileName(owner_, filter_, lastPath_);
    if (!path) return;
    // Remembered even if the name check below fails, so the next dialog offers the path just
    // chosen.
    lastPath_ = *path;
    const std::optional<QByteArray> name = usableFileName(ui_, owner_, *path, FileUse::Write);
    if (!name) return;
    const report::Report r = compose();
    // compose runs only here, after both the dialog and the name check succeeded.
    if (!report::append(name->toStdString(), r, discipline_))
        return ui_.message(owner_, QStringLiteral("错误"), QStringLiteral("无法写入文件：") + *path,
                           MessageIcon::Critical);
    // With no owner widget, no passing note is shown.
    if (owner_) showPassingNote(owner_->window(), QStringLiteral("已写入 ") + *path);
}

} // namespace qelvan
