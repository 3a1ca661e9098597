#include "flow/discharge_split_window.h"

#include "common/window_names.h"
#include "flow/core/discharge_split.h"
#include "ui_discharge_split_window.h"

namespace qelvan {

DischargeSplitWindow::DischargeSplitWindow(Windows& windows)
    : FormWindow(windows, Closing::EndsProgram),
      calculator_(*this, split::workingValues(), Calculator::textReports()) {

    // The nine texts are kept as typed; each is read as a number where a step uses it.
    const auto text = [](const char* name, QLineEdit* field) {
        return inputKept(name, field, Reading::Captured);
    };
    const auto kept = [this](const char* name) { return calculator_.kept(name); };
    calculator_.add({
        form_->Command1,
        {text("Q", form_->Text1), text("Wc", form_->Text2), text("Wt", form_->Text3),
         text("Xc", form_->Text4), text("Xt", form_->Text5), text("Hc", form_->Text6),
         text("Ht", form_->Text7), text("nc", form_->Text8), text("nt", form_->Text9)},
        split::splitGroup,
        {{"Qc", form_->Text10}, {"Qt", form_->Text11}},
        form_->Command4,
        {{},
         {{"输入数据:",
           {{{"总流量Q（m3/s）", kept("Q")},
             {"河槽过水断面面积Wc（m2）", kept("Wc")},
             {"河槽湿周Xc（m）", kept("Xc")},
             {"河槽平均水深Hc（m）", kept("Hc")},
             {"河槽糙率nc", kept("nc")}},
            {{"总流量Q（m3/s）", kept("Q")},
             {"滩地过水断面面积Wt（m2）", kept("Wt")},
             {"滩地湿周Xt（m）", kept("Xt")},
             {"滩地平均水深Ht（m）", kept("Ht")},
             {"滩地糙率nt", kept("nt")}}}},
          {"计算成果:",
           {{{"河槽流量Qc（m3/s）", kept("Qc")}, {"滩地流量Qt（m3/s）", kept("Qt")}}}}}},
    });

    connect(form_->Command3, &QPushButton::clicked, this, [this] { backTo(names::mainMenu); });
    connect(form_->Command2, &QPushButton::clicked, this, &DischargeSplitWindow::quit);
}

} // namespace qelvan
