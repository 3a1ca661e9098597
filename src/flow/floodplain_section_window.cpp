#include "flow/floodplain_section_window.h"

#include "common/core/number_format.h"
#include "common/field.h"
#include "common/interaction.h"
#include "common/window_names.h"
#include "flow/core/floodplain_calculation.h"
#include "ui_floodplain_section_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <algorithm>

namespace qelvan {

namespace {

const char* const sectionFileFilter =
    "文本文件(.txt)|*.txt|数据文件(.dat)|*.dat|数据文件(.prn)|*.prn";
const char* const reportFilter = "标格文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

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

// An input read only in one of the two modes; in the other it is left empty.
Input onlyWhen(const bool& byDischarge, bool mode, Input in) {
    in.read = [&byDischarge, mode, read = std::move(in.read)] {
        return byDischarge == mode ? read() : report::Value();
    };
    return in;
}

} // namespace

FloodplainSectionWindow::FloodplainSectionWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram),
      calculator_(*this, floodplain::workingValues(),
                  {QString::fromUtf8(reportFilter), report::Discipline::AlwaysAppend,
                   report::twoLineSeparator()}),
      depthReport_(reportLayout(false)), dischargeReport_(reportLayout(true)) {
    setBackground(192, 255, 192);
    prepareResultBox(form_->Text2);
    form_->Label4->setText(QString::fromUtf8(fileFormat));
    markField(form_->Text4, true);
    // The window opens in the given-depth mode: the first focus goes to 打开数据, not to a
    // field whose focus would choose a mode.
    form_->Command4->setFocus();
    form_->Text8->installEventFilter(this);
    form_->Text4->installEventFilter(this);

    namespace in = floodplain::input;
    const Input surveyFile{in::surveyFile,
                           [this] {
                               return report::Value(
                                   QFile::encodeName(form_->Text1->toPlainText()).toStdString());
                           },
                           false};
    const Input mode{in::givenDischarge, [this] { return report::Value(byDischarge_ ? 1.0 : 0.0); },
                     false};
    calculator_.add({
        form_->Command5,
        {surveyFile, inputLocal(in::slope, form_->Text10, Reading::LeadingSingle),
         inputLocal(in::channelRoughness, form_->Text9, Reading::Leading),
         inputLocal(in::floodplainRoughness, form_->Text3, Reading::LeadingSingle), mode,
         onlyWhen(byDischarge_, true, inputLocal(in::discharge, form_->Text8, Reading::Leading)),
         onlyWhen(byDischarge_, false, inputLocal(in::depth, form_->Text4, Reading::Leading))},
        [this](Calculation& c) { plot(floodplain::sectionFlowGroup(c)); },
        {{floodplain::resultBox, form_->Text2}},
        nullptr, // 输出结果 writes the report of the mode chosen when it is pressed
        {},
    });

    connect(form_->Command4, &QPushButton::clicked, this, &FloodplainSectionWindow::openData);
    connect(form_->Command7, &QPushButton::clicked, this,
            [this] { calculator_.writeReport(byDischarge_ ? dischargeReport_ : depthReport_); });
    connect(form_->Command2, &QPushButton::clicked, this, [this] { backTo(names::mainMenu); });
    connect(form_->Command1, &QPushButton::clicked, this, &FloodplainSectionWindow::quit);
}

bool FloodplainSectionWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (watched == form_->Text8) chooseMode(true);
        if (watched == form_->Text4) chooseMode(false);
    }
    return Window::eventFilter(watched, e);
}

void FloodplainSectionWindow::chooseMode(bool byDischarge) {
    byDischarge_ = byDischarge;
    markField(form_->Text8, byDischarge);
    markField(form_->Text4, !byDischarge);
}

void FloodplainSectionWindow::openData() {
    const std::optional<QString> path =
        ui().openFileName(this, QString::fromUtf8(sectionFileFilter), QString());
    if (path) form_->Text1->setPlainText(*path);
}

report::Layout FloodplainSectionWindow::reportLayout(bool byDischarge) const {
    const auto kept = [this](const char* name) { return calculator_.kept(name); };
    return {
        {byDischarge ? "已知流量求水深 " : "已知水深求流量 "},
        {{"输入数据:",
          {{{byDischarge ? "流量（m3/s）" : "水深（m）", kept(byDischarge ? "Q" : "h")},
            {"河道纵坡", kept("i")},
            {"主槽糙率", kept("nc")},
            {"滩地糙率", kept("nt")}}}},
         {"计算成果:",
          {{{"河底高程（m）", kept("Zb")},
            {"过流面积（m3/s）", kept("A")},
            {"湿周（m）", kept("χ")},
            {"水利半径", kept("R")},
            {"谢才系数", kept("C")}},
           {{"滩地过流面积（m3/s）", kept("At")},
            {"滩地湿周（m）", kept("χt")},
            {"滩地水利半径", kept("Rt")},
            {"滩地谢才系数", kept("Ct")},
            {"滩地平均水深（m）", kept("Ht")}},
           {{"主槽过流面积（m3/s）", kept("Ac")},
            {"主槽湿周（m）", kept("χc")},
            {"主槽水利半径", kept("Rc")},
            {"主槽谢才系数", kept("Cc")},
            {"主槽平均水深（m）", kept("Hc")}},
           {{"总流量（m3/s）", kept("Q")},
            {"主槽流量（m3/s）", kept("Qc")},
            {"滩地流量（m3/s）", kept("Qt")},
            {"水位（m）", kept("水位")}}}}},
        report::Separation::Commas,
    };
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
}

} // namespace qelvan
