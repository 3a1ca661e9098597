#include "scour/scour_chooser_window.h"

#include "common/core/window_names.h"
#include "common/windows.h"
#include "ui_scour_chooser_window.h"

namespace qelvan {

ScourChooserWindow::ScourChooserWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::LightGreen) {

    const std::pair<QPushButton*, const char*> scourWindows[] = {
        {form_->Command1, names::railwayScour},
        {form_->Command4, names::highwayScour},
        {form_->Command5, names::leveeScour},
        {form_->Command2, names::mainMenu}, // 返回
    };
    for (const auto& [button, target] : scourWindows)
        connect(button, &QPushButton::clicked, this, [this, target] { backTo(target); });
    connect(form_->Command3, &QPushButton::clicked, this, &ScourChooserWindow::quit);
}

} // namespace qelvan
