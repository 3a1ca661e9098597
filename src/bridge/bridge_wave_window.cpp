#include "bridge/bridge_wave_window.h"

#include "bridge/core/wave_under_bridge.h"
#include "common/hint_line.h"
#include "common/window_names.h"
#include "ui_bridge_wave_window.h"

namespace qelvan {

BridgeWaveWindow::BridgeWaveWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram, Placement::Centred),
      calculator_(*this, {}, Calculator::textReports()) {
    setBackground(240, 240, 240);

    HintLine::install(form_->Label121, HintLine::On::MouseMove, this,
                      {
                          {form_->Text4, "注释：计算风速"},
                          {form_->Text5, "注释：水域的平均水深"},
                          {form_->Text6, "注释：浪程"},
                          {form_->Text3, "注释：波浪的平均高度"},
                          {form_->Text1, "注释：波列累计频率为1%的波浪高度"},
                          {form_->Text2, "注释：桥下浪高，取1%频率浪高的2/3"},
                      });

    // The report prints the fields as they stand when it is written.
    calculator_.add({
        form_->Command1,
        {inputLocal("V", form_->Text4, Reading::Leading),
         inputLocal("d", form_->Text5, Reading::Leading),
         inputLocal("F", form_->Text6, Reading::Leading)},
        wave_under_bridge::heightsGroup,
        {{"H1%", form_->Text1}, {"H", form_->Text3}, {"Hb", form_->Text2}},
        form_->Command4,
        {{},
         {{"输入数据:",
           {{{"风速（m/s）", textNow(form_->Text4)},
             {"平均水深（m）", textNow(form_->Text5)},
             {"浪程（m）", textNow(form_->Text6)}}}},
          {"计算成果:",
           {{{"波浪平均高度（m）", textNow(form_->Text3)},
             {"波列累计频率为1%的波浪高度（m）", textNow(form_->Text1)},
             {"桥下浪高（m）", textNow(form_->Text2)}}}}}},
    });

    connect(form_->Command3, &QPushButton::clicked, this, &BridgeWaveWindow::back);
    connect(form_->Command2, &QPushButton::clicked, this, &BridgeWaveWindow::quit);
}

void BridgeWaveWindow::back() {
    backTo(names::mainMenu);
    clearFields(
        {form_->Text4, form_->Text5, form_->Text6, form_->Text3, form_->Text1, form_->Text2});
}

} // namespace qelvan
