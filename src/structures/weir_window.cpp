#include "structures/weir_window.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/field.h"
#include "common/window_names.h"
#include "structures/core/weir.h"
#include "structures/formula_pictures.h"
#include "ui_weir_window.h"

#include <QLabel>
#include <QStatusBar>

namespace qelvan {

namespace {

// How each formula uses the six rows: its captions (nullptr leaves a caption as it is),
// whether rows 5 and 6 are shown, the result-line label of each row read (nullptr: the
// row is not read), and the one row read in single precision (-1: none).
struct FormulaRows {
    const char* captions[6];
    bool row5, row6;
    const char* results[6];
    int singleRow;
};

const FormulaRows rows[weir::formulaCount] = {
    {{"流量系数m", "堰闸孔数n", "单孔净宽b或b'", "堰闸上游全水头Ho", nullptr, nullptr},
     false,
     false,
     {"m=", "n=", "b=", "Ho=", nullptr, nullptr},
     -1},
    {{"流量系数m", "堰闸孔数n", "单孔净宽b或b'", "堰闸上游全水头Ho", "淹没系数δs", "侧收缩系数ε1"},
     true,
     true,
     {"m=", "n=", "b=", "Ho=", "δs=", "ε1="},
     5},
    {{"含侧收缩影响的流量系数m'", "堰闸孔数n", "单孔净宽b或b'", "堰闸上游全水头Ho", "淹没系数δs",
      nullptr},
     true,
     false,
     {"m'=", "n=", "b=", "Ho=", "δs=", nullptr},
     -1},
    {{"流量系数φo", "过水断面面积ω", "堰闸上游全水头Ho", "涵洞纵坡I", "涵洞长度L", "下游水深ho"},
     true,
     true,
     {"φo=", "ω=", "Ho=", "I=", "L=", "ho="},
     5},
    {{"单孔净宽b或b'", "闸孔开度e", "堰闸上游全水头Ho", "闸前水深H", nullptr, nullptr},
     false,
     false,
     {"b=", "e=", "Ho=", "H=", nullptr, nullptr},
     3},
};

} // namespace

WeirWindow::WeirWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::AsLaidOut) {
    setBackground(192, 255, 192);

    captions_ = {form_->Label2, form_->Label4, form_->Label5,
                 form_->Label6, form_->Label7, form_->Label8};
    fields_ = {form_->Text1, form_->Text3, form_->Text4, form_->Text5, form_->Text6, form_->Text7};
    pictures_ = {form_->Image1, form_->Image2, form_->Image3, form_->Image4, form_->Image5};
    for (int i = 0; i < form_->Combo1->count(); ++i)
        formulaNames_ << form_->Combo1->itemText(i);
    for (int i = 0; i < weir::formulaCount; ++i)
        pictures_[i]->setText(weirFormulaPicture(i));
    form_->Combo1->setEditText(formulaNames_[0]);

    for (const char* panel :
         {"Qelvan 水力计算程序组", "堰流、涵闸、隧洞水位流量关系", "意见与建议请告软件制作人员"}) {
        auto* label = new QLabel(QString::fromUtf8(panel), form_->StatusBar1);
        form_->StatusBar1->addWidget(label, 1);
    }

    connect(form_->Combo1, &QComboBox::activated, this, &WeirWindow::chooseFormula);
    connect(form_->Command1, &QPushButton::clicked, this, &WeirWindow::calculate);
    for (QLineEdit* field : fields_) // Enter in a field computes
        connect(field, &QLineEdit::returnPressed, this, &WeirWindow::calculate);
    connect(form_->Command3, &QPushButton::clicked, this, [this] { backTo(names::mainMenu); });
    connect(form_->Command4, &QPushButton::clicked, this, &WeirWindow::quit);
}

int WeirWindow::currentFormula() const {
    return int(formulaNames_.indexOf(form_->Combo1->currentText()));
}

void WeirWindow::chooseFormula() {
    const int f = currentFormula();
    if (f < 0) return;
    for (int i = 0; i < weir::formulaCount; ++i)
        pictures_[i]->setVisible(i == f);
    const FormulaRows& r = rows[f];
    for (int i = 0; i < 6; ++i)
        if (r.captions[i]) captions_[i]->setText(QString::fromUtf8(r.captions[i]));
    for (int i : {4, 5}) {
        const bool shown = i == 4 ? r.row5 : r.row6;
        captions_[i]->setVisible(shown);
        fields_[i]->setVisible(shown);
    }
}

void WeirWindow::calculate() {
    const int f = currentFormula();
    compute([&] {
        // A typed formula name that matches no item computes nothing: the result box would
        // go on showing the previous formula's discharge as if it answered this 计算.
        if (f < 0) throw CalcFailure("no such formula");
        const FormulaRows& r = rows[f];
        weir::Inputs in{};
        QStringList lines;
        for (int i = 0; i < 6; ++i) {
            if (!r.results[i]) continue;
            const double value = readWhole(fields_[i]);
            QString shown = fields_[i]->text();
            if (i == r.singleRow) {
                const float single = toSingle(value);
                in[i] = single;
                shown = qs(formatSingle(single));
            } else {
                in[i] = value;
            }
            lines << QString::fromUtf8(r.results[i]) + shown;
        }
        const weir::Discharge d = weir::compute(weir::Formula(f), in);
        if (weir::Formula(f) == weir::Formula::SluiceGate)
            lines << QStringLiteral("u=") + qs(formatFixed(d.mu, 3));
        lines << QStringLiteral("Q=") + qs(formatSingle(d.q));
        form_->Text2->setPlainText(lines.join(QStringLiteral("\r\n")));
    });
}

} // namespace qelvan
