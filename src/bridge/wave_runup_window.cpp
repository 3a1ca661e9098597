/*
 * Builds the wave run-up window. Its text fields and check box are bound to the run-up
 * calculation's inputs and results, and the labels beside L, e and Rp take their units from the
 * calculation. The reference table, back and quit buttons are wired last.
 */
#include "bridge/wave_runup_window.h"

#include "bridge/core/wave_runup.h"
#include "common/bindings.h"
#include "common/core/unit_text.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "tables/reference_tables.h"
#include "ui_wave_runup_window.h"

#include <utility>

namespace qelvan {

WaveRunupWindow::WaveRunupWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::Grey) {
    (new Bindings(*this, wave_runup::calculator))
        ->add(wave_runup::runup, {form_->Command1,
                                  {{"β", form_->Text7},
                                   {"V", form_->Text4},
                                   {"d", form_->Text5},
                                   {"F", form_->Text6},
                                   {"m", form_->Text8},
                                   {"K△", form_->Text9},
                                   {"越浪", {form_->Check1}},
                                   {"明细", form_->Text10},
                                   {"L", form_->Text1},
                                   {"e", form_->Text2},
                                   {"Rp", form_->Text3}},
                                  form_->Command4,
                                  new HintLine(form_->Label3__3, HintLine::On::MouseMove, this)});

    // Units beside the result fields, as the calculation declares them.
    for (const auto& [name, unit] :
         {std::pair{"L", form_->Unit_Text1}, {"e", form_->Unit_Text2}, {"Rp", form_->Unit_Text3}})
        unit->setText(qs(shownUnit(wave_runup::runup.result(name)->quantity.unit)));

    // Command5 opens the slope roughness table with this window as its parent.
    connect(form_->Command5, &QPushButton::clicked, this,
            [this] { showReferenceTable(this->windows(), this, ReferenceTable::SlopeRoughness); });
    backOn(form_->Command3, names::mainMenu);
    quitOn(form_->Command2);
}

} // namespace qelvan
