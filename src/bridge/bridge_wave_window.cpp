/*
 * Sets up the bridge wave-height window. Its three inputs and three results are bound to
 * wave_under_bridge::heights, and going back to the main menu empties all six fields.
 */
#include "bridge/bridge_wave_window.h"

#include "bridge/core/wave_under_bridge.h"
#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/hint_line.h"
#include "ui_bridge_wave_window.h"

namespace qelvan {

BridgeWaveWindow::BridgeWaveWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::Grey) {
    (new Bindings(*this, wave_under_bridge::calculator))
        ->add(wave_under_bridge::heights,
              {form_->Command1,
               {{"V", form_->Text4},
                {"d", form_->Text5},
                {"F", form_->Text6},
                {"H1%", form_->Text1},
                {"H", form_->Text3},
                {"Hb", form_->Text2}},
               form_->Command4,
               new HintLine(form_->Label121, HintLine::On::MouseMove, this)});
    // The extra callback clears the same six fields the binding uses, inputs and results alike.
    backOn(form_->Command3, names::mainMenu, [this] {
        clearFields(
            {form_->Text4, form_->Text5, form_->Text6, form_->Text3, form_->Text1, form_->Text2});
    });
    quitOn(form_->Command2);
}

} // namespace qelvan
