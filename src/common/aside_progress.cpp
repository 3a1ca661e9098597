/*
 * Shows a window-modal progress dialog on a scale of 0 to 1000. A 100 ms timer owned by the dialog
 * copies the shared fraction into it. A cancel, seen through the canceled signal or the timer's
 * wasCanceled check, sets stop, which carryOn reports to the computing thread. The lambdas keep a
 * raw pointer to progress, so it has to outlive the dialog.
 */
#include "common/aside_progress.h"

#include <QProgressDialog>
#include <QTimer>

namespace qelvan {

QProgressDialog* showAsideProgress(QWidget* parent, const QString& text, const QString& title,
                                   AsideProgress& progress) {
    auto* dialog = new QProgressDialog(text, QStringLiteral("取消"), 0, 1000, parent);
    dialog->setObjectName(QStringLiteral("qelvanProgress"));
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    AsideProgress* p = &progress;
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [p] { p->stop = true; });
    auto* tick = new QTimer(dialog);
    QObject::connect(tick, &QTimer::timeout, dialog, [dialog, p] {
        if (dialog->wasCanceled()) p->stop = true;
        // A fraction of 0.42 shows as 420 of 1000.
        dialog->setValue(int(p->fraction.load() * 1000));
    });
    tick->start(100);
    dialog->show();
    return dialog;
}

} // namespace qelvan
