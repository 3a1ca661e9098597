#pragma once
// A computation running beside its window: the fraction it has done and the request to stop,
// shared between its thread and the window's progress dialog.
#include "common/core/progress.h"

#include <QString>
#include <atomic>

class QProgressDialog;
class QWidget;

namespace qelvan {

struct AsideProgress : Progress {
    bool carryOn(double f) override {
        fraction = f;
        return !stop;
    }
    std::atomic<bool> stop = false;
    std::atomic<double> fraction = 0;
};

// The window-modal dialog that shows `progress` ten times a second; 取消 asks it to stop.
// The caller deletes the dialog when the computation ends.
QProgressDialog* showAsideProgress(QWidget* parent, const QString& text, const QString& title,
                                   AsideProgress& progress);

} // namespace qelvan
