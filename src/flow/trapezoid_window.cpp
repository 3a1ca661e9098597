/*
 * Sets up the trapezoid normal-depth window: it binds the seven text boxes to the trapezoid
 * calculator's normal-depth calculation under the names Q, n, i, b, m, B and 结果, and wires the
 * back and quit buttons.
 */
#include "flow/trapezoid_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "flow/core/trapezoid.h"
#include "ui_trapezoid_window.h"

namespace qelvan {

TrapezoidWindow::TrapezoidWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::LightGreen) {
    // Text7 is prepared as the result box and is also bound below under 结果.
    prepareResultBox(form_->Text7);
    (new Bindings(*this, trapezoid::calculator))
        ->add(trapezoid::normalDepth, {form_->Command1,
                                       {{"Q", form_->Text1},
                                        {"n", form_->Text2},
                                        {"i", form_->Text3},
                                        {"b", form_->Text4},
                                        {"m", form_->Text5},
                                        {"B", form_->Text6},
                                        {"结果", form_->Text7}},
                                       form_->Command6});
    // 返回 empties the seven boxes; the working values stay for the next report.
    backOn(form_->Command2, names::mainMenu, [this] {
        // The list names every one of the seven bound boxes, including the result box Text7.
        clearFields({form_->Text1, form_->Text2, form_->Text3, form_->Text4, form_->Text5,
                     form_->Text6, form_->Text7});
    });
    // Command3 is wired to quit, alongside Command2's return to the main menu.
    quitOn(form_->Command3);
}

} // namespace qelvan
