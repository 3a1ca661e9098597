#include "scour/scour_chooser_window.h"

#include "app/catalogue.h"
#include "common/window_names.h"
#include "common/windows.h"
#include "ui_scour_chooser_window.h"

namespace qelvan {

ScourChooserWindow::ScourChooserWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram) {
    setBackground(192, 255, 192);

    connectMenuButtons(*this, names::scourChooser, [this](const char* to) { backTo(to); });
    connect(form_->Command2, &QPushButton::clicked, this,
            [this] { backTo(names::mainMenu); }); // 返回
    connect(form_->Command3, &QPushButton::clicked, this, &ScourChooserWindow::quit);
}

} // namespace qelvan
