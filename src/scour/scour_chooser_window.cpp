#include "scour/scour_chooser_window.h"

#include "common/core/window_names.h"
#include "common/windows.h"
#include "ui_scour_chooser_window.h"

namespace qelvan {

// The buttons that open the three scour windows are wired by the catalogue, whose rows
// name them.
ScourChooserWindow::ScourChooserWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::LightGreen) {
    backOn(form_->Command2, names::mainMenu);
    quitOn(form_->Command3);
}

} // namespace qelvan
