/*
 * A form whose eleven boxes, Text1 to Text11, feed the keys Q through Qt of split::calculator's
 * discharges method, which runs from Command1. Command3 returns to the main menu, Command2 quits,
 * and closing the window ends the program.
 */
#include "flow/discharge_split_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "flow/core/discharge_split.h"
#include "ui_discharge_split_window.h"

namespace qelvan {

// Each pair binds one key of the method to its box. The keys are listed in the same order as the
// boxes, Text1 to Text11.
DischargeSplitWindow::DischargeSplitWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram) {
    (new Bindings(*this, split::calculator))
        ->add(split::discharges, {form_->Command1,
                                  {{"Q", form_->Text1},
                                   {"Wc", form_->Text2},
                                   {"Wt", form_->Text3},
                                   {"Xc", form_->Text4},
                                   {"Xt", form_->Text5},
                                   {"Hc", form_->Text6},
                                   {"Ht", form_->Text7},
                                   {"nc", form_->Text8},
                                   {"nt", form_->Text9},
                                   {"Qc", form_->Text10},
                                   {"Qt", form_->Text11}},
                                  form_->Command4});
    // This returns to the window registered as names::mainMenu.
    backOn(form_->Command3, names::mainMenu);
    quitOn(form_->Command2);
}

} // namespace qelvan
