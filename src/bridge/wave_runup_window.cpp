#include "bridge/wave_runup_window.h"

#include "bridge/core/wave_runup.h"
#include "common/core/failure.h"
#include "common/field.h"
#include "common/hint_line.h"
#include "common/window_names.h"
#include "common/windows.h"
#include "tables/reference_tables.h"
#include "ui_wave_runup_window.h"

namespace qelvan {

WaveRunupWindow::WaveRunupWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred),
      calculator_(*this, wave_runup::workingValues(), Calculator::textReports()) {
    setBackground(240, 240, 240);

    HintLine::install(form_->Label3__3, HintLine::On::MouseMove, this,
                      {
                          {form_->Text4, "注释：风速"},
                          {form_->Text5, "注释：水域的平均水深"},
                          {form_->Text6, "注释：风区长度"},
                          {form_->Text7, "注释：风向与垂直于堤轴线的法线的夹角"},
                          {form_->Text8, "注释：提防斜坡破率"},
                          {form_->Text9, "注释：斜坡糙率及渗透性系数K△"},
                          {form_->Check1, "注释：提防允许越浪则选中对勾，否则为不允许越浪计算"},
                          {form_->Text1, "注释：堤前波浪的波长"},
                          {form_->Text2, "注释：计算点的风壅水面高度"},
                          {form_->Text3, "注释：计算频率的波浪爬高"},
                      });

    const auto leading = [](const char* name, QLineEdit* field) {
        return inputLocal(name, field, Reading::Leading);
    };
    const auto kept = [this](const char* name) { return calculator_.kept(name); };
    const QCheckBox* overtopping = form_->Check1;
    const QLineEdit* runupField = form_->Text3;

    // The inputs as the fields stand when the report is written; Kv, Kp and R0 of the last
    // computation; the run-up field read back as a number (nothing when it holds none).
    calculator_.add({
        form_->Command1,
        {leading("β", form_->Text7), leading("V", form_->Text4), leading("d", form_->Text5),
         leading("F", form_->Text6), leading("m", form_->Text8), leading("K△", form_->Text9),
         inputChoice("越浪", {form_->Check1})},
        wave_runup::runupGroup,
        {{"明细", form_->Text10}, {"L", form_->Text1}, {"e", form_->Text2}, {"Rp", form_->Text3}},
        form_->Command4,
        {{},
         {{"输入数据:",
           {{{"风速（m/s）", textNow(form_->Text4)},
             {"平均水深（m）", textNow(form_->Text5)},
             {"风区长度（m）", textNow(form_->Text6)},
             {"风向与堤法向交角（m）", textNow(form_->Text7)},
             {"边坡", textNow(form_->Text8)},
             {"KΔ", textNow(form_->Text9)},
             {"堤防是否允许越浪",
              [overtopping] { return report::Value(overtopping->isChecked() ? "是" : "否"); }}}}},
          {"参数选取:", {{{"Kv", kept("Kv")}, {"Kp", kept("Kp")}, {"R0", kept("R0")}}}},
          {"计算成果:",
           {{{"波长", textNow(form_->Text1)},
             {"风壅高（m）", textNow(form_->Text2)},
             {"波浪爬高（m）",
              [runupField] {
                  try {
                      return report::Value(toSingle(readWhole(runupField)));
                  } catch (const CalcFailure&) {
                      return report::Value();
                  }
              }}}}}}},
    });

    connect(form_->Command5, &QPushButton::clicked, this,
            [this] { showReferenceTable(this->windows(), ReferenceTable::SlopeRoughness); });
    connect(form_->Command3, &QPushButton::clicked, this, [this] { backTo(names::mainMenu); });
    connect(form_->Command2, &QPushButton::clicked, this, &WaveRunupWindow::quit);
}

} // namespace qelvan
