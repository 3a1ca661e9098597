#include "bridge/backwater_window.h"

#include "bridge/backwater_pictures.h"
#include "bridge/core/backwater.h"
#include "common/core/number_format.h"
#include "common/hint_line.h"
#include "common/window_names.h"
#include "ui_backwater_window.h"

namespace qelvan {

namespace {

const char* const backwaterReportFilter =
    "数据文档(*.csv)|*.csv|文本文档(*.txt)|*.txt|所有文件(*.*)|*.*";

} // namespace

BackwaterWindow::BackwaterWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram),
      calculator_(*this, backwater::workingValues(),
                  {QString::fromUtf8(backwaterReportFilter), report::Discipline::AlwaysAppend,
                   report::threeLineSeparator()}) {

    form_->Picture1->setText(codeFormulaPicture());
    form_->Image1->setText(headFormulaPicture());

    HintLine::install(form_->Label3, HintLine::On::MouseMoveAndFocus, this,
                      {
                          {form_->Text2, "注释:洪水流量"},
                          {form_->Text3, "注释:桥址处天然断面，洪水过流面积"},
                          {form_->Text5, "注释:建桥后，桥下洪水过流面积"},
                          {form_->Text6, "注释:河流与桥梁的法向交角，单位“°”"},
                          {form_->Text9, "注释:河道纵坡，用小数表示"},
                      });

    HintLine::install(form_->Label4, HintLine::On::MouseMove, this,
                      {
                          {form_->Text7, "注释:洪水流量"},
                          {form_->Text8, "注释:桥墩下游正常水深"},
                          {form_->Text10, "注释:无桥墩时的水面宽度"},
                          {form_->Text11, "注释:天然水面宽减去阻水桥墩厚"},
                          {form_->Text13, "注释:过水断面收缩系数，一般取0.85～0.95"},
                          {form_->Text12, "注释:河道纵坡，用小数表示"},
                      });

    const WorkingValues& values = calculator_.values();
    const auto kept = [&](const char* name) { return calculator_.kept(name); };
    const auto fixed = [&](const char* name, int decimals) {
        return keptFixed(values, name, decimals);
    };
    // The flow is printed as its ordinary text, without the blanks of a number item.
    const report::Source flowText = [&values] {
        const auto q = numberOf(values["Q"]);
        return q ? report::Value(formatDouble(*q)) : report::Value();
    };
    const auto leading = [](const char* name, QLineEdit* field) {
        return inputKept(name, field, Reading::Leading);
    };

    calculator_.add({
        form_->Command1,
        {leading("Q", form_->Text2), leading("A0", form_->Text3), leading("Aq", form_->Text5),
         leading("θ", form_->Text6), leading("i", form_->Text9),
         inputChoice("土质选项", {form_->Option1, form_->Option2, form_->Option3})},
        backwater::codeMethod,
        {{"结果", form_->Text1}},
        form_->Command6,
        {{"交通规范公式法,", "……"},
         {{"输入数据:",
           {{{"流量（m3/s）", flowText},
             {"天然过流面积（m2）", kept("A0")},
             {"桥下过流面积（m2）", kept("Aq")},
             {"河流与桥梁法向交角（°）", kept("θ")},
             {"河道纵坡", kept("i")},
             {"土质", kept("土质")}}}},
          {"过程参数:",
           {{{"断面平均流速（m/s）", fixed("V0", 2)},
             {"冲刷系数P", fixed("P", 2)},
             {"桥下平均流速（m/s）", fixed("VM", 2)},
             {"系数η", fixed("η", 2)}}}},
          {"计算成果:", {{{"壅水高度（m）", kept("Z")}, {"壅水长度（m）", fixed("L", 0)}}}}},
         report::Separation::Commas},
    });

    calculator_.add({
        form_->Command8,
        {leading("Q", form_->Text7), leading("hs", form_->Text8), leading("B", form_->Text10),
         leading("Σb", form_->Text11), leading("ε", form_->Text13), leading("i", form_->Text12)},
        backwater::headMethod,
        {{"结果", form_->Text4}},
        form_->Command7,
        {{"流速水头差法,", "……"},
         {{"输入数据:",
           {{{"流量（m3/s）", flowText},
             {"正常水深（m）", kept("hs")},
             {"天然水面宽（m）", kept("B")},
             {"过水桥孔净宽（m）", kept("Σb")},
             {"河道纵坡", kept("i")}}}},
          {"参数选取:",
           {{{"断面平均流速（m/s）", fixed("V1", 2)},
             {"有效过水断面平均流速", fixed("Vs′", 2)},
             {"动能修正系数α", [] { return report::Value("1.1"); }},
             {"收缩系数ε", fixed("ε", 2)}}}},
          {"计算成果:", {{{"壅水高度（m）", fixed("Δhn", 3)}, {"壅水长度（m）", kept("L")}}}}},
         report::Separation::Commas},
    });

    for (QPushButton* back : {form_->Command4, form_->Command2})
        connect(back, &QPushButton::clicked, this, [this] { backTo(names::mainMenu); });
    for (QPushButton* end : {form_->Command5, form_->Command3})
        connect(end, &QPushButton::clicked, this, &BackwaterWindow::quit);
}

} // namespace qelvan
