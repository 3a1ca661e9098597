#include "flow/floodplain_section_window.h"

#include "common/bindings.h"
#include "common/core/number_format.h"
#include "common/core/window_names.h"
#include "common/field.h"
#include "common/file_name.h"
#include "common/interaction.h"
#include "flow/core/floodplain_calculation.h"
#include "flow/section_editing.h"
#include "flow/section_figure.h"
#include "ui_floodplain_section_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>

namespace qelvan {

namespace {

const char* const sectionFileFilter =
    "文本文件(.txt)|*.txt|数据文件(.dat)|*.dat|数据文件(.prn)|*.prn";
// The survey file's format, as the window describes it beside the plot.
const char* const fileFormat = "数据文件格式为：\r\n"
                               "第一行断面点数       n\r\n"
                               "以下为断面横纵坐标依次排列           X1，Y1\r\n"
                               "    X2，Y2\r\n"
                               "    X3，Y3\r\n"
                               "    ……\r\n"
                               "分滩槽\r\n"
                               "    Xt,Xc\r\n"
                               " \r\n"
                               "本程序默认数据最低点为渠底。\r\n"
                               "不适用于有越堤洪水情况。\r\n"
                               "不适用于多主槽过水情况。";

// The field of the chosen mode, and the other one, in the platform's colours. Text on the
// dark field is drawn light, so that its value stays readable.
void markField(QLineEdit* field, bool chosen) {
    const QPalette app = QApplication::palette();
    QPalette p = field->palette();
    if (chosen) {
        p.setColor(QPalette::Base, app.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, app.color(QPalette::ToolTipText));
    } else {
        p.setColor(QPalette::Base, app.color(QPalette::Shadow));
        p.setColor(QPalette::Text, app.color(QPalette::BrightText));
    }
    field->setPalette(p);
}

} // namespace

FloodplainSectionWindow::FloodplainSectionWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred, Ground::LightGreen) {
    prepareResultBox(form_->Text2);
    form_->Label4->setText(QString::fromUtf8(fileFormat));
    // The window opens in the given-depth mode, its field tinted, the other left plain; the
    // first focus goes to 打开数据, not to a field whose focus would choose a mode.
    markField(form_->Text4, true);
    form_->ModeLabel->setText(QStringLiteral("已知水深求流量"));
    form_->Command4->setFocus();
    form_->Text8->installEventFilter(this);
    form_->Text4->installEventFilter(this);
    // Typing into a field chooses its mode too.
    connect(form_->Text8, &QLineEdit::textEdited, this, [this] { chooseMode(true); });
    connect(form_->Text4, &QLineEdit::textEdited, this, [this] { chooseMode(false); });

    namespace fp = floodplain;
    const auto mode = [this](const char* given, QLineEdit* field) {
        return Binding{
            form_->Command5,
            {{fp::input::surveyFile, form_->Text1},
             {fp::input::slope, form_->Text10},
             {fp::input::channelRoughness, form_->Text9},
             {fp::input::floodplainRoughness, form_->Text3},
             {given, field},
             {fp::resultBox, form_->Text2}},
            form_->Command7,
            nullptr,
            [this](const std::any& picture) { plot(std::any_cast<const fp::Picture&>(picture)); },
            [this](bool stale) { form_->Picture1->setStale(stale); }};
    };
    // 计算 and 输出结果 act in the mode chosen when they are pressed.
    (new Bindings(*this, fp::calculator))
        ->addChoice(
            {{&fp::dischargeAtDepth, mode(fp::input::depth, form_->Text4)},
             {&fp::depthOfDischarge, mode(fp::input::discharge, form_->Text8)}},
            [this] { return byDischarge_ ? &fp::depthOfDischarge : &fp::dischargeAtDepth; },
            [this](const Method& m) { chooseMode(&m == &fp::depthOfDischarge); });

    offerFigureSave(*this, form_->SavePicture, form_->Picture1);
    connect(form_->Command4, &QPushButton::clicked, this, &FloodplainSectionWindow::openData);
    offerSectionEditing(*this, windows, form_->EditSection, form_->Text1);
    acceptSectionDrops(*this, form_->Text1);
    backOn(form_->Command2, names::mainMenu);
    quitOn(form_->Command1);
}

bool FloodplainSectionWindow::eventFilter(QObject* watched, QEvent* e) {
    // A click into a field chooses its mode, also into the field the Tab key left the focus
    // in; passing through it by Tab does not.
    bool chosen = e->type() == QEvent::MouseButtonPress;
    if (e->type() == QEvent::FocusIn) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        chosen = why != Qt::TabFocusReason && why != Qt::BacktabFocusReason;
    }
    if (chosen && watched == form_->Text8) chooseMode(true);
    if (chosen && watched == form_->Text4) chooseMode(false);
    return Window::eventFilter(watched, e);
}

void FloodplainSectionWindow::chooseMode(bool byDischarge) {
    byDischarge_ = byDischarge;
    markField(form_->Text8, byDischarge);
    markField(form_->Text4, !byDischarge);
    form_->ModeLabel->setText(byDischarge ? QStringLiteral("已知流量求水深")
                                          : QStringLiteral("已知水深求流量"));
}

void FloodplainSectionWindow::openData() {
    const std::optional<QString> path =
        ui().openFileName(this, QString::fromUtf8(sectionFileFilter), QString());
    // A name that cannot stand for its file's bytes would be read as another file's.
    if (path && usableFileName(ui(), this, *path, FileUse::Open)) form_->Text1->setPlainText(*path);
}

void FloodplainSectionWindow::plot(const floodplain::Picture& p) {
    SectionPlot* picture = form_->Picture1;
    picture->draw(p.x, p.y, p.level);
    const auto [low, high] = std::minmax_element(p.x.begin(), p.x.end());
    const double xmin = *low, xmax = *high;
    const double xt = p.x[p.kt - 1], xc = p.x[p.kc - 1];
    const double marks = p.y[p.kt - 1] + 3.0; // the widths 3 m above the left bank point
    picture->addText(xmin + (xmax - xmin) / 2, p.level, qs("水位△" + formatSingle(p.level)));
    picture->addText(xt - (xt - xmin) / 2, marks, qs("滩地宽" + formatSingle(p.bt)));
    picture->addText(xt + (xc - xt) / 2, marks, qs("主槽宽" + formatSingle(p.bc)));
    picture->addLine(xmin, marks, xt, marks, QColor(0, 0, 255));
    picture->addLine(xc, marks, xmax, marks, QColor(0, 0, 255));
    picture->addLine(xt, marks, xc, marks, QColor(175, 25, 50));
    // The figure draws the division afresh from the bank points and widths.
    picture->divide({xt, xc, p.y[p.kt - 1], p.y[p.kc - 1], p.bt, p.bc});
}

} // namespace qelvan
