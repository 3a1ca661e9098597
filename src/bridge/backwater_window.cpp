/*
 * Sets up the backwater window. It fills the two picture labels with rich-text formulas and puts a
 * unit legend beside each result box, built from the lines each method declares. One Bindings
 * object over backwater::calculator then ties each tab's fields to one of the two backwater
 * methods. Each binding pairs a compute button, the named inputs and result box, a second button
 * and a hint line. The remaining buttons go back to the main menu or end the program.
 */
#include "bridge/backwater_window.h"

#include "bridge/backwater_pictures.h"
#include "bridge/core/backwater.h"
#include "common/bindings.h"
#include "common/core/unit_text.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "ui_backwater_window.h"

namespace qelvan {

BackwaterWindow::BackwaterWindow(Windows& windows) : FormWindow(windows, Closing::EndsProgram) {
    form_->Picture1->setText(codeFormulaPicture());
    form_->Image1->setText(headFormulaPicture());
    // The result boxes' lines carry no units: a legend beside each box gives them, as the
    // calculations declare them.
    form_->Unit_Text1->setText(
        qs(unitLegend(backwater::resultLineUnits(backwater::transportCode))));
    form_->Unit_Text4->setText(qs(unitLegend(backwater::resultLineUnits(backwater::velocityHead))));

    // A single Bindings serves both tabs. The names in each list must match the method's input and
    // result names; 土质选项 takes the three radio buttons together as one choice.
    auto* bindings = new Bindings(*this, backwater::calculator);
    bindings->add(backwater::transportCode,
                  {form_->Command1,
                   {{"Q", form_->Text2},
                    {"A0", form_->Text3},
                    {"Aq", form_->Text5},
                    {"θ", form_->Text6},
                    {"i", form_->Text9},
                    {"土质选项", {form_->Option1, form_->Option2, form_->Option3}},
                    {"结果", form_->Text1}},
                   form_->Command6,
                   new HintLine(form_->Label3, HintLine::On::MouseMoveAndFocus, this)});
    // Velocity-head tab: its hint line reacts only to mouse movement, while the first tab's also
    // follows focus.
    bindings->add(backwater::velocityHead,
                  {form_->Command8,
                   {{"Q", form_->Text7},
                    {"hs", form_->Text8},
                    {"B", form_->Text10},
                    {"Σb", form_->Text11},
                    {"ε", form_->Text13},
                    {"i", form_->Text12},
                    {"结果", form_->Text4}},
                   form_->Command7,
                   new HintLine(form_->Label4, HintLine::On::MouseMove, this)});

    // Each tab has its own back and end buttons, and both pairs are wired the same way.
    for (QPushButton* back : {form_->Command4, form_->Command2})
        backOn(back, names::mainMenu);
    for (QPushButton* end : {form_->Command5, form_->Command3})
        quitOn(end);
}

} // namespace qelvan
