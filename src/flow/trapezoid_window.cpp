#include "flow/trapezoid_window.h"

#include "common/core/number_format.h"
#include "common/window_names.h"
#include "flow/core/trapezoid.h"
#include "ui_trapezoid_window.h"

namespace qelvan {

TrapezoidWindow::TrapezoidWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram),
      calculator_(*this, trapezoid::workingValues(), Calculator::textReports()) {
    setBackground(192, 255, 192);
    prepareResultBox(form_->Text7);

    const WorkingValues& values = calculator_.values();
    const auto fixed = [&](const char* name) { return keptFixed(values, name, 2); };
    // The mean velocity Q / A; nothing when it cannot be formed.
    const report::Source velocity = [&values] {
        const auto q = numberOf(values["Q"]), a = numberOf(values["A"]);
        if (!q || !a || *a == 0) return report::Value();
        return report::Value(formatFixed(*q / *a, 2));
    };

    calculator_.add({
        form_->Command1,
        {inputKept("Q", form_->Text1, Reading::Leading),
         inputKept("n", form_->Text2, Reading::Leading),
         inputKept("i", form_->Text3, Reading::Leading),
         inputLocal("b", form_->Text4, Reading::Leading),
         inputLocal("m", form_->Text5, Reading::Leading),
         inputLocal("B", form_->Text6, Reading::LeadingSingle)},
        trapezoid::normalDepthGroup,
        {{"结果", form_->Text7}},
        form_->Command6,
        // The inputs as the fields stand when the report is written.
        {{"…………梯形断面均匀流计算…………"},
         {{"输入数据:",
           {{{"流量（m3/s）", textNow(form_->Text1)},
             {"糙率", textNow(form_->Text2)},
             {"纵坡", textNow(form_->Text3)},
             {"底宽（m）", textNow(form_->Text4)},
             {"边坡", textNow(form_->Text5)},
             {"上口宽", textNow(form_->Text6)}}}},
          {"计算成果:",
           {{{"水深（m）", fixed("h")},
             {"流速（m/s）", velocity},
             {"过水断面面积（m2）", fixed("A")},
             {"湿周（m）", fixed("χ")},
             {"水面宽（m）", fixed("W")}}}}}},
    });

    connect(form_->Command2, &QPushButton::clicked, this, &TrapezoidWindow::back);
    connect(form_->Command3, &QPushButton::clicked, this, &TrapezoidWindow::quit);
}

void TrapezoidWindow::back() {
    // 返回 empties the seven boxes; the working values stay for the next report.
    backTo(names::mainMenu);
    clearFields({form_->Text1, form_->Text2, form_->Text3, form_->Text4, form_->Text5, form_->Text6,
                 form_->Text7});
}

} // namespace qelvan
