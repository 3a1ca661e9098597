#include "structures/weir_window.h"

#include "common/bindings.h"
#include "common/core/unit_text.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "structures/core/weir.h"
#include "structures/formula_pictures.h"
#include "ui_weir_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace qelvan {

namespace {

QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

WeirWindow::WeirWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::AsLaidOut, Ground::LightGreen) {
    captions_ = {form_->Label2, form_->Label4, form_->Label5,
                 form_->Label6, form_->Label7, form_->Label8};
    fields_ = {form_->Text1, form_->Text3, form_->Text4, form_->Text5, form_->Text6, form_->Text7};
    pictures_ = {form_->Image1, form_->Image2, form_->Image3, form_->Image4, form_->Image5};
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setText(weirFormulaPicture(int(i)));

    // One method per formula on the same buttons and rows: the k-th input in the k-th row.
    std::vector<std::pair<const Method*, Binding>> formulas;
    for (const Method& m : weir::methods()) {
        form_->Combo1->addItem(qsv(m.name));
        Binding b{form_->Command1, {{"结果", form_->Text2}}};
        for (std::size_t k = 0; k < m.inputs.size(); ++k)
            b.fields.push_back({m.inputs[k].name(), fields_[k]});
        formulas.emplace_back(&m, std::move(b));
    }
    form_->Combo1->setEditText(form_->Combo1->itemText(0));
    // A typed formula name that matches no item computes nothing: the result box would go
    // on showing the previous formula's discharge as if it answered this 计算.
    (new Bindings(*this, weir::calculator))
        ->addChoice(
            std::move(formulas), [this] { return currentFormula(); },
            [this](const Method& m) {
                form_->Combo1->setEditText(qsv(m.name));
                chooseFormula();
            });

    for (const char* panel :
         {"Qelvan 水力计算程序组", "堰流、涵闸、隧洞水位流量关系", "意见与建议请告软件制作人员"}) {
        auto* label = new QLabel(QString::fromUtf8(panel), form_->StatusBar1);
        form_->StatusBar1->addWidget(label, 1);
    }

    // The legend gives the units of the lines the box shows: those of the formula that
    // computed them, or of the chosen one while the box is empty.
    showUnits(&weir::methods().front());
    connect(form_->Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (const Method* f = currentFormula()) showUnits(f);
    });

    connect(form_->Combo1, &QComboBox::activated, this, &WeirWindow::chooseFormula);
    backOn(form_->Command3, names::mainMenu);
    quitOn(form_->Command4);
}

const Method* WeirWindow::currentFormula() const {
    return weir::calculator.method(form_->Combo1->currentText().toStdString());
}

void WeirWindow::chooseFormula() {
    const Method* f = currentFormula();
    if (!f) return;
    const auto& all = weir::methods();
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setVisible(&all[i] == f);
    const std::size_t rows = f->inputs.size();
    for (std::size_t k = 0; k < rows; ++k)
        captions_[k]->setText(qsv(f->inputs[k].quantity.caption));
    for (std::size_t k : {4, 5}) {
        captions_[k]->setVisible(k < rows);
        fields_[k]->setVisible(k < rows);
    }
    if (form_->Text2->toPlainText().isEmpty()) showUnits(f);
}

void WeirWindow::showUnits(const Method* formula) {
    form_->Unit_Text2->setText(qs(unitLegend(weir::resultLineUnits(*formula))));
}

} // namespace qelvan
