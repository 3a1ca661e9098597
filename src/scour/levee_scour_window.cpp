/*
 * Builds the levee-scour window on its designed form, with three groups of inputs and results.
 * Each group is added to the same Bindings with its compute button, its boxes keyed by declared
 * name, its report button and the shared hint line. Both oblique groups read α, m and d from the
 * same boxes, Text11 to Text13, so one entry serves both. Command9 opens the allowable-velocity
 * window, Command3 returns to the scour chooser and Command2 quits.
 */
#include "scour/levee_scour_window.h"

#include "common/bindings.h"
#include "common/core/window_names.h"
#include "common/hint_line.h"
#include "common/windows.h"
#include "scour/core/levee_scour.h"
#include "ui_levee_scour_window.h"

namespace qelvan {

LeveeScourWindow::LeveeScourWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::LightGreen) {
    // The hint line is the form's Label121 and is driven by mouse movement; all three groups pass
    // this same object.
    auto* hints = new HintLine(form_->Label121, HintLine::On::MouseMove, this);
    // Every group is added to this one Bindings over levee::calculator, so each group computes
    // with the same calculator.
    auto* bindings = new Bindings(*this, levee::calculator);
    bindings->add(levee::parallelFlow, {form_->Command4,
                                        {{"Hp", form_->Text1},
                                         {"Vcp", form_->Text2},
                                         {"V允", form_->Text3},
                                         {"n", form_->Text4},
                                         {"H", form_->Text19}},
                                        form_->Command1,
                                        hints});
    // Q, B, H1, H, Vj and η come from boxes of this group only, while α, m and d are shared with
    // the group below.
    bindings->add(levee::obliqueFloodplainBed, {form_->Command5,
                                                {{"α", form_->Text11},
                                                 {"m", form_->Text12},
                                                 {"d", form_->Text13},
                                                 {"Q", form_->Text5},
                                                 {"B", form_->Text6},
                                                 {"H1", form_->Text7},
                                                 {"H", form_->Text16},
                                                 {"Vj", form_->Text8},
                                                 {"η", form_->Text9}},
                                                form_->Command6,
                                                hints});
    // Q and H here are Text17 and Text22, not the boxes of the same names above, so the two
    // oblique cases keep separate values.
    bindings->add(levee::obliqueWithoutFloodplain, {form_->Command8,
                                                    {{"α", form_->Text11},
                                                     {"m", form_->Text12},
                                                     {"d", form_->Text13},
                                                     {"Q", form_->Text17},
                                                     {"W", form_->Text18},
                                                     {"Wp", form_->Text20},
                                                     {"H", form_->Text22},
                                                     {"Vj", form_->Text21}},
                                                    form_->Command7,
                                                    hints});

    // The window is looked up by its name through windows(); the captured this stays valid because
    // the connection's context is this window.
    connect(form_->Command9, &QPushButton::clicked, this,
            [this] { this->windows().show(names::allowableVelocity); });
    backOn(form_->Command3, names::scourChooser);
    quitOn(form_->Command2);
}

} // namespace qelvan
