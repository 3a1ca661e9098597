#include "scour/levee_scour_window.h"

#include "common/core/failure.h"
#include "common/core/number_format.h"
#include "common/core/number_read.h"
#include "common/hint_line.h"
#include "common/window_names.h"
#include "common/windows.h"
#include "scour/core/levee_scour.h"
#include "ui_levee_scour_window.h"

namespace qelvan {

LeveeScourWindow::LeveeScourWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram),
      calculator_(*this, levee::workingValues(), Calculator::textReports()) {
    setBackground(192, 255, 192);

    HintLine::install(
        form_->Label121, HintLine::On::MouseMove, this,
        {
            {form_->Text1, "注释：冲刷处的水深，以近似设计水位最大深度代替"},
            {form_->Text2, "注释：平均流速"},
            {form_->Text3, "注释：河床面上允许不冲流速"},
            {form_->Text4, "注释：与防护岸坡在平面上的形状有关，一般取值0.25"},
            {form_->Text11, "注释：水流流向与岸坡交角"},
            {form_->Text12, "注释：防护建筑物迎水面边坡系数"},
            {form_->Text13, "注释：坡脚处土壤计算粒径（cm）。取大于15%（按重量计）的筛孔直径"},
            {form_->Text5, "注释：通过滩地部分的设计流量"},
            {form_->Text6, "注释：河滩宽度，从河槽边缘至坡脚的距离"},
            {form_->Text7, "注释：河滩水深"},
            {form_->Text8, "注释：水流的局部冲刷流速"},
            {form_->Text9, "注释：水流流速分配不均匀系数"},
            {form_->Text17, "注释：设计流量"},
            {form_->Text18, "注释：原河道过水断面面积"},
            {form_->Text20, "注释：河道缩窄部分的断面面积"},
            {form_->Text21, "注释：水流的局部冲刷流速"},
        });

    const auto captured = [](const char* name, QLineEdit* field) {
        return inputKept(name, field, Reading::Captured);
    };
    const auto& kept = [this](const char* name) { return calculator_.kept(name); };
    const auto title = [](const char* text) { return std::vector<std::string>{text}; };

    // The depth after scour: the depth at the scour point plus the scour depth.
    const report::Source depthAfter = [this] {
        const auto* hp = std::get_if<std::string>(&calculator_.values()["Hp"]);
        try {
            if (!hp) return report::Value();
            const float h = std::get<float>(calculator_.values()["H"]);
            return report::Value(formatFixed(readWhole(*hp) + double(h), 2));
        } catch (const CalcFailure&) {
            return report::Value();
        }
    };

    calculator_.add({
        form_->Command4,
        {captured("Hp", form_->Text1), captured("Vcp", form_->Text2), captured("V允", form_->Text3),
         captured("n", form_->Text4)},
        levee::parallelGroup,
        {{"H", form_->Text19, 2}},
        form_->Command1,
        {title("堤防规范水流平行于岸坡产生冲刷计算"),
         {{"输入数据:",
           {{{"冲刷处水深（m）", kept("Hp")},
             {"平均流速（m/s）", kept("Vcp")},
             {"允许不冲流速（m/s）", kept("V允")},
             {"系数n", kept("n")}}}},
          {"计算成果:", {{{"冲刷后水深（m）", depthAfter}, {"冲刷深度（m）", kept("H")}}}}}},
    });

    const report::Section obliqueResults{
        "计算成果:", {{{"局部冲刷流速（m/s）", kept("Vj")}, {"冲刷深度（m）", kept("H")}}}};
    // The report always writes all seven input columns, also when appending.
    calculator_.add({
        form_->Command5,
        {captured("α", form_->Text11), captured("m", form_->Text12), captured("d", form_->Text13),
         captured("Q", form_->Text5), captured("B", form_->Text6), captured("H1", form_->Text7)},
        levee::floodplainBedGroup,
        {{"H", form_->Text16}, {"Vj", form_->Text8}, {"η", form_->Text9}},
        form_->Command6,
        {title("堤防规范水流斜冲岸坡产生冲刷计算，滩地河床"),
         {{"输入数据:",
           {{{"水流与岸坡交角（°）", kept("α")},
             {"岸坡边坡系数m", kept("m")},
             {"土壤粒径d（cm）", kept("d")},
             {"滩地设计流量（m3/s）", kept("Q")},
             {"河滩宽度B（m）", kept("B")},
             {"河滩水深H1（m）", kept("H1")},
             {"流速不均匀系数", kept("η")}}}},
          obliqueResults}},
    });

    calculator_.add({
        form_->Command8,
        {captured("α", form_->Text11), captured("m", form_->Text12), captured("d", form_->Text13),
         captured("Q", form_->Text17), captured("W", form_->Text18),
         inputKept("Wp", form_->Text20, Reading::WholeSingle)},
        levee::withoutFloodplainGroup,
        {{"H", form_->Text22, 2}, {"Vj", form_->Text21}},
        form_->Command7,
        {title("堤防规范水流斜冲岸坡产生冲刷计算，无滩地河床"),
         {{"输入数据:",
           {{{"水流与岸坡交角（°）", kept("α")},
             {"岸坡边坡系数m", kept("m")},
             {"土壤粒径d（cm）", kept("d")},
             {"设计流量（m3/s）", kept("Q")},
             {"原河道过水断面面积W（m2）", kept("W")},
             {"缩窄后河道断面面积Wp（m）", kept("Wp")}}}},
          obliqueResults}},
    });

    connect(form_->Command9, &QPushButton::clicked, this,
            [this] { this->windows().show(names::allowableVelocity); });
    connect(form_->Command3, &QPushButton::clicked, this, [this] { backTo(names::scourChooser); });
    connect(form_->Command2, &QPushButton::clicked, this, &LeveeScourWindow::quit);
}

} // namespace qelvan
